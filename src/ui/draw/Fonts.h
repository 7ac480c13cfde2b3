#pragma once
// The UI font in three sizes, rasterized at the pixel size of the current
// scale. The file comes from the localization term "Font_Normal" (a DejaVu
// face name such as "DejaVuSans"), so a language can choose its face.
#include <imgui.h>

#include <string>
#include <string_view>

#include "ui/draw/UiDraw.h"

namespace ag::draw::fonts {

inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
inline constexpr const char* kFallbackName = "DejaVuSans";
// Logical pixel sizes of FontSize::Small, Normal and Large.
inline constexpr float kLogicalSizes[3] = {18.0f, 22.0f, 30.0f};

// The font file for a face name: <folder><name>.ttf when the name consists of
// letters, digits, underscores and hyphens and the file exists, else the
// fallback face's file.
std::string FontFileForName(std::string_view name, std::string_view folder = kFontFolder);
// The font file the current language asks for (valid until the next call).
const std::string& CurrentFontFile();

// Whether fonts built for `builtScale` look wrong at `scale` (more than a few
// per cent apart).
bool NeedsRebuild(float builtScale, float scale);

// Clears the atlas and adds the three sizes of `file` at `pixelsPerUnit`
// pixels per logical unit (canvas scale times the screen density). Falls back
// to ImGui's own font when the file cannot be read. The caller uploads the
// atlas texture again.
void Build(ImFontAtlas& atlas, const std::string& file, float pixelsPerUnit);
// The built font of a size, or null before Build.
ImFont* Get(FontSize size);
// Forgets the built fonts (the atlas went away).
void Forget();

}  // namespace ag::draw::fonts
