/*
 * Writes a short silent WAV file and takes it through a backend's sound interface: volume, a
 * failed load, a good load, playing, stopping and release. The test checks return values and that
 * the calls complete, not what is heard.
 */
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

// Puts the lowest byte first whatever the machine's own order: 4410 in four bytes becomes 3a 11 00
// 00.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A tenth of a second of 16-bit mono silence.
void writeSilentWav(const std::filesystem::path& path) {
    const std::uint32_t rate = 22050;
    const std::uint32_t dataBytes = rate / 10 * 2;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus 4410 of
    // samples.
    writeLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    writeLittleEndian(out, 16, 4);
    writeLittleEndian(out, 1, 2);
    writeLittleEndian(out, 1, 2);
    writeLittleEndian(out, rate, 4);
    writeLittleEndian(out, rate * 2, 4);
    writeLittleEndian(out, 2, 2);
    writeLittleEndian(out, 16, 2);
    out << "data";
    writeLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

TEST(SdlSoundTest, LoadsPlaysAndReleasesClipsOnTheDummyDevice) {
    const auto assetDir = std::filesystem::temp_directory_path() / ("blipbash-sdl-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(assetDir / "audio");
    writeSilentWav(assetDir / "audio" / "tap.wav");
    auto backend = createSdlBackend(SdlBackendOptions::offscreen(0, 0, 320, 480, assetDir.string()));
    Sound& sound = backend->sound();

    // Volume is clamped to 1.
    sound.setMasterVolume(1.5);
    EXPECT_DOUBLE_EQ(sound.masterVolume(), 1.0);
    sound.setMasterVolume(0.25);
    EXPECT_DOUBLE_EQ(sound.masterVolume(), 0.25);

    EXPECT_EQ(sound.load("audio/missing.ogg"), nullptr);
    std::unique_ptr<SoundClip> clip = sound.load("audio/tap.wav");
    ASSERT_NE(clip, nullptr);
    sound.play(*clip);
    sound.stopAll();
    // The clip is released after playback stops and while its backend still exists; the sound
    // reference dangles once the backend is reset.
    clip.reset();
    backend.reset();
    std::filesystem::remove_all(assetDir);
}

}  // namespace
}  // namespace engine
