#pragma once
// The game's audio items, synthesised from code: one loop per background-music
// clip and one short effect per sound-effect clip, named after the clip.
#include <string>
#include <vector>

namespace ag::audiosynth {

struct AudioItem {
    std::string name;
    // A loop repeats seamlessly: its last sample runs on into its first.
    bool loop = false;
    int sampleRate = 0;
    // Mono samples in [-1, 1].
    std::vector<float> samples;
};

// Every clip of the music and effect enumerations (None excluded), music
// first, each in declaration order.
std::vector<AudioItem> SynthesiseAudioItems();

}  // namespace ag::audiosynth
