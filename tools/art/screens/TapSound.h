#pragma once

#include <filesystem>

namespace screenart {

// A short bright tap, synthesised and written as mono Ogg Vorbis;
// throws when the encoder or the file fails.
void writeTapSound(const std::filesystem::path& path);

}  // namespace screenart
