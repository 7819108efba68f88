#pragma once

#include <filesystem>

namespace testing_support {

// A fresh folder named after the running test and the process, removed at the end.
class TempFolder final {
public:
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace testing_support
