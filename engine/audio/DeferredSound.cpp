/*
 * Keeps the volume itself and forwards the rest to a sound that the first load opens.
 */
#include "engine/audio/DeferredSound.h"

#include <algorithm>
#include <utility>

namespace engine {

DeferredSound::DeferredSound(Opener opener) : open(std::move(opener)) {}

void DeferredSound::setMasterVolume(double volume) {
    master = std::clamp(volume, 0.0, 1.0);
    if (opened) opened->setMasterVolume(master);
}

double DeferredSound::masterVolume() const { return master; }

std::unique_ptr<SoundClip> DeferredSound::load(const std::string& path) {
    if (!opened) {
        opened = open();
        // The volume may have been set before there was a sound to take it.
        opened->setMasterVolume(master);
    }
    return opened->load(path);
}

void DeferredSound::play(const SoundClip& clip) {
    // Before the first load there is no clip to play.
    if (opened) opened->play(clip);
}

void DeferredSound::stopAll() {
    if (opened) opened->stopAll();
}

}  // namespace engine
