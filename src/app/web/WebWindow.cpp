// The game window of the browser build: the page's canvas through
// Emscripten's GLFW with a WebGL 2 context and Dear ImGui's GLFW and OpenGL
// ES 3 backends. It implements the desktop's GameWindow (app/GameWindow.h),
// so the session runs unchanged: the canvas fills the page, its pixels follow
// the page's size and density, and one finger acts as the mouse.
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/CanvasFrame.h"
#include "app/GameWindow.h"
#include "app/web/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/draw/DrawParts.h"
#include "ui/draw/Fonts.h"
#include "ui/draw/TextureCache.h"
#include "ui/draw/UiAutomation.h"
#include "ui/draw/UiDraw.h"

namespace ag {
namespace {

constexpr const char* kCanvas = "#canvas";

// Input arrives from the browser's event callbacks between frames.
struct PageInput {
    int events = 0;
    bool back = false;
    bool developer = false;
    // The first finger on the canvas, in canvas pixels. A tap that begins
    // and ends between two frames still presses for one frame.
    long touchId = -1;
    bool touchDown = false;
    bool touchPressPending = false;
    ImVec2 touchPos{0, 0};
    // The pointer is the finger's until the mouse moves again.
    bool touchOwnsPointer = false;
    // The frame after the finger lifted has been given: the press ended at
    // the lifting point, and the pointer has left the canvas since.
    bool touchLiftApplied = false;
};
PageInput g_input;

// Input is answered at the next animation frame, whatever the pacer waited for.
void NoteInput() {
    ++g_input.events;
    web::WakeFrameLoop();
}

ImVec2 CanvasPixels(const EmscriptenTouchPoint& t) {
    const double dpr = emscripten_get_device_pixel_ratio();
    return ImVec2(static_cast<float>(t.targetX * dpr), static_cast<float>(t.targetY * dpr));
}

const EmscriptenTouchPoint* FindTouch(const EmscriptenTouchEvent* e, long id, bool changedOnly) {
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].identifier == id && (!changedOnly || e->touches[i].isChanged)) return &e->touches[i];
    return nullptr;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    NoteInput();
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (g_input.touchId < 0) {
            for (int i = 0; i < e->numTouches; ++i) {
                if (!e->touches[i].isChanged) continue;
                g_input.touchId = e->touches[i].identifier;
                g_input.touchPos = CanvasPixels(e->touches[i]);
                g_input.touchDown = true;
                g_input.touchPressPending = true;
                g_input.touchOwnsPointer = true;
                break;
            }
        }
    } else if (g_input.touchId >= 0) {
        if (const EmscriptenTouchPoint* t = FindTouch(e, g_input.touchId, type != EMSCRIPTEN_EVENT_TOUCHMOVE)) {
            g_input.touchPos = CanvasPixels(*t);
            if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                g_input.touchDown = false;
                g_input.touchId = -1;
            }
        }
    }
    // Consumed: the page neither scrolls nor zooms, and no mouse events are
    // made up from the touch.
    return EM_TRUE;
}

EM_BOOL OnMouse(int, const EmscriptenMouseEvent*, void*) {
    NoteInput();
    g_input.touchOwnsPointer = false;
    return EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent*, void*) {
    NoteInput();
    return EM_FALSE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    NoteInput();
    if (e->repeat) return EM_FALSE;
    if (std::strcmp(e->key, "Escape") == 0) g_input.back = true;
    if (std::strcmp(e->key, "F12") == 0) {
        g_input.developer = true;
        return EM_TRUE;
    }
    return EM_FALSE;
}

EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent*, void*) {
    NoteInput();
    return EM_FALSE;
}

// A turned phone or a resized window: the next frame is drawn at the new size.
EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    NoteInput();
    return EM_FALSE;
}

// The canvas's backing store follows its size on the page times the screen's
// density; GLFW's window is the backing store.
EM_JS(void, set_canvas_pixels, (int width, int height), {
    Browser.setCanvasSize(width, height);
    if (GLFW.active) {
        GLFW.active.width = width;
        GLFW.active.height = height;
    }
});

// The canvas's WebGL 2 context, made before GLFW asks for one (which then
// gets this one): opaque, without the depth and stencil buffers the game
// never uses, and keeping its drawing buffer after each frame is shown, so
// a frame need only copy what changed.
EM_JS(void, keep_drawing_buffer, (), {
    Module.canvas.getContext("webgl2", {alpha: false, depth: false, stencil: false, antialias: false,
                                        preserveDrawingBuffer: true});
});

EM_JS(int, page_hidden, (), { return document.hidden ? 1 : 0; });

// The phone's back gesture (and the browser's back button) is the back key,
// as Escape: one history entry of the game's own stays on top of the page's;
// going back from it presses back and puts the entry there again.
EM_JS(void, catch_back_gesture, (), {
    if (!(history.state && history.state.ashgrove)) history.pushState({ashgrove: true}, "");
    Module.ashgroveBack = () => {
        history.pushState({ashgrove: true}, "");
        Module._ashgrove_web_back();
    };
    window.addEventListener("popstate", Module.ashgroveBack);
});

EM_JS(void, release_back_gesture, (), {
    if (Module.ashgroveBack) window.removeEventListener("popstate", Module.ashgroveBack);
    Module.ashgroveBack = null;
});

// The canvas's size on the page, measured again only after it changed
// (a ResizeObserver tells) or the screen's density did: measuring asks the
// page for its layout, which a frame need not pay for.
EM_JS(int, canvas_size_changed, (), {
    const canvas = Module.canvas;
    if (!canvas.ashgroveSize) {
        canvas.ashgroveSize = {changed: true, density: 0};
        if (typeof ResizeObserver === "function")
            new ResizeObserver(() => {
                canvas.ashgroveSize.changed = true;
                if (Module.ashgroveLoop) Module.ashgroveLoop.wake();
            }).observe(canvas);
    }
    const size = canvas.ashgroveSize;
    const changed = size.changed || size.density !== devicePixelRatio || typeof ResizeObserver !== "function";
    size.changed = false;
    size.density = devicePixelRatio;
    return changed ? 1 : 0;
});

void FollowPageSize(GLFWwindow* window) {
    if (!canvas_size_changed()) return;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double dpr = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(std::lround(cssW * dpr)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * dpr)));
    int cw = 0, ch = 0;
    glfwGetWindowSize(window, &cw, &ch);
    if (cw != w || ch != h) set_canvas_pixels(w, h);
}

void ApplyTouch(ImGuiIO& io) {
    if (!g_input.touchOwnsPointer) return;
    if (g_input.touchPressPending || g_input.touchDown) {
        io.MousePos = g_input.touchPos;
        io.MouseDown[0] = true;
        g_input.touchPressPending = false;
        g_input.touchLiftApplied = false;
        return;
    }
    io.MouseDown[0] = false;
    if (!g_input.touchLiftApplied) {
        // One frame up at the lifting point (a tap clicks what it pressed),
        // and one more frame is drawn after it.
        io.MousePos = g_input.touchPos;
        g_input.touchLiftApplied = true;
        NoteInput();
        return;
    }
    // A lifted finger points at nothing: no widget stays highlighted where it was.
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ashgrove_web_back() {
    NoteInput();
    g_input.back = true;
}

bool GameWindow::Open(bool offscreen) {
    if (window_) return true;
    offscreen_ = offscreen;
    if (!glfwInit()) {
        std::fprintf(stderr, "ashgrove: cannot open the window: GLFW did not start\n");
        return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    keep_drawing_buffer();
    window_ = glfwCreateWindow(kDefaultWidth, kDefaultHeight, "Ashgrove", nullptr, nullptr);
    if (!window_) {
        std::fprintf(stderr, "ashgrove: cannot open the window: no WebGL 2 context\n");
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(window_);
    FollowPageSize(window_);
    vsync_ = true;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The page's GLFW cannot change the pointer's shape; the backend's
    // setting of it at every frame only released a pointer lock never taken.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui_ImplGlfw_InitForOpenGL(window_, true);
    renderer_ = std::make_unique<CanvasRenderer>();

    emscripten_set_touchstart_callback(kCanvas, nullptr, true, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, true, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, true, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, true, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, true, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, true, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, true, OnMouse);
    emscripten_set_wheel_callback(kCanvas, nullptr, true, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, OnKeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, OnKeyUp);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, OnResize);
    catch_back_gesture();

    minimized_ = hidden_ = focusLost_ = paused_ = false;
    fonts_ = CanvasFonts{};
    // The page publishes the widgets' places for its test driver.
    draw::UiAutomation::Instance().Reset();
    draw::UiAutomation::Instance().SetActive(true);
    PlatformLog::Info("Window: opened in the page " + std::to_string(PixelWidth()) + "x" +
                      std::to_string(PixelHeight()) + " pixels, " +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void GameWindow::Close() {
    if (!window_) return;
    emscripten_html5_remove_all_event_listeners();
    release_back_gesture();
    draw::TextureCache::Instance().Clear();
    renderer_.reset();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    draw::fonts::Forget();
    glfwDestroyWindow(window_);
    window_ = nullptr;
    glfwTerminate();
}

WindowNotices GameWindow::PollEvents() {
    WindowNotices notices;
    if (!window_) return notices;
    static int seen = 0;
    notices.input = g_input.events != seen;
    seen = g_input.events;
    notices.back = g_input.back;
    notices.developer = g_input.developer;
    g_input.back = g_input.developer = false;
    // The page's visibility is the pause; the page's main loop passes it on
    // as it changes, since a hidden page gets no frames to poll in.
    return notices;
}

void GameWindow::PressEscape() { g_input.back = true; }

bool GameWindow::IsMinimized() const { return page_hidden() != 0; }

// The browser calls the frame; there is nothing to wait for.
bool GameWindow::WaitForEvent(int) { return true; }

int GameWindow::PixelWidth() const {
    int w = 0, h = 0;
    if (window_) glfwGetFramebufferSize(window_, &w, &h);
    return w;
}

int GameWindow::PixelHeight() const {
    int w = 0, h = 0;
    if (window_) glfwGetFramebufferSize(window_, &w, &h);
    return h;
}

void GameWindow::UpdateLayoutAndFonts() {
    FollowPageSize(window_);
    // ImGui's units are the canvas's pixels, the device pixel ratio of them
    // to a CSS pixel: the layout scale already holds the screen's density.
    const auto unitsPerPoint = static_cast<float>(emscripten_get_device_pixel_ratio());
    UpdateCanvasLayoutAndFonts(static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight()), unitsPerPoint, 1.0f,
                               textScale_, fonts_, *renderer_);
}

bool GameWindow::DrawFrame(GameObject* canvas, const std::optional<std::string>& screenshotPath) {
    return DrawFrame([canvas] {
        if (canvas) draw::DrawCanvas(*canvas);
    }, screenshotPath);
}

bool GameWindow::DrawFrame(const std::function<void()>& content, const std::optional<std::string>& screenshotPath) {
    if (!window_) return false;
    UpdateLayoutAndFonts();
    ImGui_ImplGlfw_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Two frames within the timer's resolution would give ImGui no time step.
    if (io.DeltaTime <= 0.0f) io.DeltaTime = 1.0f / 1000.0f;
    ApplyTouch(io);
    draw::UiAutomation& automation = draw::UiAutomation::Instance();
    automation.ApplyInput(io);
    BuildCanvasFrame(content);
    // A picture is taken of a frame drawn whole.
    const bool whole = screenshotPath || automation.HasScreenshotRequest();
    RenderCanvasFrame(*renderer_, PixelWidth(), PixelHeight(), whole);
    // The canvas keeps its drawing buffer between frames: only what changed
    // is copied (a new size has damaged the whole frame).
    renderer_->CopyToWindow(renderer_->Damage());
    automation.EndFrame();

    bool written = true;
    if (screenshotPath) written = WriteScreenshot(*screenshotPath) && written;
    if (auto requested = automation.TakeScreenshotRequest()) written = WriteScreenshot(*requested) && written;
    // The browser shows the frame when the animation frame returns.
    return written;
}

bool GameWindow::WriteScreenshot(const std::string& path) {
    renderer_->BindForReading();
    return WriteFramePng(PixelWidth(), PixelHeight(), path);
}

}  // namespace ag
