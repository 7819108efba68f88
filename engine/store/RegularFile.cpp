#include "engine/store/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileRead refused(std::string reason) { return FileRead{FileRead::Status::refused, {}, std::move(reason)}; }

FileRead refusedForErrno() { return refused(std::strerror(errno)); }

// Also checked on the opened file: the name may have been swapped since.
std::string whyUnreadable(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    if (status.st_size > static_cast<off_t>(largestReadableFile)) return "larger than 16 MB";
    return "";
}

FileRead readOpened(int descriptor, const struct stat& status) {
    if (std::string why = whyUnreadable(status); !why.empty()) return refused(why);
    FileRead result{FileRead::Status::read, {}, {}};
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refusedForErrno();
        if (got == 0) return result;
        result.bytes.append(chunk, static_cast<std::size_t>(got));
        // The file grew past the bound while it was read.
        if (result.bytes.size() > largestReadableFile) return refused("larger than 16 MB");
    }
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead{} : refusedForErrno();
    if (std::string why = whyUnreadable(status); !why.empty()) return refused(why);

    // Non-blocking, so a FIFO put there after the check cannot hang the open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? FileRead{} : refusedForErrno();
    FileRead result = ::fstat(descriptor, &status) != 0 ? refusedForErrno() : readOpened(descriptor, status);
    ::close(descriptor);
    return result;
}

}  // namespace engine
