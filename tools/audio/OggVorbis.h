#pragma once
// Ogg Vorbis encoding of mono samples with libvorbisenc. The stream serial
// number is derived from the title, so one input always gives the same bytes
// with the same library.
#include <cstdint>
#include <string>
#include <vector>

namespace ag::audiosynth {

// The quality every item is written at: small files, clean enough for loops
// that play under the game.
inline constexpr float kOggQuality = 0.3f;

// Variable bit rate at `quality` (-0.1 to 1.0); `title` goes into the
// comment header. Throws std::runtime_error when the encoder refuses.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality,
                                     const std::string& title);

// The encoder library's vendor text, written into every file's comment header.
std::string VorbisVendor();

}  // namespace ag::audiosynth
