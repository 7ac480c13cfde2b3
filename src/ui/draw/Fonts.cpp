/*
 * Picks the font file for the current language and builds it into an ImGui atlas in three sizes.
 * The file choice is cached by face name, and the built fonts sit in one global array that Build
 * fills, Get reads and Forget clears.
 */
#include "ui/draw/Fonts.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/Localization.h"

namespace ag::draw::fonts {
namespace {

// Indexed by FontSize; the atlas owns the fonts, so these pointers die with its contents.
ImFont* g_fonts[3] = {nullptr, nullptr, nullptr};

// Refusing slashes and dots keeps the resulting path directly inside the font folder.
bool IsFaceName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

// Latin-1, general punctuation (dashes, quotes, ellipsis) and arrows; the
// multiplication sign lies inside Latin-1.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0};

}  // namespace

std::string FontFileForName(std::string_view name, std::string_view folder) {
    const std::string base(folder);
    if (IsFaceName(name)) {
        std::string file = base + std::string(name) + ".ttf";
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    // The fallback is returned without checking that it exists; Build tests the file again.
    return base + kFallbackName + ".ttf";
}

const std::string& CurrentFontFile() {
    // Asked every frame: the file is looked up again only when the face changes.
    static std::string lastFace, lastFile;
    const auto face = Localization::Instance().GetText("Font_Normal");
    const std::string_view name = face ? std::string_view(*face) : std::string_view(kFallbackName);
    // The empty test forces the first lookup even if the face name is empty and so equals the
    // initial lastFace.
    if (lastFile.empty() || name != lastFace) {
        lastFace = name;
        lastFile = FontFileForName(name);
    }
    return lastFile;
}

bool NeedsRebuild(float builtScale, float scale) {
    // Written as a negation so that NaN asks for a rebuild as well as zero.
    if (!(builtScale > 0.0f)) return true;
    // Compares the ratio: from 2.0, a scale of 2.08 is 4% off and keeps the fonts, 2.12 is 6% off
    // and rebuilds.
    return std::fabs(scale / builtScale - 1.0f) > 0.05f;
}

void Build(ImFontAtlas& atlas, const std::string& file, float pixelsPerUnit) {
    atlas.Clear();
    // Clear has just freed the fonts these pointers led to.
    Forget();
    std::error_code ec;
    const bool readable = std::filesystem::is_regular_file(file, ec);
    for (int i = 0; i < 3; ++i) {
        const float pixels = std::round(kLogicalSizes[i] * pixelsPerUnit);
        ImFontConfig config;
        // At 0.2 pixels per unit the small size rounds from 3.6 to 4 and is raised to 6.
        config.SizePixels = pixels > 6.0f ? pixels : 6.0f;
        config.OversampleH = 2;
        config.OversampleV = 1;
        ImFont* font = readable ? atlas.AddFontFromFileTTF(file.c_str(), config.SizePixels, &config, kGlyphRanges)
                                : nullptr;
        g_fonts[i] = font ? font : atlas.AddFontDefault(&config);
    }
    atlas.Build();
}

ImFont* Get(FontSize size) { return g_fonts[static_cast<int>(size)]; }

void Forget() {
    for (auto& f : g_fonts) f = nullptr;
}

}  // namespace ag::draw::fonts
