#include "app/web/WebAudioBackend.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "audio/AudioVisualizer.h"
#include "data/EnumHelper.h"
#include "data/Enums.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace ag::web {
namespace {

// The page's side: one context, music and effects gains into an analyser
// into the speakers. The context is made at the first tap, click or key:
// it could not sound before one, and made at the start it would cost the
// start tens of milliseconds. Once made, the game is told
// (ashgrove_web_audio_started) and starts the loops it was asked for.
// The analyser keeps the newest `samples` of the output (rounded up to a
// power of two), as many as the sound display reads at each drawn frame.
// Returns 0 without Web Audio.
EM_JS(int, audio_open, (int samples), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = Module.ashgroveAudio = {ctx: null, buffers: {}, loops: {}, gains: [1, 1], samples: null};
    audio.source = (name, loop) => {
        const source = audio.ctx.createBufferSource();
        source.buffer = audio.buffers[name];
        source.loop = loop;
        source.connect(loop ? audio.music : audio.effects);
        source.start();
        return source;
    };
    audio.resume = () => {
        if (!audio.ctx) {
            try { audio.ctx = new Context(); } catch (e) { return; }
            const ctx = audio.ctx;
            audio.analyser = ctx.createAnalyser();
            audio.analyser.fftSize = Math.min(32768, Math.max(32, 2 ** Math.ceil(Math.log2(samples))));
            audio.analyser.connect(ctx.destination);
            audio.music = ctx.createGain();
            audio.effects = ctx.createGain();
            audio.music.connect(audio.analyser);
            audio.effects.connect(audio.analyser);
            [audio.music.gain.value, audio.effects.gain.value] = audio.gains;
            audio.samples = new Float32Array(audio.analyser.fftSize);
            Module._ashgrove_web_audio_started();
        }
        if (audio.ctx.state !== "running") audio.ctx.resume();
    };
    for (const type of ["pointerdown", "touchend", "mousedown", "keydown"]) window.addEventListener(type, audio.resume, true);
    return 1;
});

EM_JS(int, audio_started, (), {
    const audio = Module.ashgroveAudio;
    return audio && audio.ctx ? 1 : 0;
});

EM_JS(int, audio_sample_rate, (), {
    const audio = Module.ashgroveAudio;
    return audio && audio.ctx ? audio.ctx.sampleRate : 0;
});

EM_JS(void, audio_close, (), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    for (const type of ["pointerdown", "touchend", "mousedown", "keydown"]) window.removeEventListener(type, audio.resume, true);
    if (audio.ctx) audio.ctx.close();
    Module.ashgroveAudio = null;
});

EM_JS(void, audio_add_buffer, (const char* name, const float* samples, int frames, int channels, int rate), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    const options = {length: frames, numberOfChannels: channels, sampleRate: rate};
    const buffer = audio.ctx ? audio.ctx.createBuffer(channels, frames, rate) : new AudioBuffer(options);
    for (let c = 0; c < channels; c++) {
        const data = buffer.getChannelData(c);
        const base = (samples >> 2) + c * frames;
        data.set(HEAPF32.subarray(base, base + frames));
    }
    audio.buffers[UTF8ToString(name)] = buffer;
});

EM_JS(void, audio_play, (const char* name_, int loop), {
    const audio = Module.ashgroveAudio;
    const name = UTF8ToString(name_);
    if (!audio || !audio.ctx || !audio.buffers[name]) return;
    if (loop && audio.loops[name]) return;
    const source = audio.source(name, loop !== 0);
    if (loop) audio.loops[name] = source;
});

// The stopped source is of no further use and is dropped; the buffer stays, so the loop can start
// again without decoding.
EM_JS(void, audio_stop_loop, (const char* name_), {
    const audio = Module.ashgroveAudio;
    const name = UTF8ToString(name_);
    if (!audio || !audio.loops[name]) return;
    audio.loops[name].stop();
    audio.loops[name].disconnect();
    delete audio.loops[name];
});

EM_JS(void, audio_set_gains, (float music, float effects), {
    const audio = Module.ashgroveAudio;
    if (!audio) return;
    audio.gains = [music, effects];
    if (!audio.ctx) return;
    audio.music.gain.value = music;
    audio.effects.gain.value = effects;
});

// The newest `count` output samples into `out`, oldest first; silence while
// the context has not started.
EM_JS(void, audio_read_output, (float* out, int count), {
    const audio = Module.ashgroveAudio;
    const target = HEAPF32.subarray(out >> 2, (out >> 2) + count);
    if (!audio || !audio.ctx || audio.ctx.state !== "running") { target.fill(0); return; }
    audio.analyser.getFloatTimeDomainData(audio.samples);
    const n = Math.min(count, audio.samples.length);
    target.fill(0, 0, count - n);
    target.set(audio.samples.subarray(audio.samples.length - n), count - n);
});

// The one open backend, for the page's word that its context was made.
WebAudioBackend* g_open = nullptr;

}  // namespace

std::shared_ptr<WebAudioBackend> WebAudioBackend::Open() {
    if (!audio_open(2 * AudioVisualizer::SampleSize)) {
        PlatformLog::Info("Audio: the page has no Web Audio; the game plays in silence");
        return nullptr;
    }
    std::shared_ptr<WebAudioBackend> backend(new WebAudioBackend());
    g_open = backend.get();
    auto add = [&](const std::string& name) {
        if (Resources::FilePath("Audio/" + name, ".ogg")) backend->items_.insert(name);
    };
    for (BGM bgm : EnumHelper<BGM>::AllValues())
        if (bgm != BGM::None) add(EnumHelper<BGM>::ToEnumString(bgm));
    for (SFX fx : EnumHelper<SFX>::AllValues())
        if (fx != SFX::None) add(EnumHelper<SFX>::ToEnumString(fx));
    PlatformLog::Info("Audio: Web Audio, " + std::to_string(backend->items_.size()) + " items; it starts on the first tap");
    return backend;
}

WebAudioBackend::~WebAudioBackend() {
    if (g_open == this) g_open = nullptr;
    audio_close();
}

void WebAudioBackend::Started() {
    for (const std::string& name : std::exchange(waiting_, {}))
        if (Prepare(name)) audio_play(name.c_str(), 1);
}

int WebAudioBackend::OutputSampleRate() const { return audio_sample_rate(); }

// Tells that the file was found by Open, not that it can be decoded.
bool WebAudioBackend::HasItem(std::string_view name) const { return items_.find(name) != items_.end(); }

// Settles each item once: success goes to prepared_, failure to unreadable_, and later calls
// answer from these. A broken file thus costs one decode and one warning. Decoding happens within
// the call, so the first play waits for it.
bool WebAudioBackend::Prepare(std::string_view name) {
    if (prepared_.find(name) != prepared_.end()) return true;
    if (!HasItem(name) || unreadable_.find(name) != unreadable_.end()) return false;
    const std::string key(name);
    const auto path = Resources::FilePath("Audio/" + key, ".ogg");
    std::vector<unsigned char> bytes;
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // A missing or empty file takes the same way out as a failed decode. The result counts frames,
    // that is samples per channel.
    const int frames = bytes.empty() ? -1
                                     : stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                                                &rate, &pcm);
    if (frames <= 0 || channels <= 0 || rate <= 0) {
        // The decoder allocates pcm with malloc, so free is its match; on a null pointer it does
        // nothing.
        std::free(pcm);
        unreadable_.insert(key);
        PlatformLog::Warning("Audio: Audio/" + key + ".ogg could not be read");
        return false;
    }
    // Interleaved 16-bit samples to one float plane per channel.
    std::vector<float> planes(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // With 3 stereo frames, L0 R0 L1 R1 L2 R2 becomes L0 L1 L2 R0 R1 R2: frame 1 of channel 1
    // moves from index 3 to index 4. Dividing by 32768 maps -32768 to -1 and 32767 to just under
    // 1.
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            planes[static_cast<size_t>(c) * static_cast<size_t>(frames) + static_cast<size_t>(f)] =
                static_cast<float>(pcm[static_cast<size_t>(f) * static_cast<size_t>(channels) + static_cast<size_t>(c)]) /
                32768.0f;
    std::free(pcm);
    // The page copies the samples during the call, so planes may be freed on return.
    audio_add_buffer(key.c_str(), planes.data(), frames, channels, rate);
    prepared_.insert(key);
    return true;
}

// Before the context is made a loop waits, not decoded yet (the decode of
// a piece of music costs the frame that asks for it), and starts with it.
AudioHandle WebAudioBackend::PlayLoop(std::string_view name) {
    if (const auto playing = loops_.find(name); playing != loops_.end()) return playing->second;
    const std::string key(name);
    if (!audio_started()) {
        if (!HasItem(name) || unreadable_.count(key)) return kNoAudio;
        waiting_.insert(key);
    } else {
        if (!Prepare(name)) return kNoAudio;
        audio_play(key.c_str(), 1);
    }
    return loops_[key] = nextHandle_++;
}

void WebAudioBackend::StopLoop(std::string_view name) {
    const auto playing = loops_.find(name);
    if (playing == loops_.end()) return;
    audio_stop_loop(playing->first.c_str());
    waiting_.erase(playing->first);
    loops_.erase(playing);
}

// An effect before the context is made could not sound: it is dropped.
void WebAudioBackend::PlayEffect(std::string_view name) {
    if (!audio_started() || !Prepare(name)) return;
    const std::string key(name);
    audio_play(key.c_str(), 0);
}

void WebAudioBackend::SetGains(float music, float effects) { audio_set_gains(music, effects); }

// Fills the whole span. The analyser holds 8192 samples, so a span of 10000 gets 1808 zeros and
// then the newest 8192.
void WebAudioBackend::ReadOutput(std::span<float> out) const {
    if (!out.empty()) audio_read_output(out.data(), static_cast<int>(out.size()));
}

}  // namespace ag::web

// Called by the page once the first gesture made the audio context.
extern "C" EMSCRIPTEN_KEEPALIVE void ashgrove_web_audio_started() {
    if (ag::web::g_open) ag::web::g_open->Started();
}
