#include "engine/store/UsableFolder.h"

#include <system_error>
#include <unistd.h>

namespace engine {

std::string whyFolderIsUnusable(const std::filesystem::path& folder) {
    const std::string quoted = "'" + folder.string() + "'";
    std::error_code error;
    const bool isThere = std::filesystem::exists(folder, error);
    if (isThere && !std::filesystem::is_directory(folder, error)) return quoted + " is not a folder";
    if (!isThere) std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + quoted + ": " + error.message();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + quoted + ": " + std::error_code(errno, std::generic_category()).message();
    return "";
}

}  // namespace engine
