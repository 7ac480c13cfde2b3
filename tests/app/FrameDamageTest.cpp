// The damage found from two frames' draw data covers every pixel whose
// triangles changed, and only their tiles: rectangles as ImGui draws them
// (two triangles on one edge), moved, recoloured, clipped or reordered.
#include "app/FrameDamage.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace ag {
namespace {

// Builds ImGui draw data by hand and feeds it to a FrameDamage in pairs of frames. The first
// Update only gives it a frame to compare with; the rectangles checked come from the second.
// Expected pixels are looked up one by one in those rectangles, while a far pixel and a bound on
// the total area catch damage that spreads too wide. The last test checks the cases where
// comparing is not enough and one rectangle must span the frame.
constexpr int kWidth = 256, kHeight = 256;

struct Rect {
    float x0, y0, x1, y1;
    ImU32 colour = 0xFFFFFFFF;
    // The bottom left corner's, which only the second triangle has.
    ImU32 cornerColour = 0xFFFFFFFF;
};

// One draw list of rectangles in one command, each as ImGui's two
// triangles (0,1,2) (0,2,3) over its corners clockwise from the top left.
class Frame {
public:
    // The draw data points at this object's own list_ and lists_, so what Data() returns is valid
    // only while this Frame lives, and a copied Frame would still point into the first one.
    explicit Frame(const std::vector<Rect>& rects, ImVec4 clip = ImVec4(0, 0, kWidth, kHeight)) : list_(nullptr) {
        for (const Rect& r : rects) {
            // Taken before the corners are added, so the indices count from this rectangle's first
            // vertex: the second rectangle has base 4 and indices 4,5,6,4,6,7.
            const auto base = static_cast<ImDrawIdx>(list_.VtxBuffer.Size);
            for (const ImVec2& p : {ImVec2(r.x0, r.y0), ImVec2(r.x1, r.y0), ImVec2(r.x1, r.y1)})
                list_.VtxBuffer.push_back(ImDrawVert{p, ImVec2(0, 0), r.colour});
            list_.VtxBuffer.push_back(ImDrawVert{ImVec2(r.x0, r.y1), ImVec2(0, 0), r.cornerColour});
            for (int i : {0, 1, 2, 0, 2, 3}) list_.IdxBuffer.push_back(static_cast<ImDrawIdx>(base + i));
        }
        ImDrawCmd cmd;
        cmd.ClipRect = clip;
        cmd.ElemCount = static_cast<unsigned>(list_.IdxBuffer.Size);
        list_.CmdBuffer.push_back(cmd);
        lists_[0] = &list_;
        data_.Valid = true;
        data_.CmdListsCount = 1;
        data_.CmdLists = lists_;
        data_.DisplaySize = ImVec2(kWidth, kHeight);
        data_.FramebufferScale = ImVec2(1, 1);
    }
    const ImDrawData& Data() const { return data_; }

private:
    ImDrawList list_;
    ImDrawList* lists_[1] = {};
    ImDrawData data_;
};

// The right and bottom edges are exclusive: a rectangle from 10 to 50 covers x = 49 but not 50.
bool Covers(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects)
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

// Overlapping rectangles count twice, so the sum is never less than the pixels covered.
long long Area(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects) area += r.Area();
    return area;
}

TEST(FrameDamageTest, TheDamageCoversWhatChangedAndLeavesTheRest) {
    const Rect still{160, 160, 200, 200};
    struct Case {
        std::string name;
        std::vector<Rect> before, after;
        // Pixels that must be damaged; and one far from the change that must not.
        std::vector<ImVec2> changed;
    };
    // Each pixel is picked for its case. (12,18) lies below the diagonal from (10,10) to (50,20),
    // so only the second triangle holds it; (40,40) is where the swapped rectangles overlap and
    // the order decides the colour.
    const std::vector<Case> cases = {
        {"nothing changed", {{10, 10, 50, 20}, still}, {{10, 10, 50, 20}, still}, {}},
        {"a bar grows", {{10, 10, 50, 20}, still}, {{10, 10, 90, 20}, still}, {{70, 15}, {49, 15}}},
        {"a bar shrinks", {{10, 10, 90, 20}, still}, {{10, 10, 50, 20}, still}, {{70, 15}}},
        {"a rectangle grows down", {{10, 10, 50, 20}, still}, {{10, 10, 50, 40}, still}, {{12, 38}}},
        {"a rectangle is recoloured", {{10, 10, 50, 20, 0xFF0000FF}, still}, {{10, 10, 50, 20, 0xFF00FF00}, still},
         {{30, 15}}},
        {"the second triangle's own corner is recoloured", {{10, 10, 50, 20}, still},
         {{10, 10, 50, 20, 0xFFFFFFFF, 0xFF0000FF}, still}, {{12, 18}}},
        {"a rectangle appears", {still}, {{10, 100, 40, 120}, still}, {{20, 110}}},
        {"two rectangles swap their order", {{10, 10, 50, 50, 0xFF0000FF}, {30, 30, 70, 70}, still},
         {{30, 30, 70, 70}, {10, 10, 50, 50, 0xFF0000FF}, still}, {{40, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDamage damage;
        damage.Update(Frame(c.before).Data(), kWidth, kHeight, false);
        // The first Frame was a temporary and is gone by now, so the comparison has to work from
        // what the FrameDamage kept itself.
        const std::vector<PixelRect>& rects = damage.Update(Frame(c.after).Data(), kWidth, kHeight, false);
        if (c.changed.empty()) {
            EXPECT_TRUE(rects.empty());
        }
        for (const ImVec2& p : c.changed)
            EXPECT_TRUE(Covers(rects, static_cast<int>(p.x), static_cast<int>(p.y))) << p.x << "," << p.y;
        EXPECT_FALSE(Covers(rects, 180, 180)) << "the rectangle that stayed is damaged";
        // The limit is 16384 of 65536 pixels, so damaging the whole frame fails even where only
        // the far pixel would show it.
        EXPECT_LT(Area(rects), kWidth * kHeight / 4);
    }
}

TEST(FrameDamageTest, AChangedClipDamagesWhatItUncovers) {
    const std::vector<Rect> rects{{10, 10, 120, 30}};
    FrameDamage damage;
    // The vertices are the same in both frames; x = 80 is beyond the first clip's edge at 60 and
    // within the second's at 100.
    damage.Update(Frame(rects, ImVec4(0, 0, 60, kHeight)).Data(), kWidth, kHeight, false);
    const std::vector<PixelRect>& found = damage.Update(Frame(rects, ImVec4(0, 0, 100, kHeight)).Data(), kWidth, kHeight, false);
    EXPECT_TRUE(Covers(found, 80, 20));
}

TEST(FrameDamageTest, ANewSizeOrAForgottenFrameIsDamagedWhole) {
    const std::vector<Rect> rects{{10, 10, 50, 20}};
    const std::vector<std::function<std::vector<PixelRect>(FrameDamage&)>> next = {
        [&](FrameDamage& d) { return d.Update(Frame(rects).Data(), kWidth, kHeight / 2, false); },
        [&](FrameDamage& d) {
            // Without this, the same frame at the same size would give no damage, as in "nothing
            // changed".
            d.Forget();
            return d.Update(Frame(rects).Data(), kWidth, kHeight, false);
        },
        [&](FrameDamage& d) { return d.Update(Frame(rects).Data(), kWidth, kHeight, true); },
    };
    for (const auto& step : next) {
        FrameDamage damage;
        // A frame is already known before each step, so the whole damage comes from the step and
        // not from a first Update.
        damage.Update(Frame(rects).Data(), kWidth, kHeight, false);
        const std::vector<PixelRect> found = step(damage);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].x0, 0);
        EXPECT_EQ(found[0].y0, 0);
        // The bottom edge is left out because the steps differ in height: 128 in the first, 256 in
        // the others.
        EXPECT_EQ(found[0].x1, kWidth);
    }
}

}  // namespace
}  // namespace ag
