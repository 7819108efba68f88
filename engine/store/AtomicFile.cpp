#include "engine/store/AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

bool writeAndSync(std::FILE* file, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    if (std::fflush(file) != 0) return false;
    return ::fsync(::fileno(file)) == 0;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolder(const std::filesystem::path& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void removeQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

std::optional<std::filesystem::path> writeTempBeside(const std::filesystem::path& target,
                                                     std::string_view bytes) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) return std::nullopt;
    bool written = writeAndSync(file, bytes);
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        removeQuietly(temp);
        return std::nullopt;
    }
    return temp;
}

bool replaceWith(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (std::rename(temp.c_str(), target.c_str()) != 0) return false;
    syncFolder(target.parent_path());
    return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::optional<std::filesystem::path> temp = writeTempBeside(target, bytes);
    if (!temp) return false;
    if (replaceWith(*temp, target)) return true;
    removeQuietly(*temp);
    return false;
}

}  // namespace engine
