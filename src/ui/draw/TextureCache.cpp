/*
 * Turns picture files into OpenGL textures on first request and hands out the remembered result
 * afterwards. Two function-local statics hold the state: textures by resource path, and looked-up
 * fixed pictures by skill, item or name. Looking up a fixed picture uploads nothing; its texture
 * is made when the image is passed to Get. Clear empties both stores.
 */
#include "ui/draw/TextureCache.h"

#include <GL/gl.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <map>
#include <unordered_map>

namespace ag::draw {
namespace {

std::unordered_map<std::string, Texture>& Entries() {
    static std::unordered_map<std::string, Texture> entries;
    return entries;
}

struct FixedPictures {
    std::unordered_map<int32_t, std::optional<ag::Image>> skills;
    std::unordered_map<int32_t, std::optional<ag::Image>> items;
    // The transparent comparison lets find take a string_view, so a hit builds no std::string.
    std::map<std::string, std::optional<ag::Image>, std::less<>> named;
};
FixedPictures& FixedEntries() {
    static FixedPictures pictures;
    return pictures;
}

Texture Upload(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    // Four channels are requested whatever the file holds, to match the GL_RGBA upload below.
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
    // The GL name is widened to pointer size to fit ImTextureID; Clear undoes the same casts to
    // delete it.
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
    // The key is resourcePath, not the file read, so images with the same resource path share the
    // first one's texture.
    if (auto it = entries.find(image.resourcePath); it != entries.end()) return it->second;
    Texture t = Upload(image.file);
    entries.emplace(image.resourcePath, t);
    return t;
}

const std::optional<ag::Image>& TextureCache::Fixed(SkillType skill) {
    auto& skills = FixedEntries().skills;
    const auto key = static_cast<int32_t>(skill);
    if (auto it = skills.find(key); it != skills.end()) return it->second;
    // The reference points into the map: later insertions leave it valid, Clear does not. A lookup
    // that finds no picture is stored as an empty optional and is not repeated.
    return skills.emplace(key, ImageManager::GetImage(skill)).first->second;
}

const std::optional<ag::Image>& TextureCache::Fixed(ItemType item) {
    auto& items = FixedEntries().items;
    const auto key = static_cast<int32_t>(item);
    if (auto it = items.find(key); it != items.end()) return it->second;
    return items.emplace(key, ImageManager::GetImage(item)).first->second;
}

const std::optional<ag::Image>& TextureCache::Fixed(std::string_view name) {
    auto& named = FixedEntries().named;
    if (auto it = named.find(name); it != named.end()) return it->second;
    return named.emplace(std::string(name), ImageManager::GetImage(name)).first->second;
}

void TextureCache::Clear() {
    FixedEntries() = FixedPictures{};
    for (auto& [path, t] : Entries()) {
        // Entries of unreadable files hold no texture to delete.
        if (!t) continue;
        GLuint id = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(t.id));
        glDeleteTextures(1, &id);
    }
    Entries().clear();
}

size_t TextureCache::Size() const { return Entries().size(); }

}  // namespace ag::draw
