#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// A temporary file lives from its write to its rename, milliseconds; one
// this old was left by a save that never finished.
inline constexpr std::chrono::minutes staleTempFileAge{10};

// Removes from the folder (not below it) the regular files named as
// writeTempBeside names them and last written more than `age` ago, so a live
// one of another game saving in the same folder is never touched. Links and
// anything else at such a name are left alone.
void removeStaleTempFiles(const std::filesystem::path& folder,
                          std::filesystem::file_time_type::duration age = staleTempFileAge);

}  // namespace engine
