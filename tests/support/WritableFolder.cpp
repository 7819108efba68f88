/*
 * Tests each candidate folder by making and removing a probe folder in it, and falls back to the
 * system's temporary folder.
 */
#include "tests/support/WritableFolder.h"

#include <string>

#include <unistd.h>

namespace testing_support {

std::filesystem::path firstWritableFolder(std::initializer_list<std::filesystem::path> candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        const std::filesystem::path probe = candidate / ("blipbash-probe-" + std::to_string(::getpid()));
        // False both on an error and when the probe already exists; either way the next candidate
        // is tried.
        if (!std::filesystem::create_directory(probe, error)) continue;
        std::filesystem::remove(probe, error);
        return candidate;
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path memoryBackedFolder() { return firstWritableFolder({"/dev/shm"}); }

}  // namespace testing_support
