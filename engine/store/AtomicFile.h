#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// The first half of an atomic write: the bytes go to a new file with a name
// of its own beside the target ("<target>.tmp-" and six random characters),
// made exclusively, so neither a link planted there nor another process
// saving the same target can come between; then they are flushed to the disk.
// Gives the temp path, or nothing on failure (then no temp file is left and
// error says why).
std::optional<std::filesystem::path> writeTempBeside(const std::filesystem::path& target, std::string_view bytes,
                                                     std::error_code& error);

// The second half: renames the temp file over the target in one step. A link
// at the target is replaced, never followed.
std::error_code replaceWith(const std::filesystem::path& temp, const std::filesystem::path& target);

// A crash at any moment leaves either the old target or the new one whole.
// Gives why it failed, or no error; on failure the old target is left as it was.
std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// True for a name writeTempBeside makes: "<target>.tmp-" and six letters or digits.
bool isTempFileName(std::string_view fileName);

// Renames in one step unless `to` is taken by anything, a dangling link
// included (then std::errc::file_exists), so a file another process put
// there in the meantime is never replaced; then syncs the folder, so the new
// name outlasts a crash.
std::error_code renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine
