/*
 * Builds a folder path from the running test's name and the process id, empties and creates it,
 * and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder(const std::filesystem::path& base) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "blipbash";
    // Parameterised test names contain slashes, which would otherwise become nested folders.
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    root = base / ("blipbash_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

}  // namespace testing_support
