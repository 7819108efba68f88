#pragma once

#include <filesystem>
#include <initializer_list>

namespace testing_support {

// The first of the folders in which a folder can really be made (a folder
// the user may not write in is skipped); the temporary folder when none can.
std::filesystem::path firstWritableFolder(std::initializer_list<std::filesystem::path> candidates);

// A folder in memory where one is writable, for tests that save many times.
std::filesystem::path memoryBackedFolder();

}  // namespace testing_support
