#pragma once
// The device side of sound: plays named audio items and reports what came out.
// The sound manager decides what plays and calls this; the app installs a real
// device (SDL2_mixer), tests install a recorder, and without one the game is
// silent. Implementations never throw and never block for long: a missing item
// or a failed play is silence.
#include <span>
#include <string_view>

namespace ag {

// One playing instance of an item, as the device numbers it; kNoAudio when
// nothing was started.
using AudioHandle = int;
inline constexpr AudioHandle kNoAudio = -1;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Whether an item of this name can be played.
    virtual bool HasItem(std::string_view name) const = 0;
    // Starts the item looping until StopLoop; returns its handle, or kNoAudio
    // when it could not start. Each item loops at most once: a second call
    // for a looping item returns its handle and does not restart it.
    virtual AudioHandle PlayLoop(std::string_view name) = 0;
    virtual void StopLoop(std::string_view name) = 0;
    // Plays the item once over whatever plays.
    virtual void PlayEffect(std::string_view name) = 0;
    // Gains in [0, 1] for loops and for effects; they apply at once, also to
    // what is playing.
    virtual void SetGains(float music, float effects) = 0;

    // Samples per second of the output, or 0 without an output.
    virtual int OutputSampleRate() const = 0;
    // Fills `out` with the most recent output, mono in [-1, 1], oldest sample
    // first; what was not played yet reads as 0.
    virtual void ReadOutput(std::span<float> out) const = 0;
};

}  // namespace ag
