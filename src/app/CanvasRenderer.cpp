/*
 * Draws ImGui's triangles into a colour buffer that is kept between frames, so that only the
 * damaged rectangles have to be cleared and drawn again, and copies rectangles of it to the window
 * on request. Render sizes the buffer, lets damage_ find the rectangles, clears them and passes
 * them to DrawRects, which reads the command bounds and clips of that same update. A new font
 * atlas or buffer size sets forgetNext_, which makes the next Render a whole one. Rectangles count
 * y from the top while OpenGL counts from the bottom, so each scissor and blit flips y. Every
 * call, the destructor included, needs the OpenGL context to be current.
 */
#include "app/CanvasRenderer.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
// Must come before glext.h, which declares the newer functions as plain prototypes only when this
// is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
#include <imgui.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

#ifdef __EMSCRIPTEN__
// OpenGL ES gives fragment shaders no default precision for floats, so without the second line the
// fragment shader would not compile.
constexpr const char* kVersion = "#version 300 es\nprecision mediump float;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

constexpr const char* kVertexShader = R"(
uniform mat4 ProjMtx;
layout (location = 0) in vec2 Position;
layout (location = 1) in vec2 UV;
layout (location = 2) in vec4 Color;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
    Frag_UV = UV;
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
}
)";

// The texel multiplies the vertex colour. ImGui points untextured shapes at a white texel of the
// font atlas, so one program serves text, pictures and plain fills.
constexpr const char* kFragmentShader = R"(
uniform sampler2D Texture;
in vec2 Frag_UV;
in vec4 Frag_Color;
layout (location = 0) out vec4 Out_Color;
void main() {
    Out_Color = Frag_Color * texture(Texture, Frag_UV.st);
}
)";

// Compiled once when the renderer starts; a failure is logged (and the
// frames stay empty), never fatal.
GLuint CompileShader(GLenum type, const char* body) {
    const GLuint shader = glCreateShader(type);
    // The version line has to be the first of the source, so it goes in as a string of its own
    // before the body.
    const char* sources[] = {kVersion, body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        PlatformLog::Error(std::string("Window: a shader of the canvas does not compile: ") + log);
    }
    return shader;
}

// The id is the OpenGL name itself stored in a pointer's bits, not an address; UploadFonts makes
// the opposite cast.
GLuint TextureName(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id)); }

}  // namespace

struct CanvasRenderer::Gl {
    GLuint program = 0;
    GLint projection = -1;
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    GLuint fonts = 0;
    GLuint framebuffer = 0, colour = 0;
    // Size in pixels of the colour buffer's storage; 0 x 0 makes the first EnsureTarget allocate
    // it.
    int width = 0, height = 0;
};

CanvasRenderer::CanvasRenderer() : gl_(std::make_unique<Gl>()) {
    Gl& gl = *gl_;
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    gl.program = glCreateProgram();
    glAttachShader(gl.program, vs);
    glAttachShader(gl.program, fs);
    glLinkProgram(gl.program);
    glDetachShader(gl.program, vs);
    glDetachShader(gl.program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    gl.projection = glGetUniformLocation(gl.program, "ProjMtx");
    glUseProgram(gl.program);
    // Unit 0 is the one DrawRects binds its textures to. The program must be in use here, since
    // glUniform1i acts on the current one.
    glUniform1i(glGetUniformLocation(gl.program, "Texture"), 0);

    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertices);
    glGenBuffers(1, &gl.indices);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    // The vertex array remembers this index buffer binding but not the GL_ARRAY_BUFFER one, which
    // is why DrawRects binds only the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Normalized: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    glGenFramebuffers(1, &gl.framebuffer);
    glGenRenderbuffers(1, &gl.colour);
}

CanvasRenderer::~CanvasRenderer() {
    Gl& gl = *gl_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &gl.framebuffer);
    glDeleteRenderbuffers(1, &gl.colour);
    glDeleteBuffers(1, &gl.vertices);
    glDeleteBuffers(1, &gl.indices);
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteProgram(gl.program);
    if (gl.fonts) glDeleteTextures(1, &gl.fonts);
}

void CanvasRenderer::UploadFonts(ImFontAtlas& atlas) {
    Gl& gl = *gl_;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    if (gl.fonts) glDeleteTextures(1, &gl.fonts);
    glGenTextures(1, &gl.fonts);
    glBindTexture(GL_TEXTURE_2D, gl.fonts);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Draw commands that use the atlas carry this id, so it must be set before the next frame is
    // built.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(gl.fonts)));
    // The new atlas may have the old one's name: no tile of the last frame counts.
    forgetNext_ = true;
}

void CanvasRenderer::EnsureTarget(int width, int height) {
    Gl& gl = *gl_;
    if (gl.width == width && gl.height == height) return;
    gl.width = width;
    gl.height = height;
    glBindRenderbuffer(GL_RENDERBUFFER, gl.colour);
    // New storage has undefined contents, so nothing of the old picture can be kept and the next
    // frame is drawn whole.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl.colour);
    forgetNext_ = true;
}

void CanvasRenderer::Render(const ImDrawData& data, int width, int height, bool full) {
    if (width <= 0 || height <= 0) return;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    EnsureTarget(width, height);
    // Read before forgetNext_ is cleared below, or a new atlas or size would not force a whole
    // frame.
    full = full || !damageLimited_ || forgetNext_ || now - lastFull_ >= kFullRedrawSeconds || now < lastFull_;
    if (forgetNext_) damage_.Forget();
    forgetNext_ = false;
    const std::vector<PixelRect>& rects = damage_.Update(data, width, height, full);
    // Judged by the result, not by `full`: damage that covers the whole canvas also restarts the
    // wait for the next full redraw.
    if (rects.size() == 1 && rects.front() == PixelRect{0, 0, width, height}) {
        lastFull_ = now;
        ++stats_.fullFrames;
    }
    ++stats_.frames;

    Gl& gl = *gl_;
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glViewport(0, 0, width, height);
    if (!rects.empty()) {
        glEnable(GL_SCISSOR_TEST);
        const ImVec4 ground = ImGui::ColorConvertU32ToFloat4(draw::theme::Ground);
        glClearColor(ground.x, ground.y, ground.z, 1.0f);
        for (const PixelRect& r : rects) {
            // With a height of 100, a rectangle from y 10 to 30 gives a scissor starting at 70 and
            // 20 high. The clear obeys the scissor, and it must precede drawing, or translucent
            // shapes would blend over their own last frame.
            glScissor(r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
            glClear(GL_COLOR_BUFFER_BIT);
            stats_.pixelsDrawn += r.Area();
        }
        DrawRects(data, rects);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
#ifndef __EMSCRIPTEN__
    // Mesa's software renderer was seen to let the next frame's drawing into
    // the kept buffer overtake this one's, leaving tiles of an older frame in
    // it; waiting for the frame to be done keeps the buffer exact. (It costs
    // a wait, not work; a browser keeps the order itself.)
    glFinish();
#endif
}

void CanvasRenderer::CopyToWindow(const std::vector<PixelRect>& rects) const {
    const Gl& gl = *gl_;
    // A scissor left on would also cut the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gl.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const PixelRect& r : rects) {
        const int y0 = gl.height - r.y1, y1 = gl.height - r.y0;
        // Source and target coordinates are the same, so the window's framebuffer must have the
        // buffer's pixel size.
        glBlitFramebuffer(r.x0, y0, r.x1, y1, r.x0, y0, r.x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasRenderer::CopyWholeToWindow() const { CopyToWindow({PixelRect{0, 0, gl_->width, gl_->height}}); }

// Relies on damage_ having just been updated with the same `data`: bounds and clips are looked up
// by command position.
void CanvasRenderer::DrawRects(const ImDrawData& data, const std::vector<PixelRect>& rects) {
    Gl& gl = *gl_;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that the buffer stays opaque: 0.25 drawn over 1 gives 0.25 + 1
    // * 0.75 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(gl.program);
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // Stored column by column. For a display 800 wide from 0, x = 0 maps to -1 and x = 800 to 2 -
    // 1 = 1; the top edge maps to 1 and the bottom to -1.
    const float projection[16] = {2.0f / (r - l), 0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0,
                                  (r + l) / (l - r), (t + b) / (b - t), 0, 1};
    glUniformMatrix4fv(gl.projection, 1, GL_FALSE, projection);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glActiveTexture(GL_TEXTURE0);
    GLuint bound = 0;
    glBindTexture(GL_TEXTURE_2D, 0);

    const std::vector<PixelRect>& bounds = damage_.CommandBounds();
    const std::vector<PixelRect>& clips = damage_.CommandClips();
    std::size_t command = 0;
    const auto touchesDamage = [&rects](const PixelRect& area) {
        for (const PixelRect& rect : rects)
            if (!area.Intersect(rect).Empty()) return true;
        return false;
    };
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // The position runs on over all lists and is advanced before a list can be skipped: after
        // a list of 3 commands, the next one starts at 3 whether or not the first was drawn.
        const std::size_t first = command;
        command += static_cast<std::size_t>(list.CmdBuffer.Size);
        bool needed = false;
        for (std::size_t i = first; i < command && !needed; ++i) needed = touchesDamage(bounds[i]);
        if (!needed) continue;
        // Indices count from the start of their own list, so each list replaces the contents of
        // both buffers; a list that touches no damage is spared the upload.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (int c = 0; c < list.CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list.CmdBuffer[c];
            const std::size_t i = first + static_cast<std::size_t>(c);
            // Callback commands are passed over, not called.
            if (cmd.UserCallback || bounds[i].Empty()) continue;
            // A command is drawn once for each rectangle it touches. The rectangles must not
            // overlap, or translucent pixels in the shared part would be blended twice.
            for (const PixelRect& rect : rects) {
                if (bounds[i].Intersect(rect).Empty()) continue;
                const PixelRect s = clips[i].Intersect(rect);
                glScissor(s.x0, gl.height - s.y1, s.x1 - s.x0, s.y1 - s.y0);
                if (const GLuint texture = TextureName(cmd.TextureId); texture != bound) {
                    glBindTexture(GL_TEXTURE_2D, texture);
                    bound = texture;
                }
                // The last argument is an offset in bytes into the bound index buffer: with 2-byte
                // indices, an IdxOffset of 6 becomes 12.
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
            }
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Leaves the binding in place, so that a following glReadPixels, such as the one in WriteFramePng,
// reads the kept buffer and not the window.
void CanvasRenderer::BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_->framebuffer); }

}  // namespace ag
