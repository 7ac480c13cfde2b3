#pragma once
// A small line chart written as a PNG: a white page, axes with tick labels drawn in a tiny
// bitmap font, and one coloured polyline per series with its name in the legend.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ag::balance {

struct Series {
    std::string name;
    uint32_t rgb = 0;                           // 0xRRGGBB
    bool dashed = false;
    std::vector<std::pair<double, double>> points;  // (x, y) in data units, x rising
};

struct Chart {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    double xMax = 1;
    double yMax = 1;
    bool logY = false;  // y on a base-10 scale from 1 up
    std::vector<Series> series;
};

// Writes the chart as a `width` x `height` PNG; false when the file cannot be written.
bool WritePng(const Chart& chart, const std::string& path, int width = 720, int height = 420);

}  // namespace ag::balance
