#pragma once
// One run of the game that can be stepped frame by frame: Boot prepares the
// data folder, the log, the store and (unless headless) the window, and
// starts the title step; Frame polls the window, ticks the frame clock and
// draws; Shutdown ends the run in order (a final screenshot when asked for,
// the quit notice, the views, then the root: the document is saved).
// RunGame is the loop over it; tests step a session in-process.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameGap.h"
#include "app/FramePacer.h"
#include "app/Platform.h"
#include "core/AppMessages.h"
#include "core/SceneTitle.h"
#include "platform/DateTime.h"
#include "platform/Disposable.h"

namespace ag {

class DataFolderLock;
class DataLoadSteps;
class GameWindow;
class IAudioBackend;

class GameSession {
public:
    // A session on this program's platform, or on the parts given.
    GameSession();
    explicit GameSession(PlatformParts platform);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the run cannot start; ExitCode() then tells the status.
    bool Boot(const CommandLine& options);
    // The same start in pieces: BeginBoot, then BootStep until it returns
    // Done or Failed. Each piece is short (the folder, the store, the log
    // and settings, the window, its fonts, the sound, one piece of the
    // design data, the title), so a caller that must not block for long
    // (the page) runs one a task.
    enum class BootStatus { More, Done, Failed };
    void BeginBoot(const CommandLine& options);
    BootStatus BootStep();
    // One frame. False when the run should end: a quit request (window
    // closed, SIGINT/SIGTERM, RequestQuit), --quit-after reached, a
    // failed boot or an exception escaping the frame (exit status 1; the
    // exception is logged and Shutdown still saves). With `draw` false the frame ticks but
    // nothing is drawn (tests step through long waits faster).
    bool Frame(bool draw = true);
    // Seconds from now until the pacer wants the next frame drawn (0: at
    // once), as the last frame left the demand; input comes before that.
    // A window that is called back for frames (the page) need not run the
    // frames between.
    double SecondsUntilNextDraw() const;
    // Ends the run (once); safe to call after a failed Boot. A run ended
    // while in the background comes back first, so the catch-up is saved.
    void Shutdown();
    int ExitCode() const { return exitCode_; }

    void RequestQuit() { quitRequested_ = true; }
    // Frame time since Boot.
    double FrameTime() const;
    bool Paused() const { return paused_; }
    long long DrawnFrames() const { return drawnFrames_; }
    // An offscreen run that from now on paces its frames by the clock, as a
    // window does, instead of stepping them (the pacing's benchmarks).
    void SetRealTime(bool realTime) {
        realTime_ = realTime;
        frameClockValid_ = false;
    }
    // The window, or null in a headless run.
    GameWindow* Window() { return window_.get(); }
    // Draws the next frame (as Frame does) and writes it to `path`.
    bool SaveScreenshot(const std::string& path);

    // The application went to the background (true) or came back (false):
    // raises the notices the focus watcher listens to, in the order of a
    // phone's operating system. Frames do not tick while paused.
    void SetPaused(bool paused);

    // A frame gap (a suspended machine): a pause at the last frame's game
    // time followed at once by a return, so the catch-up covers the gap.
    void ReturnAfterGap(double seconds);

private:
    // The pieces of the start; false when the run cannot start.
    bool BootFolder();
    bool BootStore();
    // The log file, the player's settings and statistics.
    void BootPlayerFiles();
    bool BootWindow();
    void BootTitle();
    // Frame without the guard against exceptions.
    bool Step(bool draw);
    // The part of Shutdown that runs game code: quit notice, views, root (the save).
    void Teardown();
    // Prints the line (and shows it in a dialog where a window would have
    // opened), sets exit status 1; returns false for Boot to return.
    bool FailStart(const std::string& line);
    float MeasuredFrameSeconds();
    void HandleFrameGap();
    void DrawIfVisible();
    // What the picture asks of the pacer at `now`, input aside.
    FrameDemand CurrentDemand(double now) const;
    // The pacer's clock: frame time in stepped runs, wall time otherwise.
    double PacerNow() const;
    // Draws the canvas, or the title's logo before it exists; false only when
    // the screenshot asked for cannot be written.
    bool DrawPicture(const std::optional<std::string>& screenshotPath = std::nullopt);
    // Replaces the live document with an imported or restored one
    // (confirmed in the settings popup) and starts the lobby again on it.
    void ReplaceLiveDocument(const std::string& text, const std::string& reason);

    // Backups of the live document every 10 minutes of play.
    Subscription backupTimer_;
    Subscription replaceRequests_;
    std::optional<DocumentReplaceRequested> replaceRequest_;

    PlatformParts platform_;
    CommandLine options_;
    std::unique_ptr<DataFolderLock> folderLock_;
    std::unique_ptr<GameWindow> window_;
    // The sound device of a window run (null: headless, or no device).
    std::shared_ptr<IAudioBackend> audio_;
    SceneTitle title_;
    // The start's next piece, and its load of the design data.
    int bootPiece_ = 0;
    // The store's notice for the log, once the log file is open.
    std::string storeNotice_;
    std::unique_ptr<DataLoadSteps> dataLoad_;
    FrameGapDetector gaps_;
    FramePacer pacer_;
    // Frames drawn since Boot (the pacing's benchmarks read it).
    long long drawnFrames_ = 0;
    // When the last drawn frame's picture changes by itself (the pacer's clock).
    double nextChangeAt_ = 0;
    // A paused window draws the frame after one with input too.
    bool settleFrameDue_ = false;
    bool realTime_ = false;
    double bootFrameTime_ = 0;
    double lastFrameClock_ = 0;
    bool frameClockValid_ = false;
    std::optional<double> pendingGap_;
    DateTime lastFrameGameTime_;
    bool booted_ = false;
    bool storeOpen_ = false;
    bool shutDown_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace ag
