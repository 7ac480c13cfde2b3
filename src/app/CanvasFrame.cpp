#include "app/CanvasFrame.h"

#include <GL/gl.h>
#include <imgui.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "app/CanvasRenderer.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/PixelMotion.h"
#include "ui/draw/UiDraw.h"

namespace ag {

void UpdateCanvasLayoutAndFonts(float width, float height, float unitsPerPoint, float density, float textScale,
                                CanvasFonts& fonts, CanvasRenderer& renderer) {
    const draw::CanvasLayout layout = draw::ComputeCanvasLayout(ImVec2(width, height), unitsPerPoint);
    const bool rescaled = layout.scale != draw::CurrentCanvasLayout().scale || fonts.scale == 0.0f;
    draw::SetCanvasLayout(layout);
    if (rescaled) draw::ApplyTheme(ImGui::GetStyle(), layout.scale);

    const float pixelsPerUnit = layout.scale * (density > 0.0f ? density : 1.0f) * textScale;
    const std::string& file = draw::fonts::CurrentFontFile();
    ImGuiIO& io = ImGui::GetIO();
    if (draw::fonts::NeedsRebuild(fonts.scale, pixelsPerUnit) || file != fonts.file) {
        draw::fonts::Build(*io.Fonts, file, pixelsPerUnit);
        renderer.UploadFonts(*io.Fonts);
        io.FontDefault = draw::fonts::Get(draw::FontSize::Normal);
        // The fonts were built for this scale: a later small change keeps them.
        fonts.scale = pixelsPerUnit;
        fonts.file = file;
    }
    // Drawn at the canvas scale whatever they were built for: a small change
    // of scale, or a screen of another density at the same pixels per unit,
    // keeps the atlas but not the size of the text.
    io.FontGlobalScale = layout.scale * textScale / fonts.scale;
}

void BuildCanvasFrame(const std::function<void()>& content) {
    ImGui::NewFrame();
    const double time = FrameScheduler::Instance().FrameTime();
    draw::motion::BeginFrame(time);
    draw::ScrollWithDrag(time);
    // The ground around and under the canvas is the clear colour of the
    // render step; no layer is drawn for it.
    const draw::CanvasLayout& layout = draw::CurrentCanvasLayout();
    ImGui::SetNextWindowPos(layout.origin);
    ImGui::SetNextWindowSize(layout.size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                   ImGuiWindowFlags_NoNavFocus | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##canvas", nullptr, flags);
    ImGui::PopStyleVar(3);
    if (content) content();
    ImGui::End();
    ImGui::Render();
}

void RenderCanvasFrame(CanvasRenderer& renderer, int pixelWidth, int pixelHeight, bool full) {
    if (const ImDrawData* data = ImGui::GetDrawData()) renderer.Render(*data, pixelWidth, pixelHeight, full);
}

bool WriteFramePng(int w, int h, const std::string& path) {
    if (w <= 0 || h <= 0) return false;
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> pixels(stride * static_cast<size_t>(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; a PNG's at the top. The picture is opaque.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < h; ++y) {
        const unsigned char* from = pixels.data() + stride * static_cast<size_t>(h - 1 - y);
        unsigned char* to = flipped.data() + stride * static_cast<size_t>(y);
        std::copy(from, from + stride, to);
        for (size_t x = 3; x < stride; x += 4) to[x] = 255;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(stride))) {
        PlatformLog::Error("Window: cannot write the screenshot " + path);
        return false;
    }
    PlatformLog::Info("Window: screenshot written to " + path);
    return true;
}

}  // namespace ag
