#pragma once
// Which pixels of a frame may differ from the last one, found from ImGui's
// draw data alone. The drawable is cut into square tiles; every triangle of
// the frame (its corners, texture coordinates, colours, its texture and its
// clip rectangle) is folded, in drawing order, into the fingerprint of each
// tile its bounds touch (two triangles on one edge, as a rectangle's halves,
// as one, over the bounds of both). A tile whose fingerprint equals the last frame's is
// drawn by the same triangles in the same order, so its pixels are the same;
// the others are the damage, merged into a few disjoint rectangles.
#include <cstdint>
#include <vector>

struct ImDrawData;

namespace ag {

// A rectangle of drawable pixels, top row first, right and bottom edges excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

class FrameDamage {
public:
    static constexpr int kTileSize = 32;
    // More rectangles than this are drawn as the one rectangle around them.
    static constexpr std::size_t kMaxRects = 24;

    // Compares `data` (drawn into `width` x `height` pixels) with the frame
    // before. With `full`, or after a change of size or of the number of
    // draw lists (a window or popup opening or closing), the whole drawable
    // is damaged. Returns the damaged rectangles (none: nothing changed).
    const std::vector<PixelRect>& Update(const ImDrawData& data, int width, int height, bool full);

    // Per draw command of the frame, in order (list by list), the pixels its
    // triangles may touch within its clip rectangle.
    const std::vector<PixelRect>& CommandBounds() const { return commandBounds_; }
    // The clip rectangle of each draw command, in pixels, as drawn.
    const std::vector<PixelRect>& CommandClips() const { return commandClips_; }

    // The rectangles the last Update returned.
    const std::vector<PixelRect>& Rects() const { return rects_; }

    // The next Update damages everything (a new font atlas, a lost frame).
    void Forget() { tiles_.clear(); }

private:
    void Fingerprint(const ImDrawData& data);
    void CollectRects(bool full);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    int lists_ = -1;
    std::vector<std::uint64_t> tiles_;
    std::vector<std::uint64_t> next_;
    std::vector<std::uint64_t> vertexPrints_;
    std::vector<PixelRect> vertexBounds_;
    std::vector<PixelRect> commandBounds_;
    std::vector<PixelRect> commandClips_;
    std::vector<PixelRect> rects_;
};

// The pixels of ImGui's clip rectangle `clip` (display units) drawn at
// `scale` pixels per unit from `origin`, within `width` x `height`.
PixelRect ClipPixels(float clipX0, float clipY0, float clipX1, float clipY1, float originX, float originY, float scaleX,
                     float scaleY, int width, int height);

}  // namespace ag
