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

TEST(CanvasLayout, KeepsTheAspectWithTheSmallerRatioAndCentres) {
    struct Case {
        ImVec2 display;
        float scale;
        ImVec2 origin;
    };
    const Case cases[] = {
        {{540, 960}, 1.0f, {0, 0}},
        {{1080, 1920}, 2.0f, {0, 0}},
        {{270, 480}, 0.5f, {0, 0}},
        {{1920, 960}, 1.0f, {690, 0}},     // wide: height decides, bars left and right
        {{540, 1960}, 1.0f, {0, 500}},     // tall: width decides, bars above and below
        {{800, 1000}, 1000.0f / 960.0f, {std::floor((800 - 540 * (1000.0f / 960.0f)) / 2), 0}},
        {{0, 960}, 1.0f, {0, 0}},          // no area (a minimized window) keeps scale 1
        {{540, -5}, 1.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        const draw::CanvasLayout layout = draw::ComputeCanvasLayout(c.display);
        EXPECT_FLOAT_EQ(layout.scale, c.scale) << c.display.x << "x" << c.display.y;
        EXPECT_FLOAT_EQ(layout.origin.x, c.origin.x) << c.display.x << "x" << c.display.y;
        EXPECT_FLOAT_EQ(layout.origin.y, c.origin.y) << c.display.x << "x" << c.display.y;
        EXPECT_FLOAT_EQ(layout.size.x, draw::kCanvasWidth * c.scale);
        EXPECT_FLOAT_EQ(layout.size.y, draw::kCanvasHeight * c.scale);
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
