#include "engine/store/AtomicFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int maxNameTries = 100;
constexpr std::string_view tempMarker = ".tmp-";
constexpr std::string_view tempLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t tempSuffixLength = 6;

std::error_code lastError() { return {errno, std::generic_category()}; }

// Fresh randomness for each name: a generator kept across calls would hand
// a forked process the same names as its parent.
std::filesystem::path randomTempName(const std::filesystem::path& target) {
    std::random_device device;
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) | device();
    std::string suffix(tempMarker);
    for (std::size_t k = 0; k < tempSuffixLength; ++k, bits /= tempLetters.size())
        suffix += tempLetters[bits % tempLetters.size()];
    std::filesystem::path temp = target;
    temp += suffix;
    return temp;
}

// O_EXCL refuses any name that is taken, a link included, so the file is
// always a new one that only this call has open. The mode before the umask
// is the one fopen uses, so saved files keep the permissions they had.
int createExclusively(const std::filesystem::path& target, std::filesystem::path& temp, std::error_code& error) {
    for (int tries = 0; tries < maxNameTries; ++tries) {
        temp = randomTempName(target);
        const int descriptor = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) break;
    }
    error = lastError();
    return -1;
}

std::error_code writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(descriptor) != 0) return lastError();
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void removeQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

std::optional<std::filesystem::path> writeTempBeside(const std::filesystem::path& target, std::string_view bytes,
                                                     std::error_code& error) {
    std::filesystem::path temp;
    const int descriptor = createExclusively(target, temp, error);
    if (descriptor < 0) return std::nullopt;
    error = writeAll(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = lastError();
    if (error) {
        removeQuietly(temp);
        return std::nullopt;
    }
    return temp;
}

std::error_code replaceWith(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (std::rename(temp.c_str(), target.c_str()) != 0) return lastError();
    syncFolder(target.parent_path());
    return {};
}

std::error_code writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::error_code error;
    std::optional<std::filesystem::path> temp = writeTempBeside(target, bytes, error);
    if (!temp) return error;
    error = replaceWith(*temp, target);
    if (error) removeQuietly(*temp);
    return error;
}

bool isTempFileName(std::string_view fileName) {
    const std::size_t tailLength = tempMarker.size() + tempSuffixLength;
    if (fileName.size() <= tailLength) return false;
    const std::string_view tail = fileName.substr(fileName.size() - tailLength);
    return tail.substr(0, tempMarker.size()) == tempMarker &&
           tail.find_first_not_of(tempLetters, tempMarker.size()) == std::string_view::npos;
}

std::error_code renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system that cannot rename that way: a second name, made
        // exclusively, then the first one dropped, is as safe.
        if (errno != EINVAL && errno != ENOSYS) return lastError();
        if (::link(from.c_str(), to.c_str()) != 0) return lastError();
        if (::unlink(from.c_str()) != 0) {
            const std::error_code error = lastError();
            ::unlink(to.c_str());
            return error;
        }
    }
    syncFolder(to.parent_path());
    return {};
}

}  // namespace engine
