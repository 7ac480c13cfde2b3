// The window's rules that need no window: the frame-gap rule, where the
// canvas sits in a window of any shape, and which font file a language gets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/FrameGap.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

TEST(FrameGap, LongGapsArePausesAndTickOnlyANominalStep) {
    const FrameGapDetector detector(1.0f / 60.0f);
    struct Case {
        double elapsed;
        float dt;
        bool gap;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.016, 0.016f, false},       // an ordinary frame ticks what it measured
        {2.5, 2.5f, false},           // a stall below the limit still counts as play
        {5.0, 5.0f, false},           // exactly the limit is not yet a gap
        {5.001, 1.0f / 60.0f, true},  // beyond it: time away, one nominal step
        {8.0 * 3600, 1.0f / 60.0f, true},
        {inf, 1.0f / 60.0f, true},
        {0.0, 0.0f, false},  // nothing measured, nothing ticked
        {-3.0, 0.0f, false},  // a clock that went back ticks nothing
        {std::nan(""), 0.0f, false},
    };
    for (const Case& c : cases) {
        const FrameStep step = detector.Measure(c.elapsed);
        EXPECT_FLOAT_EQ(step.dt, c.dt) << c.elapsed;
        EXPECT_EQ(step.gap, c.gap) << c.elapsed;
    }
}

TEST(CanvasLayout, FillsTheHeightAndKeepsTouchTargetsLargeEnough) {
    struct Case {
        ImVec2 display;
        float unitsPerPoint;
        float scale;
        float height;  // logical units
    };
    const float phone = 390.0f / 540.0f;
    const Case cases[] = {
        {{540, 960}, 1, 1.0f, 960},
        {{1080, 1920}, 1, 2.0f, 960},
        {{270, 480}, 1, 0.5f, 960},                   // the desktop's smallest window: the design smaller
        {{1920, 960}, 1, 1.0f, 960},                  // wide: the design whole, bars left and right
        {{540, 1960}, 1, 1.0f, 1960},                 // tall: the width decides, the canvas gets taller
        {{1170, 2532}, 3, 3 * phone, 2532 / (3 * phone)},  // a phone held upright, 390 x 844 points
        {{390, 844}, 1, phone, 844 / phone},          // the same in a desktop window
        {{2532, 1170}, 3, 3 * phone, 540},            // the phone turned: smallest scale, a lower canvas
        {{1536, 2048}, 2, 2048.0f / 960, 960},        // a tablet upright (768 x 1024 points)
        {{2048, 1536}, 2, 1536.0f / 960, 960},        // and turned
        {{844, 320}, 1, phone, 320 / phone},          // turned under a browser's address bar: still the smallest scale
        {{844, 300}, 1, 300.0f / 440, 440},           // lower than the lowest canvas: the lowest, smaller
        {{200, 900}, 1, 200.0f / 540, 900 / (200.0f / 540)},  // narrower than the smallest scale: the width decides
        {{0, 960}, 1, 1.0f, 960},                     // no area (a minimized window) keeps scale 1
        {{540, -5}, 1, 1.0f, 960},
    };
    for (const Case& c : cases) {
        const draw::CanvasLayout layout = draw::ComputeCanvasLayout(c.display, c.unitsPerPoint);
        SCOPED_TRACE(std::to_string(c.display.x) + "x" + std::to_string(c.display.y));
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
        EXPECT_FLOAT_EQ(layout.height, c.height);
        EXPECT_FLOAT_EQ(layout.size.x, draw::kCanvasWidth * c.scale);
        if (c.display.x <= 0 || c.display.y <= 0) continue;
        // As high as the display, centred across it.
        EXPECT_FLOAT_EQ(layout.size.y, c.display.y);
        EXPECT_FLOAT_EQ(layout.origin.y, 0.0f);
        EXPECT_FLOAT_EQ(layout.origin.x, std::floor((c.display.x - layout.size.x) / 2));
        // A widget a finger taps is at least 44 points wherever the canvas is
        // not shrunk to fit a display narrower than a phone or lower than the
        // lowest canvas at a phone's scale.
        const float lowest = draw::kLowestCanvasHeight * draw::kSmallestPointsPerUnit * c.unitsPerPoint;
        if (c.display.x >= 390 * c.unitsPerPoint && c.display.y >= lowest) {
            EXPECT_GE(draw::kTapSize * layout.scale / c.unitsPerPoint, 44.0f);
        }
    }
}

TEST(Fonts, TheLanguagesFaceNameChoosesAFileOnlyWhenItIsAPlainName) {
    const std::string folder = draw::fonts::kFontFolder;
    const std::string fallback = folder + "DejaVuSans.ttf";
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"DejaVuSans", fallback},
        {"DejaVuSerif", folder + "DejaVuSerif.ttf"},
        {"DejaVuSans-Bold", folder + "DejaVuSans-Bold.ttf"},
        {"NoSuchFace", fallback},
        {"", fallback},
        {"../../../etc/passwd", fallback},
        {"DejaVuSans.ttf", fallback},
        {"Deja Vu", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(draw::fonts::FontFileForName(c.name), c.file) << c.name;
}

TEST(Fonts, TheAtlasIsRebuiltOnlyForAScaleChangeOfMoreThanALittle) {
    EXPECT_TRUE(draw::fonts::NeedsRebuild(0.0f, 1.0f));  // never built
    EXPECT_FALSE(draw::fonts::NeedsRebuild(1.0f, 1.0f));
    EXPECT_FALSE(draw::fonts::NeedsRebuild(1.0f, 1.04f));
    EXPECT_FALSE(draw::fonts::NeedsRebuild(1.0f, 0.96f));
    EXPECT_TRUE(draw::fonts::NeedsRebuild(1.0f, 1.1f));
    EXPECT_TRUE(draw::fonts::NeedsRebuild(2.0f, 1.0f));
}

}  // namespace
}  // namespace ag
