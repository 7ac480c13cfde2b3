/*
 * Draws a chart into an RGB pixel buffer in memory and saves it as a PNG. Two mappings turn data
 * units into pixels, and lines and text both end in single dots that are clipped to the page.
 * Later drawing covers earlier, so the order is grid, axes, then series with their legend entries.
 * The canvas also carries the dash position from one line to the next, which makes the order of
 * line calls matter.
 */
#include "Plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_GUARD
#include <stb/stb_image_write.h>

namespace ag::balance {
namespace {

// 3 x 5 glyphs for digits, a few letters used by the labels and punctuation; rows top down,
// three bits a row (4 = left column).
const std::array<uint8_t, 5>* Glyph(char c) {
    static const std::array<uint8_t, 5> digits[10] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const std::array<uint8_t, 5> letters[26] = {
        {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
        {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
        {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
        {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
        {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}};
    static const std::array<uint8_t, 5> dot = {0, 0, 0, 0, 2}, dash = {0, 0, 7, 0, 0}, space = {0, 0, 0, 0, 0},
                                        open = {1, 2, 2, 2, 1}, close = {4, 2, 2, 2, 4}, slash = {1, 1, 2, 4, 4};
    // Lower case shares the capitals' shapes, and an unknown character becomes a blank. The result
    // is never null, which Text relies on.
    if (c >= '0' && c <= '9') return &digits[c - '0'];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return &letters[c - 'A'];
    switch (c) {
        case '.': return &dot;
        case '-': return &dash;
        case '(': return &open;
        case ')': return &close;
        case '/': return &slash;
        default: return &space;
    }
}

class Canvas {
public:
    // Three bytes a pixel, all 255, make the page white.
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 3), 255) {}

    void Dot(int x, int y, uint32_t rgb) {
        // Points off the page are dropped here, so callers may draw long labels or thick lines
        // across the edge.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 3)];
        p[0] = static_cast<uint8_t>(rgb >> 16);
        p[1] = static_cast<uint8_t>(rgb >> 8);
        p[2] = static_cast<uint8_t>(rgb);
    }

    // A line two pixels wide; a dashed one leaves every other 6 pixels out.
    void Line(double x0, double y0, double x1, double y1, uint32_t rgb, bool dashed = false) {
        const double length = std::hypot(x1 - x0, y1 - y0);
        // Two steps per pixel of length leave no gaps after rounding. At least one step keeps the
        // division below valid when both ends coincide.
        const int steps = std::max(1, static_cast<int>(length * 2));
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            // Dash position is measured along the whole polyline. With an offset of 4 and a length
            // of 10, the first 2 pixels are drawn, the next 6 skipped and the last 2 drawn.
            if (dashed && static_cast<int>((dashOffset_ + t * length) / 6.0) % 2 == 1) continue;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            Dot(x, y, rgb);
            Dot(x + 1, y, rgb);
            Dot(x, y + 1, rgb);
        }
        // Carrying the offset on keeps the pattern going over segments shorter than a dash; a
        // solid line resets it.
        dashOffset_ = dashed ? dashOffset_ + length : 0;
    }

    void Text(int x, int y, const std::string& text, uint32_t rgb, int scale = 2) {
        for (char c : text) {
            const auto& rows = *Glyph(c);
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (rows[static_cast<std::size_t>(row)] & (4 >> col))
                        for (int dy = 0; dy < scale; ++dy)
                            for (int dx = 0; dx < scale; ++dx) Dot(x + col * scale + dx, y + row * scale + dy, rgb);
            // Three columns of glyph and one of space.
            x += 4 * scale;
        }
    }

    // Counts the space after the last character too: three characters at scale 2 give 24 pixels.
    static int TextWidth(const std::string& text, int scale = 2) { return static_cast<int>(text.size()) * 4 * scale; }

    bool Save(const std::string& path) const {
        return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
    }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    double dashOffset_ = 0;
};

// Shortens tick labels: 5000 stays as it is, 20000 becomes 20K and 1000000 becomes 1M.
std::string Number(double value) {
    char text[32];
    if (value >= 1e6) std::snprintf(text, sizeof text, "%gM", value / 1e6);
    else if (value >= 1e4) std::snprintf(text, sizeof text, "%gK", value / 1e3);
    else std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Round tick steps: 1, 2 or 5 times a power of ten, about five ticks to the axis.
double TickStep(double max) {
    // The maximum must be above zero for the logarithm. For 200 the raw step is 40 and the power
    // 10, so 50 is the first multiple large enough; for 99 the raw 19.8 gives 20.
    const double raw = max / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

}  // namespace

bool WritePng(const Chart& chart, const std::string& path, int width, int height) {
    Canvas canvas(width, height);
    // The wide right margin holds the legend, the left one the y labels.
    const int left = 70, right = 170, top = 40, bottom = 50;
    const double plotW = width - left - right, plotH = height - top - bottom;
    // The logarithmic top is at least 10, so its logarithm is at least 1 and can be divided by.
    const double yTop = chart.logY ? std::log10(std::max(chart.yMax, 10.0)) : chart.yMax;
    auto px = [&](double x) { return left + plotW * std::clamp(x / chart.xMax, 0.0, 1.0); };
    // Pixel rows count downwards, hence the 1 minus. On a logarithmic axis values below 1, such as
    // no gold yet, sit on the bottom edge; with a top of 1,000,000, the value 1000 lies halfway
    // up.
    auto py = [&](double y) {
        const double v = chart.logY ? std::log10(std::max(y, 1.0)) : y;
        return top + plotH * (1.0 - std::clamp(v / yTop, 0.0, 1.0));
    };

    const uint32_t ink = 0x202020, grid = 0xdddddd;
    canvas.Text(left, 12, chart.title, ink);
    const double xStep = TickStep(chart.xMax);
    // The small allowance keeps the last tick when repeated adding overshoots the maximum
    // slightly.
    for (double x = 0; x <= chart.xMax + 1e-9; x += xStep) {
        canvas.Line(px(x), top, px(x), top + plotH, grid);
        const std::string label = Number(x);
        canvas.Text(static_cast<int>(px(x)) - Canvas::TextWidth(label) / 2, top + static_cast<int>(plotH) + 8, label, ink);
    }
    std::vector<double> yTicks;
    if (chart.logY)
        for (double y = 1; y <= chart.yMax * 1.0001; y *= 10) yTicks.push_back(y);
    else
        for (double y = 0; y <= chart.yMax + 1e-9; y += TickStep(chart.yMax)) yTicks.push_back(y);
    for (double y : yTicks) {
        canvas.Line(left, py(y), left + plotW, py(y), grid);
        const std::string label = Number(y);
        canvas.Text(left - 8 - Canvas::TextWidth(label), static_cast<int>(py(y)) - 5, label, ink);
    }
    // The axes come after the grid, whose first lines would otherwise paint over them.
    canvas.Line(left, top + plotH, left + plotW, top + plotH, ink);
    canvas.Line(left, top, left, top + plotH, ink);
    canvas.Text(left + static_cast<int>(plotW) / 2 - Canvas::TextWidth(chart.xLabel) / 2, height - 18, chart.xLabel, ink);
    canvas.Text(8, top - 20 + 0, chart.yLabel, ink);

    int legendY = top;
    for (const Series& series : chart.series) {
        // Starts at the second point, so a series with fewer than two shows only in the legend.
        for (std::size_t i = 1; i < series.points.size(); ++i)
            canvas.Line(px(series.points[i - 1].first), py(series.points[i - 1].second), px(series.points[i].first),
                        py(series.points[i].second), series.rgb, series.dashed);
        const int lx = left + static_cast<int>(plotW) + 12;
        // Five pixels down is the middle of the 10-pixel-high name beside it.
        canvas.Line(lx, legendY + 5, lx + 24, legendY + 5, series.rgb, series.dashed);
        canvas.Text(lx + 30, legendY, series.name, ink);
        legendY += 16;
    }
    return canvas.Save(path);
}

}  // namespace ag::balance
