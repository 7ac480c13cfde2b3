#include "app/GameWindow.h"

#include <GL/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CanvasFrame.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/draw/DrawParts.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/TextureCache.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"

#if defined(__SANITIZE_ADDRESS__)
// Mesa's drivers keep a few allocations until the process ends and are
// unloaded before the leak check runs, which would then report them without
// a name. Kept loaded, they are named and these lines leave them out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libglapi.so\nleak:libgallium\n";
}
#endif

namespace ag {
namespace {

void KeepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    for (const char* lib : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
#endif
}

extern "C" {
// From libGL's GLX, declared here without the X headers and their macros.
void* glXGetCurrentDisplay();
unsigned long glXGetCurrentDrawable();
const char* glXQueryExtensionsString(void* display, int screen);
}

// A frame is shown in part only with a software renderer on X11, where
// every shown pixel is copied by the CPU and a frame that changed in a few
// places is best shown in those (Mesa's GLX_MESA_copy_sub_buffer). A GPU
// shows a whole frame for next to nothing, in step with the display.
void (*FindCopySubBuffer(bool offscreen))(void*, unsigned long, int, int, int, int) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (offscreen || !driver || std::strcmp(driver, "x11") != 0) return nullptr;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || (!std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe"))) return nullptr;
    void* display = glXGetCurrentDisplay();
    const char* extensions = display ? glXQueryExtensionsString(display, 0) : nullptr;
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

SDL_Window* CreateWindow(int width, int height, bool coreProfile) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    if (coreProfile) SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow("Ashgrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// Dear ImGui's SDL backend reads the pointer from SDL's global mouse state,
// which under X11 was seen to stay where a press first moved for as long as
// the press holds the pointer captured (so a drag never scrolled). SDL's own
// mouse state, kept from its events, follows the pointer over the window and
// through the capture; it is taken while the window has the mouse.
void TakePointerFromEvents(SDL_Window* window, ImGuiIO& io) {
    if (SDL_GetMouseFocus() != window || !ImGui::IsMousePosValid(&io.MousePos)) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

bool GameWindow::Open(bool offscreen) {
    if (window_) return true;
    offscreen_ = offscreen;
    // The offscreen driver draws with OpenGL through EGL and needs no display.
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's software renderer starts a thread per core for a 540 x 960 canvas;
    // two are plenty, unless the user chose otherwise.
    setenv("LP_NUM_THREADS", "2", 0);
    KeepGraphicsDriversLoaded();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "ashgrove: cannot open the window: %s\n", SDL_GetError());
        return false;
    }

    // A portrait window; on a screen too low for it, the same shape smaller.
    int width = kDefaultWidth, height = kDefaultHeight;
    SDL_Rect usable;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < height + 60) {
        height = std::max(480, usable.h - 60);
        width = height * kDefaultWidth / kDefaultHeight;
    }
    window_ = CreateWindow(width, height, true);
    if (window_) glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        // Some drivers give no core profile; a compatibility 3.3 context works as well.
        if (window_) SDL_DestroyWindow(window_);
        window_ = CreateWindow(width, height, false);
        if (window_) glContext_ = SDL_GL_CreateContext(window_);
    }
    if (!window_ || !glContext_) {
        std::fprintf(stderr, "ashgrove: cannot open the window: %s\n", SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        return false;
    }
    SDL_GL_MakeCurrent(window_, glContext_);
    SDL_SetWindowMinimumSize(window_, kDefaultWidth / 2, kDefaultHeight / 2);
    // Offscreen frames are stepped as fast as they draw; a window waits for
    // the display when it can.
    vsync_ = !offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);

    copySubBuffer_ = FindCopySubBuffer(offscreen);
    presentWhole_ = true;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window_, glContext_);
    renderer_ = std::make_unique<CanvasRenderer>();
    minimized_ = hidden_ = focusLost_ = paused_ = false;
    fonts_ = CanvasFonts{};
    // Offscreen runs are driven by tests and scripts; a player's window
    // records nothing unless a script switches the automation on.
    draw::UiAutomation::Instance().Reset();
    draw::UiAutomation::Instance().SetActive(offscreen);
    PlatformLog::Info(std::string("Window: opened ") + (offscreen ? "offscreen " : "") + std::to_string(PixelWidth()) +
                      "x" + std::to_string(PixelHeight()) + " pixels, OpenGL " +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void GameWindow::Close() {
    if (!window_) return;
    draw::TextureCache::Instance().Clear();
    renderer_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    draw::fonts::Forget();
    SDL_GL_DeleteContext(glContext_);
    SDL_DestroyWindow(window_);
    glContext_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

WindowNotices GameWindow::PollEvents() {
    WindowNotices notices;
    if (!window_) return notices;
    const Uint32 id = SDL_GetWindowID(window_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        notices.input = true;
        FollowTouch(e);
        if (e.type == SDL_QUIT) notices.quit = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            notices.back = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12) notices.developer = true;
        if (e.type != SDL_WINDOWEVENT || e.window.windowID != id) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: notices.quit = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
            case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
            case SDL_WINDOWEVENT_EXPOSED: presentWhole_ = true; break;
            // An offscreen window never holds the focus; only a real one counts.
            case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = !offscreen_; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
            default: break;
        }
    }
    const bool paused = InBackground(minimized_, hidden_, focusLost_, pauseOnFocusLoss_);
    if (paused != paused_) {
        paused_ = paused;
        notices.paused = paused;
    }
    return notices;
}

void GameWindow::FollowTouch(const SDL_Event& e) {
    // Only a screen's own fingers point at where they touch; a touchpad's
    // move a pointer that stays where it is shown.
    if ((e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) &&
        SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    switch (e.type) {
        case SDL_FINGERDOWN: touch_.FingerDown(); break;
        case SDL_FINGERUP: {
            // A finger's place is a share of the window's size.
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            touch_.FingerUp(ImVec2(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                touch_.MouseMoved(ImVec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID)
                touch_.MouseMoved(ImVec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        default: break;
    }
}

void GameWindow::PressEscape() {
    if (!window_) return;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = 0;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
    }
}

bool GameWindow::IsMinimized() const {
    return minimized_ || hidden_ || (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED));
}

bool GameWindow::WaitForEvent(int ms) {
    // The offscreen driver has no way to wait for events, and SDL would poll
    // every millisecond; nothing arrives there but the automation's input.
    if (offscreen_) {
        SDL_Delay(static_cast<Uint32>(std::max(ms, 0)));
        return false;
    }
    return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

int GameWindow::PixelWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GameWindow::PixelHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GameWindow::UpdateLayoutAndFonts() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Fonts are rasterized at screen pixels: a high-DPI screen has more of them per unit.
    const float density = w > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(w) : 1.0f;
    // ImGui's units are the window's points.
    UpdateCanvasLayoutAndFonts(static_cast<float>(w), static_cast<float>(h), 1.0f, density, textScale_, fonts_,
                               *renderer_);
}

bool GameWindow::DrawFrame(GameObject* canvas, const std::optional<std::string>& screenshotPath) {
    return DrawFrame([canvas] {
        if (canvas) draw::DrawCanvas(*canvas);
    }, screenshotPath);
}

bool GameWindow::DrawFrame(const std::function<void()>& content, const std::optional<std::string>& screenshotPath) {
    if (!window_) return false;
    UpdateLayoutAndFonts();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    TakePointerFromEvents(window_, io);
    touch_.Apply(io);
    draw::UiAutomation& automation = draw::UiAutomation::Instance();
    automation.ApplyInput(io);
    BuildCanvasFrame(content);
    // A picture is taken of a frame drawn whole.
    const bool whole = screenshotPath || automation.HasScreenshotRequest();
    RenderCanvasFrame(*renderer_, PixelWidth(), PixelHeight(), whole);
    automation.EndFrame();

    bool written = true;
    if (screenshotPath) written = WriteScreenshot(*screenshotPath) && written;
    if (auto requested = automation.TakeScreenshotRequest()) written = WriteScreenshot(*requested) && written;
    Present(whole);
    return written;
}

void GameWindow::Present(bool whole) {
    // Nobody sees an offscreen window: its pictures are read from the kept frame.
    if (offscreen_) return;
    const std::vector<PixelRect>& damage = renderer_->Damage();
    const int height = PixelHeight();
    // A frame that changed nothing leaves the window showing the last one.
    if (damage.empty() && !whole && !presentWhole_) return;
    whole = whole || presentWhole_ || !copySubBuffer_ ||
            (damage.size() == 1 && damage.front() == PixelRect{0, 0, PixelWidth(), height});
    if (!whole) {
        renderer_->CopyToWindow(damage);
        void* display = glXGetCurrentDisplay();
        const unsigned long drawable = glXGetCurrentDrawable();
        for (const PixelRect& r : damage) copySubBuffer_(display, drawable, r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
        return;
    }
    renderer_->CopyWholeToWindow();
    SDL_GL_SwapWindow(window_);
    presentWhole_ = false;
}

bool GameWindow::WriteScreenshot(const std::string& path) {
    renderer_->BindForReading();
    return WriteFramePng(PixelWidth(), PixelHeight(), path);
}

}  // namespace ag
