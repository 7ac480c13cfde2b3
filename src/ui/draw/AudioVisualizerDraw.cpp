#include "ui/draw/AudioVisualizerDraw.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/AudioVisualizer.h"
#include "ui/draw/UiDraw.h"

namespace ag::draw {
namespace {

// A bar's scale at which it fills the display's height. Heights follow the
// logarithm of the scale over the visualizer's minimum size, like a level
// meter, so quiet upper bands still move; the minimum stays a sliver.
constexpr float kFullScale = 3.0f;
constexpr float kSliver = 0.04f;

float HeightFraction(float scale, float minSize) {
    if (!(scale > minSize) || !(minSize > 0.0f)) return kSliver;
    return std::clamp(std::log(scale / minSize) / std::log(kFullScale / minSize), kSliver, 1.0f);
}

}  // namespace

void DrawAudioVisualizer(const AudioVisualizer& visualizer, float width, float height) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 size = Px(ImVec2(width, height));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int bars = std::min(visualizer.amnVisual, static_cast<int>(visualizer.visualScale.size()));
    if (bars > 0) {
        const float step = size.x / static_cast<float>(bars);
        const float gap = std::min(Px(1.0f), step * 0.3f);
        for (int i = 0; i < bars; ++i) {
            const float fraction = HeightFraction(visualizer.BarScale(i), visualizer.minSize);
            const float x = min.x + step * static_cast<float>(i);
            const float top = min.y + size.y * (1.0f - fraction);
            dl->AddRectFilled(ImVec2(x, top), ImVec2(x + step - gap, min.y + size.y),
                              fraction > 0.75f ? theme::Accent : theme::ProgressFill);
        }
    }
    ImGui::Dummy(size);
}

void AudioVisualizerBars(float width, float height) {
    // Made on first use, after the app installed the audio device, so it
    // reads the device's sample rate.
    static std::unique_ptr<AudioVisualizer> visualizer;
    static int lastFrame = -1;
    if (!visualizer) visualizer = std::make_unique<AudioVisualizer>();
    if (ImGui::GetFrameCount() != lastFrame) {
        lastFrame = ImGui::GetFrameCount();
        visualizer->Update(ImGui::GetIO().DeltaTime);
    }
    DrawAudioVisualizer(*visualizer, width, height);
}

}  // namespace ag::draw
