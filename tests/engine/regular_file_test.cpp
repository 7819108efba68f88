/*
 * Puts one kind of directory entry after another at a single path in a temporary folder and checks
 * what engine::readRegularFile returns for it. Each table row carries a callback that creates its
 * entry; the loop clears the path, runs the callback, reads, and compares status, reason and
 * bytes. Links are followed, so the target decides the result.
 */
#include "engine/store/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileRead;

void writeRaw(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Whatever sits at the name, the read neither blocks nor runs past the bound.
TEST(RegularFile, OnlyARegularFileWithinTheBoundIsRead) {
    testing_support::TempFolder folder;
    const fs::path at = folder.path() / "gameData.json";
    struct Case {
        std::string entry;
        std::function<void()> place;
        FileRead::Status status;
        std::string reason;
    };
    // The last row grows a two-byte file to one byte past largestReadableFile with resize_file,
    // which spares the test from writing that much content.
    const Case cases[] = {
        {"a regular file", [&] { writeRaw(at, "{}"); }, FileRead::Status::read, ""},
        {"a link to a regular file", [&] { writeRaw(folder.path() / "real", "{}"); fs::create_symlink(folder.path() / "real", at); },
         FileRead::Status::read, ""},
        {"nothing", [] {}, FileRead::Status::missing, ""},
        {"a link to nothing", [&] { fs::create_symlink(folder.path() / "gone", at); }, FileRead::Status::missing, ""},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, FileRead::Status::refused, "not a regular file"},
        {"a folder", [&] { fs::create_directory(at); }, FileRead::Status::refused, "not a regular file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", at); }, FileRead::Status::refused, "not a regular file"},
        {"a file past the bound", [&] { writeRaw(at, "{}"); fs::resize_file(at, engine::largestReadableFile + 1); },
         FileRead::Status::refused, "larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The rows share one path, so the previous entry must go first. remove_all deletes a link
        // and not its target, and does nothing when the path is absent.
        fs::remove_all(at);
        fs::remove_all(folder.path() / "real");
        c.place();
        const FileRead read = engine::readRegularFile(at);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.bytes, c.status == FileRead::Status::read ? "{}" : "");
    }
}

}  // namespace
