#pragma once
// The game window: SDL2 with an OpenGL 3 context and Dear ImGui. It draws the
// canvas once per frame, scales it with the window, turns SDL's window
// events into pause, return and quit notices for the session, and can write
// the drawn frame as a PNG. The browser build implements the same class with
// GLFW and WebGL 2 (app/web/WebWindow.cpp).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CanvasFrame.h"
#include "app/CanvasRenderer.h"
#ifndef __EMSCRIPTEN__
#include "app/TouchPointer.h"
#endif

struct SDL_Window;
union SDL_Event;
struct GLFWwindow;

namespace ag {

class GameObject;

// What happened to the window since the last poll.
struct WindowNotices {
    bool quit = false;
    // The back key (Escape, or a device's back button) was pressed.
    bool back = false;
    // F12 was pressed: the developer panel opens or closes.
    bool developer = false;
    // Any input or window event arrived: the picture is to be drawn soon.
    bool input = false;
    // Set when the window went to the background (minimized, hidden, focus
    // lost) or came back; empty when nothing changed.
    std::optional<bool> paused;
};

class GameWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    GameWindow() = default;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow() { Close(); }

    // Opens the window (offscreen: SDL's offscreen driver, OpenGL through
    // EGL, no vsync). On failure prints one line and returns false.
    bool Open(bool offscreen);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    WindowNotices PollEvents();
    // Queues a press and release of Escape, as the keyboard would, for the
    // next PollEvents (scripted play).
    void PressEscape();
    // Minimized or hidden: nothing to draw.
    bool IsMinimized() const;
    // Whether losing the focus (still visible) counts as going to the
    // background; a desktop player may keep the game running beside other work.
    void SetPauseOnFocusLoss(bool pause) { pauseOnFocusLoss_ = pause; }
    // Whether a window in this state counts as in the background: minimized
    // or hidden always; without the focus only when that is asked for.
    static bool InBackground(bool minimized, bool hidden, bool focusLost, bool pauseOnFocusLoss) {
        return minimized || hidden || (focusLost && pauseOnFocusLoss);
    }
    // Text drawn at this share of its normal size (the player's text size).
    void SetTextScale(float scale) { textScale_ = scale; }
    // Waits up to `ms` for the next event (used while nothing is drawn).
    bool WaitForEvent(int ms);
    // Whether swapping waits for the display (else the loop caps the rate).
    bool HasVsync() const { return vsync_; }

    // Draws one frame of the canvas (or the bare ground without one). When
    // `screenshotPath` is given, the frame is also written there as PNG.
    // Returns false only when a requested screenshot could not be written.
    bool DrawFrame(GameObject* canvas, const std::optional<std::string>& screenshotPath = std::nullopt);
    // The same with any content drawn into the canvas window.
    bool DrawFrame(const std::function<void()>& content,
                   const std::optional<std::string>& screenshotPath = std::nullopt);

    // Lays the canvas out for the window's size and builds the fonts for it,
    // as the next frame would (a start does it in a piece of its own).
    void PrepareLayoutAndFonts() { UpdateLayoutAndFonts(); }

    // The size of the drawable in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    // The renderer of the open window's frames (null while closed).
    CanvasRenderer* Renderer() { return renderer_.get(); }

private:
    void UpdateLayoutAndFonts();
    bool WriteScreenshot(const std::string& path);
    // Shows the rendered frame: its damage only where the window can, else whole.
    void Present(bool whole);
#ifndef __EMSCRIPTEN__
    // Follows a touchscreen's fingers and the mouse for the pointer's owner.
    void FollowTouch(const SDL_Event& e);
#endif

#ifdef __EMSCRIPTEN__
    GLFWwindow* window_ = nullptr;
#else
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    // Copies a rectangle of the back buffer to the window (null: unavailable).
    void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    // The window's pixels were lost (uncovered) or never shown: the next frame is shown whole.
    bool presentWhole_ = true;
    TouchPointer touch_;
#endif
    bool offscreen_ = false;
    bool vsync_ = false;
    bool minimized_ = false;
    bool hidden_ = false;
    bool focusLost_ = false;
    bool pauseOnFocusLoss_ = false;
    float textScale_ = 1.0f;
    bool paused_ = false;
    CanvasFonts fonts_;
    std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace ag
