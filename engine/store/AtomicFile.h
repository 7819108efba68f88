#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The first half of an atomic write: the bytes go to "<target>.tmp" beside the
// target and are flushed to the disk. Gives the temp path, or nothing on failure
// (then no temp file is left).
std::optional<std::filesystem::path> writeTempBeside(const std::filesystem::path& target,
                                                     std::string_view bytes);

// The second half: renames the temp file over the target in one step.
bool replaceWith(const std::filesystem::path& temp, const std::filesystem::path& target);

// A crash at any moment leaves either the old target or the new one whole.
// On failure the old target is left as it was.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace engine
