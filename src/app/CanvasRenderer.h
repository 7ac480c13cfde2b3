#pragma once
// Renders ImGui's draw data with OpenGL 3 (desktop) or OpenGL ES 3 (WebGL 2)
// into a colour buffer of its own the size of the drawable, which keeps the
// last frame: each frame only its damage (FrameDamage) is cleared and drawn
// again; the window then copies the whole buffer, or only the damage where
// it can present part of a frame, to its own. The renderer owns
// every piece of GL state it uses and sets it without asking the driver, so
// a frame makes no synchronous state query (a round trip to the GPU process
// in a browser).
#include <memory>
#include <vector>

#include "app/FrameDamage.h"

struct ImDrawData;
struct ImFontAtlas;

namespace ag {

struct CanvasRenderStats {
    long long frames = 0;
    long long pixelsDrawn = 0;  // the damaged pixels cleared and drawn again
    long long fullFrames = 0;
};

class CanvasRenderer {
public:
    // A full redraw at least this often, whatever the damage says.
    static constexpr double kFullRedrawSeconds = 4.0;

    // Needs the window's GL context to be current.
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Uploads the font atlas as a texture (replacing the one before) and
    // sets it as the atlas's texture id; the next frame is drawn whole.
    void UploadFonts(ImFontAtlas& atlas);

    // Draws `data` into the kept frame: only its damage unless `full`, the
    // size changed or the safety interval passed.
    void Render(const ImDrawData& data, int pixelWidth, int pixelHeight, bool full);
    // The rectangles the last Render drew (none: nothing changed).
    const std::vector<PixelRect>& Damage() const { return damage_.Rects(); }
    // Copies the kept frame (or the rectangles of it) to the window's framebuffer.
    void CopyWholeToWindow() const;
    void CopyToWindow(const std::vector<PixelRect>& rects) const;
    // Binds the kept frame for glReadPixels (a screenshot).
    void BindForReading() const;

    // Every frame is drawn whole (for comparison in benchmarks).
    void SetDamageLimited(bool limited) { damageLimited_ = limited; }
    const CanvasRenderStats& Stats() const { return stats_; }

private:
    struct Gl;
    void EnsureTarget(int width, int height);
    void DrawRects(const ImDrawData& data, const std::vector<PixelRect>& rects);

    std::unique_ptr<Gl> gl_;
    FrameDamage damage_;
    CanvasRenderStats stats_;
    bool damageLimited_ = true;
    bool forgetNext_ = true;
    double lastFull_ = -1e300;
};

}  // namespace ag
