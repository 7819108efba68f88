#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A record is a few kilobytes; anything near this is not one.
constexpr std::size_t largestReadableFile = 16 * 1024 * 1024;

struct FileRead {
    enum class Status { missing, read, refused };

    Status status = Status::missing;
    std::string bytes;   // the whole file when read
    std::string reason;  // why it was refused
};

// Reads a file of the game's folders only when it is a regular file (a link
// is followed to one) of at most largestReadableFile bytes. A FIFO, device or
// folder in its place is refused without being read, so it can neither block
// nor fill memory; a name that leads nowhere is missing.
FileRead readRegularFile(const std::filesystem::path& path);

}  // namespace engine
