#pragma once
// Pictures as OpenGL textures, loaded once per resource path and kept until
// the window closes. Needs the window's GL context to be current.
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/ImageManager.h"

namespace ag::draw {

struct Texture {
    ImTextureID id = nullptr;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return id != nullptr; }
};

class TextureCache {
public:
    static TextureCache& Instance();

    // The texture of a picture; an empty one when its file cannot be read
    // (remembered, so a broken file is not read again every frame).
    Texture Get(const ag::Image& image);
    // A fixed picture drawn every frame (a skill's icon, an item's, one by
    // name under Images/), looked up once until Clear instead of on every
    // frame (each lookup builds its paths and asks the file system).
    const std::optional<ag::Image>& Fixed(SkillType skill);
    const std::optional<ag::Image>& Fixed(ItemType item);
    const std::optional<ag::Image>& Fixed(std::string_view name);
    // Deletes every texture (before the GL context goes) and forgets the
    // fixed pictures.
    void Clear();
    size_t Size() const;
};

}  // namespace ag::draw
