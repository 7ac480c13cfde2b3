#pragma once
// Pictures as OpenGL textures, loaded once per resource path and kept until
// the window closes. Needs the window's GL context to be current.
#include <imgui.h>

#include <string>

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
    // Deletes every texture (before the GL context goes).
    void Clear();
    size_t Size() const;
};

}  // namespace ag::draw
