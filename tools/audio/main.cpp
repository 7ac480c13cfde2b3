// Writes every audio item as Ogg Vorbis into a folder (the game's
// resources/Audio when run from the source tree):
//   ashgrove_audio_synth [FOLDER]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AudioItems.h"
#include "OggVorbis.h"

int main(int argc, char** argv) {
    namespace synth = ag::audiosynth;
    const std::filesystem::path dir = argc > 1 ? argv[1] : "resources/Audio";
    // With an error code the call does not throw on a file system error; an unusable folder shows
    // up below, when a file cannot be written.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    try {
        for (const synth::AudioItem& item : synth::SynthesiseAudioItems()) {
            // Encoding comes before the file is opened, so when the encoder throws, an existing
            // file of that name is left as it was.
            const auto bytes = synth::EncodeOggVorbis(item.samples, item.sampleRate, synth::kOggQuality, item.name);
            const std::filesystem::path path = dir / (item.name + ".ogg");
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // A failed open is caught here too, as the stream stays failed. Files written earlier
            // remain.
            if (!out) {
                std::fprintf(stderr, "ashgrove_audio_synth: cannot write %s\n", path.c_str());
                return 1;
            }
            // Mono samples over the rate give seconds: 96000 at 48000 prints 2.00 s.
            std::printf("%s: %.2f s, %zu bytes\n", path.c_str(),
                        static_cast<double>(item.samples.size()) / item.sampleRate, bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ashgrove_audio_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
