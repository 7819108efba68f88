/*
 * Tests a folder by using it: makes it when absent, writes an empty temporary file there and
 * removes it, turning the first failure into a message.
 */
#include "engine/store/UsableFolder.h"

#include <optional>
#include <system_error>

#include "engine/store/AtomicFile.h"

namespace engine {

std::string whyFolderIsUnusable(const std::filesystem::path& folder) {
    const std::string quoted = "'" + folder.string() + "'";
    std::error_code error;
    const bool isThere = std::filesystem::exists(folder, error);
    // Checked first, so a plain file at the path gets its own message.
    if (isThere && !std::filesystem::is_directory(folder, error)) return quoted + " is not a folder";
    if (!isThere) std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + quoted + ": " + error.message();
    // Permission bits say nothing to root, nor about /proc: only a file made there does.
    const std::optional<std::filesystem::path> probe = writeTempBeside(folder / ".writable", "", error);
    if (!probe) return "cannot write in " + quoted + ": " + error.message();
    // The write has already proved the point, so a failed removal does not count.
    std::filesystem::remove(*probe, error);
    return "";
}

}  // namespace engine
