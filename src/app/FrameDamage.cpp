#include "app/FrameDamage.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ag {
namespace {

constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ull;

// Folds `value` into `hash`; the order of the folds matters.
std::uint64_t Fold(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 29);
}

// The float's bits (the page's C++ library has no std::bit_cast).
std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

std::uint64_t Pair(float a, float b) { return Bits(a) | (static_cast<std::uint64_t>(Bits(b)) << 32); }

// The position, texture coordinates and colour, weighed by odd numbers and
// mixed by one fold.
std::uint64_t VertexPrint(const ImDrawVert& v) {
    return Fold(kSeed, Pair(v.pos.x, v.pos.y) + Pair(v.uv.x, v.uv.y) * 0xD6E8FEB86659FD93ull +
                           static_cast<std::uint64_t>(v.col) * 0xA0761D6478BD642Full);
}

std::uint64_t CommandPrint(const ImDrawCmd& cmd, const PixelRect& clip) {
    std::uint64_t h = Fold(kSeed, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cmd.TextureId)));
    h = Fold(h, static_cast<std::uint32_t>(clip.x0) | (static_cast<std::uint64_t>(clip.y0) << 32));
    return Fold(h, static_cast<std::uint32_t>(clip.x1) | (static_cast<std::uint64_t>(clip.y1) << 32));
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The pixels a vertex's triangles may touch around it: a pixel wider on
// each side for the rasterizer's rounding. A triangle's bounds are the
// union of its corners'.
PixelRect VertexBounds(const ImDrawVert& v, const ImVec2& origin, const ImVec2& scale) {
    // Held within a million pixels (a NaN too) before it becomes an int.
    const auto within = [](float p) { return std::max(-1e6f, std::min(1e6f, p)); };
    const auto lo = [&](float p) { return static_cast<int>(within(std::floor(p))) - 1; };
    const auto hi = [&](float p) { return static_cast<int>(within(std::ceil(p))) + 2; };
    const float x = (v.pos.x - origin.x) * scale.x, y = (v.pos.y - origin.y) * scale.y;
    return {lo(x), lo(y), hi(x), hi(y)};
}

// A triangle's corners: their prints are mixed already, so weighing them by
// odd numbers (their order counts) is enough before one fold mixes them in.
std::uint64_t Corners(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return a + b * 0x9E3779B97F4A7C15ull + c * 0xC2B2AE3D27D4EB4Full;
}
// The weight of a second triangle folded in with a first.
constexpr std::uint64_t kSecond = 0x165667B19E3779F9ull;

PixelRect TriangleBounds(const PixelRect& a, const PixelRect& b, const PixelRect& c) {
    return {std::min({a.x0, b.x0, c.x0}), std::min({a.y0, b.y0, c.y0}), std::max({a.x1, b.x1, c.x1}),
            std::max({a.y1, b.y1, c.y1})};
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect ClipPixels(float clipX0, float clipY0, float clipX1, float clipY1, float originX, float originY, float scaleX,
                     float scaleY, int width, int height) {
    // Truncated as the renderer's scissor is.
    const auto px = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    const PixelRect clip{px((clipX0 - originX) * scaleX), px((clipY0 - originY) * scaleY),
                         px((clipX1 - originX) * scaleX), px((clipY1 - originY) * scaleY)};
    return clip.Intersect({0, 0, width, height});
}

void FrameDamage::Fingerprint(const ImDrawData& data) {
    next_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kSeed);
    commandBounds_.clear();
    commandClips_.clear();
    const ImVec2 origin = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        vertexPrints_.resize(static_cast<std::size_t>(list.VtxBuffer.Size));
        vertexBounds_.resize(static_cast<std::size_t>(list.VtxBuffer.Size));
        for (int i = 0; i < list.VtxBuffer.Size; ++i) {
            vertexPrints_[static_cast<std::size_t>(i)] = VertexPrint(list.VtxBuffer[i]);
            vertexBounds_[static_cast<std::size_t>(i)] = VertexBounds(list.VtxBuffer[i], origin, scale);
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            const PixelRect clip = ClipPixels(cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w, origin.x,
                                              origin.y, scale.x, scale.y, width_, height_);
            commandClips_.push_back(clip);
            PixelRect bounds;
            if (!cmd.UserCallback && !clip.Empty()) {
                const std::uint64_t print = CommandPrint(cmd, clip);
                const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
                const unsigned count = cmd.ElemCount - cmd.ElemCount % 3;
                const auto corner = [&](unsigned i) { return idx[i] + cmd.VtxOffset; };
                for (unsigned t = 0; t < count;) {
                    const unsigned a = corner(t), b = corner(t + 1), c = corner(t + 2);
                    PixelRect r = TriangleBounds(vertexBounds_[a], vertexBounds_[b], vertexBounds_[c]);
                    std::uint64_t corners = Corners(vertexPrints_[a], vertexPrints_[b], vertexPrints_[c]);
                    t += 3;
                    // A next triangle on an edge of this one (the other half of a
                    // rectangle or a glyph, the next piece of a shape's rim or fan)
                    // is folded in with it: one print over the two's bounds.
                    if (t < count) {
                        const unsigned d = corner(t), e = corner(t + 1), f = corner(t + 2);
                        if ((d == a && e == c) || (d == c && f == a)) {
                            r = TriangleBounds(r, vertexBounds_[e], vertexBounds_[f]);
                            corners = corners * kSecond + Corners(vertexPrints_[d], vertexPrints_[e], vertexPrints_[f]);
                            t += 3;
                        }
                    }
                    r = r.Intersect(clip);
                    if (r.Empty()) continue;
                    bounds = Union(bounds, r);
                    const std::uint64_t tri = Fold(print, corners);
                    for (int ty = r.y0 / kTileSize; ty <= (r.y1 - 1) / kTileSize; ++ty)
                        for (int tx = r.x0 / kTileSize; tx <= (r.x1 - 1) / kTileSize; ++tx) {
                            std::uint64_t& tile = next_[static_cast<std::size_t>(ty * columns_ + tx)];
                            tile = Fold(tile, tri);
                        }
                }
            }
            commandBounds_.push_back(bounds);
        }
    }
}

void FrameDamage::CollectRects(bool full) {
    rects_.clear();
    if (full) {
        rects_.push_back({0, 0, width_, height_});
        return;
    }
    // Runs of damaged tiles in each row; a run under one of the same columns extends it.
    std::vector<std::size_t> open;  // rects_ that end at the row above
    std::vector<std::size_t> nextOpen;
    for (int ty = 0; ty < rows_; ++ty) {
        nextOpen.clear();
        for (int tx = 0; tx < columns_;) {
            const auto damaged = [&](int x) {
                const std::size_t i = static_cast<std::size_t>(ty * columns_ + x);
                return next_[i] != tiles_[i];
            };
            if (!damaged(tx)) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < columns_ && damaged(tx)) ++tx;
            const PixelRect run{start * kTileSize, ty * kTileSize, std::min(tx * kTileSize, width_),
                                std::min((ty + 1) * kTileSize, height_)};
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t r) {
                return rects_[r].x0 == run.x0 && rects_[r].x1 == run.x1;
            });
            if (above != open.end()) {
                rects_[*above].y1 = run.y1;
                nextOpen.push_back(*above);
            } else {
                rects_.push_back(run);
                nextOpen.push_back(rects_.size() - 1);
            }
        }
        open.swap(nextOpen);
    }
    if (rects_.size() > kMaxRects) {
        PixelRect all;
        for (const PixelRect& r : rects_) all = Union(all, r);
        rects_.assign(1, all);
    }
}

const std::vector<PixelRect>& FrameDamage::Update(const ImDrawData& data, int width, int height, bool full) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width != width_ || height != height_ || data.CmdListsCount != lists_) full = true;
    width_ = width;
    height_ = height;
    columns_ = (width + kTileSize - 1) / kTileSize;
    rows_ = (height + kTileSize - 1) / kTileSize;
    lists_ = data.CmdListsCount;
    Fingerprint(data);
    if (tiles_.size() != next_.size()) full = true;
    CollectRects(full);
    tiles_.swap(next_);
    if (width == 0 || height == 0) rects_.clear();
    return rects_;
}

}  // namespace ag
