#include "ui/draw/TextureCache.h"

#include <GL/gl.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <unordered_map>

namespace ag::draw {
namespace {

std::unordered_map<std::string, Texture>& Entries() {
    static std::unordered_map<std::string, Texture> entries;
    return entries;
}

Texture Upload(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return {};
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    Texture t;
    t.id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
    t.width = width;
    t.height = height;
    return t;
}

}  // namespace

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

Texture TextureCache::Get(const ag::Image& image) {
    auto& entries = Entries();
    if (auto it = entries.find(image.resourcePath); it != entries.end()) return it->second;
    Texture t = Upload(image.file);
    entries.emplace(image.resourcePath, t);
    return t;
}

void TextureCache::Clear() {
    for (auto& [path, t] : Entries()) {
        if (!t) continue;
        GLuint id = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(t.id));
        glDeleteTextures(1, &id);
    }
    Entries().clear();
}

size_t TextureCache::Size() const { return Entries().size(); }

}  // namespace ag::draw
