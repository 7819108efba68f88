/*
 * Checks that DeferredSound opens the real sound device only when a clip is first loaded, and
 * passes calls on from then. A logging device writes down what reaches it, so order and number of
 * calls can be compared.
 */
#include "engine/audio/DeferredSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DeferredSound;
using engine::Sound;
using engine::SoundClip;

// Records what reaches the device it stands for.
struct DeviceLog {
    int opens = 0;
    std::vector<std::string> calls;
};

class LoggedSound final : public Sound {
public:
    explicit LoggedSound(DeviceLog& deviceLog) : log(deviceLog) {}
    void setMasterVolume(double volume) override { log.calls.push_back("volume " + std::to_string(volume)); }
    // A fixed 0.0 differs from the volumes the tests set, so an answer taken from the device would
    // show.
    double masterVolume() const override { return 0.0; }
    std::unique_ptr<SoundClip> load(const std::string& path) override {
        log.calls.push_back("load " + path);
        return std::make_unique<SoundClip>();
    }
    void play(const SoundClip&) override { log.calls.push_back("play"); }
    void stopAll() override { log.calls.push_back("stop"); }

private:
    DeviceLog& log;
};

// The log has to be declared before the sound: members are destroyed in reverse order, and the
// opened device keeps a reference to the log.
struct DeferredSoundTest : ::testing::Test {
    DeviceLog log;
    DeferredSound sound{[this] {
        ++log.opens;
        return std::make_unique<LoggedSound>(log);
    }};
};

// Setting the volume and stopping must not open the device, and the volume set is still reported
// back.
TEST_F(DeferredSoundTest, OpensNothingUntilAClipIsLoaded) {
    sound.setMasterVolume(0.7);
    sound.stopAll();
    EXPECT_DOUBLE_EQ(sound.masterVolume(), 0.7);
    EXPECT_EQ(log.opens, 0);
}

// Only the latest volume, 0.25, reaches the device, and before the load; the earlier 1.5 never
// does. std::to_string writes six decimals, hence "0.250000".
TEST_F(DeferredSoundTest, OpensOnceOnTheFirstLoadWithTheVolumeSetBefore) {
    sound.setMasterVolume(1.5);
    sound.setMasterVolume(0.25);
    const std::unique_ptr<SoundClip> tap = sound.load("audio/tap.ogg");
    ASSERT_NE(tap, nullptr);
    sound.play(*tap);
    sound.load("audio/other.ogg");
    sound.setMasterVolume(0.5);
    sound.stopAll();
    EXPECT_EQ(log.opens, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"volume 0.250000", "load audio/tap.ogg", "play",
                                                   "load audio/other.ogg", "volume 0.500000", "stop"}));
}

}  // namespace
