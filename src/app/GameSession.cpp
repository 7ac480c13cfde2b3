#include "app/GameSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/DataFolderLock.h"
#include "app/GameRun.h"
#include "app/GameWindow.h"
#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/persistence/GameSettings.h"
#include "core/persistence/GameStatistics.h"
#include "core/persistence/SaveBackups.h"
#include "core/persistence/SaveStatus.h"
#include "core/persistence/UserDataManager.h"
#include "data/DataLoad.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FrameScheduler.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/MessageBroker.h"
#include "platform/Random.h"
#include "ui/Composition.h"
#include "platform/Tween.h"
#include "tasks/TaskManager.h"
#include "ui/draw/DeveloperPanel.h"
#include "ui/draw/TitleDraw.h"
#include "ui/draw/PixelMotion.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/screens/BottomUIView.h"
#include "ui/views/settings/UIViewSettings.h"
#include "core/AppMessages.h"
#include "ui/draw/UiAutomation.h"
#include "util/GameUtils.h"

namespace ag {
namespace {

std::atomic<bool> g_stopRequested{false};

void RequestStop(int) { g_stopRequested = true; }

// The failure line, or empty when the folder exists.
std::string PrepareDataDir(const std::string& dir) {
    if (dir.empty()) return "ashgrove: no data folder was given";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        return "ashgrove: cannot create the data folder " + dir + ": " +
               (ec ? ec.message() : std::string("it is not a folder"));
    return {};
}

std::string StoreFailureLine(const std::string& path, const KeyValueStoreError& e) {
    return "ashgrove: cannot open the store " + path + ": " + DescribeStoreFault(e.Fault()) +
           "; the file was left as it is (" + e.what() + ")";
}

// Opens the player's store; returns the failure line, or empty. Only a
// damaged file (not a database, or failing its integrity check) is moved
// aside, never deleted, with its write-ahead log, and a new store is
// started: the game stays playable and nothing of the old file is lost.
// Every other failure (another program holding the file past the wait, a
// read-only file or folder, a full disk) ends the start and leaves the file
// as it was, so a player is never started over by mistake. `notice` gets
// the line for the log about a file moved aside.
std::string OpenStore(const PlatformParts& platform, const std::string& path, std::string* notice) {
    std::string aside;
    try {
        UserDataManager::SetStore(platform.store(path));
        return {};
    } catch (const KeyValueStoreError& e) {
        if (e.Fault() != StoreFault::Damaged) return StoreFailureLine(path, e);
        aside = path + ".unreadable." + std::to_string(std::time(nullptr));
        std::error_code ec;
        // The log and its index belong to the damaged file; a new store
        // must not find them.
        for (const char* suffix : {"-wal", "-shm", ""}) {
            const std::string from = path + suffix;
            if (!std::filesystem::exists(from, ec)) continue;
            std::filesystem::rename(from, aside + suffix, ec);
            if (ec)
                return "ashgrove: the store " + path + " is damaged and cannot be moved aside to " + aside + suffix +
                       ": " + ec.message();
        }
        *notice = "The store " + path + " could not be opened (" + e.what() + "); it was kept as " + aside +
                  " and a new store was started";
    }
    try {
        UserDataManager::SetStore(platform.store(path));
        // The player is told where the old game went once the lobby shows.
        if (!platform.tellsOfStoreKeptAside) UserDataManager::NoteKeptAside({true, aside});
        return {};
    } catch (const KeyValueStoreError& e) {
        return StoreFailureLine(path, e);
    }
}

// Frames in a window without vsync are capped at this rate.
constexpr double kWindowFrameSeconds = 1.0 / 60.0;

}  // namespace

GameSession::GameSession() : GameSession(NativePlatform()) {}

GameSession::GameSession(PlatformParts platform) : platform_(std::move(platform)) {}

GameSession::~GameSession() { Shutdown(); }

bool GameSession::FailStart(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // A player who started the window sees no terminal: the same words in a dialog.
    if (!options_.headless && !options_.offscreen) platform_.failureDialog(line);
    exitCode_ = 1;
    return false;
}

bool GameSession::Boot(const CommandLine& options) {
    BeginBoot(options);
    BootStatus status;
    while ((status = BootStep()) == BootStatus::More) {
    }
    return status == BootStatus::Done;
}

void GameSession::BeginBoot(const CommandLine& options) {
    options_ = options;
    booted_ = true;
    bootPiece_ = 0;
    dataLoad_ = std::make_unique<DataLoadSteps>();
}

GameSession::BootStatus GameSession::BootStep() {
    if (exitCode_ != 0) return BootStatus::Failed;
    bool ok = true;
    switch (bootPiece_) {
        case 0: ok = BootFolder(); break;
        case 1: ok = BootStore(); break;
        case 2: BootPlayerFiles(); break;
        case 3: ok = BootWindow(); break;
        case 4:
            // The fonts at the player's text size, before the first frame draws.
            if (window_) {
                window_->SetTextScale(static_cast<float>(GameSettings::Current().textSize) / 100.0f);
                window_->PrepareLayoutAndFonts();
            }
            break;
        case 5:
            // Sound comes with the window; without a device the game plays silently.
            if (window_) {
                audio_ = platform_.audio();
                SoundManager::SetBackend(audio_);
            }
            break;
        case 6:
            // One piece of the design data a step; the title reads what it found.
            if (dataLoad_->Step()) return BootStatus::More;
            break;
        default:
            BootTitle();
            return BootStatus::Done;
    }
    if (!ok) return BootStatus::Failed;
    ++bootPiece_;
    return BootStatus::More;
}

bool GameSession::BootFolder() {
    if (std::string failure = PrepareDataDir(options_.dataDir); !failure.empty()) return FailStart(failure);
    const std::string& dir = options_.dataDir;
    // The folder is this run's before anything in it is opened or written.
    folderLock_ = std::make_unique<DataFolderLock>();
    std::string lockFailure;
    switch (folderLock_->Acquire(dir + "/prefs.sqlite3.lock", &lockFailure)) {
        case DataFolderLock::Result::Acquired:
            break;
        case DataFolderLock::Result::HeldElsewhere:
            return FailStart("ashgrove: the data folder " + dir + " is in use by another running game");
        case DataFolderLock::Result::Failed:
            return FailStart("ashgrove: " + lockFailure);
    }
    PlatformLog::SetVerbose(options_.verbose);
    if (options_.seed) RandomSource::Seed(*options_.seed);
    // The game clock reads the system time once; do it at launch.
    Clock::Now();
    return true;
}

bool GameSession::BootStore() {
    // A notice of a store kept aside is logged once the log file is open
    // (the next piece), so the file keeps it too.
    if (std::string failure = OpenStore(platform_, options_.dataDir + "/prefs.sqlite3", &storeNotice_); !failure.empty())
        return FailStart(failure);
    storeOpen_ = true;
    return true;
}

void GameSession::BootPlayerFiles() {
    const std::string& dir = options_.dataDir;
    // One file per run; the last five runs are kept.
    if (!PlatformLog::OpenRunFile(dir + "/ashgrove.log", 5))
        std::fprintf(stderr, "ashgrove: cannot open %s/ashgrove.log; logging to standard error only\n", dir.c_str());
    if (!storeNotice_.empty()) PlatformLog::Error(std::exchange(storeNotice_, {}));
    // The player's settings (text size, count style, background, motion).
    GameSettings::Load(*UserDataManager::Store());
    UIViewSettings::SetExportFolder(dir);
    // The player's statistics count from here on.
    GameStatistics::Start(UserDataManager::Store());

    g_stopRequested = false;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
}

bool GameSession::BootWindow() {
    if (options_.headless) return true;
    window_ = platform_.window();
    if (!window_->Open(options_.offscreen)) {
        window_.reset();
        exitCode_ = 1;
        return false;
    }
    return true;
}

void GameSession::BootTitle() {
    gaps_ = FrameGapDetector(static_cast<float>(kWindowFrameSeconds));
    bootFrameTime_ = FrameScheduler::Instance().FrameTime();
    RegisterLobbyScene();
    draw::DeveloperPanel::SetOpen(options_.developer);
    // The design data was loaded in the steps before; the title goes on
    // with what that load found.
    std::optional<std::string> dataProblem = dataLoad_->Problem();
    dataLoad_.reset();
    title_.Start({}, [dataProblem] { return dataProblem; });
    // A replacement the player confirmed waits for the next frame: the
    // lobby it replaces is still drawing this one.
    replaceRequests_ = MessageBroker::Default().Receive<DocumentReplaceRequested>().Subscribe(
        [this](const DocumentReplaceRequested& request) { replaceRequest_ = request; });
    // Frames tick only while playing, so this counts time played.
    backupTimer_ = FrameScheduler::Instance().Interval(SaveBackups::IntervalSeconds).Subscribe([](const int64_t&) {
        SaveBackups::KeepLive("periodic");
    });
}

double GameSession::FrameTime() const { return FrameScheduler::Instance().FrameTime() - bootFrameTime_; }

bool GameSession::Frame(bool draw) {
    // An exception that escapes a frame ends the run as a failure, but in
    // order: it is logged, and the shutdown that follows saves the document.
    try {
        return Step(draw);
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Frame: the run ends on an uncaught exception: ") + e.what());
    } catch (...) {
        PlatformLog::Error("Frame: the run ends on an uncaught exception of an unknown type");
    }
    exitCode_ = 1;
    return false;
}

bool GameSession::Step(bool draw) {
    if (!booted_ || shutDown_ || exitCode_ != 0) return false;
    // A failed boot (invalid design data above all) is fatal, also when the
    // run would end now anyway: it never reports success.
    if (title_.Failure()) {
        std::fprintf(stderr, "%s\n", title_.Failure()->c_str());
        exitCode_ = 1;
        return false;
    }
    if (g_stopRequested || quitRequested_) return false;
    if (options_.quitAfter && FrameTime() >= *options_.quitAfter) return false;

    const bool stepped = (options_.headless || options_.offscreen) && !realTime_;
    FrameDemand demand;
    if (window_) {
        window_->SetPauseOnFocusLoss(!GameSettings::Current().keepPlayingInBackground);
        window_->SetTextScale(static_cast<float>(GameSettings::Current().textSize) / 100.0f);
    }
    if (std::optional<DocumentReplaceRequested> request = std::exchange(replaceRequest_, std::nullopt))
        ReplaceLiveDocument(request->text, request->reason);
    if (window_) {
        const WindowNotices notices = window_->PollEvents();
        demand.input = notices.input;
        if (notices.quit) {
            PlatformLog::Info("Window: closed");
            return false;
        }
        if (notices.paused) SetPaused(*notices.paused);
        // The back key closes the top popup that allows it.
        // The back key closes the top popup that allows it, else the bottom
        // menu open over a skill screen.
        if (notices.back && !UIViewManager::HideTop())
            if (BottomUIView* bottom = BottomUIView::Instance()) bottom->CloseOverScreen();
        if (notices.developer) draw::DeveloperPanel::Toggle();
    }
    if (paused_) {
        // In the background nothing ticks (the return catches up instead), so
        // the picture changes only with what arrives: an expose, a resize, the
        // pointer. Such a frame is drawn, and one after it for hovers and
        // layouts to settle.
        if (window_) {
            if (demand.input || settleFrameDue_) DrawIfVisible();
            settleFrameDue_ = demand.input;
            window_->WaitForEvent(100);
        }
        return true;
    }

    float dt = 1.0f / static_cast<float>(options_.fps);
    if (!stepped) {
        dt = MeasuredFrameSeconds();
        HandleFrameGap();
    }
    FrameScheduler::Instance().Tick(dt);
    if (draw && window_) {
        const double now = PacerNow();
        const bool input = demand.input;
        demand = CurrentDemand(now);
        demand.input = input;
        if (options_.drawEveryFrame || pacer_.ShouldDraw(demand, now)) {
            DrawIfVisible();
            nextChangeAt_ = now + draw::motion::NextChangeIn();
        }
    }
    if (GameManager::Instance()) lastFrameGameTime_ = GameUtils::GetGameTime();
    return true;
}

double GameSession::PacerNow() const {
    const bool stepped = (options_.headless || options_.offscreen) && !realTime_;
    return stepped ? FrameTime() : MonotonicSecondsWithSuspend();
}

FrameDemand GameSession::CurrentDemand(double now) const {
    FrameDemand demand;
    demand.automationBusy = draw::UiAutomation::Instance().Busy() || draw::UiAutomation::Instance().HasScreenshotRequest();
    // A tween waiting out its delay (a notice's fade-out) moves nothing yet.
    const double tweenMovesIn = Tweens::NextMoveIn();
    demand.animating = tweenMovesIn == 0.0;
    demand.changeAt = std::min(nextChangeAt_, now + tweenMovesIn);
    return demand;
}

double GameSession::SecondsUntilNextDraw() const {
    if (!window_ || options_.drawEveryFrame) return 0.0;
    const double now = PacerNow();
    return pacer_.DueIn(CurrentDemand(now), now);
}

bool GameSession::DrawPicture(const std::optional<std::string>& screenshotPath) {
    // The title step has no canvas yet: our logo shows from the first frame.
    if (GameObject* canvas = UICanvas::Get()) return window_->DrawFrame(canvas, screenshotPath);
    return window_->DrawFrame([] { draw::DrawTitle(); }, screenshotPath);
}

void GameSession::DrawIfVisible() {
    if (!window_ || window_->IsMinimized()) return;
    DrawPicture();
    ++drawnFrames_;
}

float GameSession::MeasuredFrameSeconds() {
    if (frameClockValid_) {
        // The rules tick at the window's rate whether or not the frame is drawn;
        // the wait ends early on input, so input is answered within a frame.
        const double due = lastFrameClock_ + kWindowFrameSeconds;
        const double now = MonotonicSecondsWithSuspend();
        if (due > now && !window_->WaitForEvent(static_cast<int>((due - now) * 1000.0))) {
            const double after = MonotonicSecondsWithSuspend();
            if (due > after) std::this_thread::sleep_for(std::chrono::duration<double>(due - after));
        }
    }
    const double now = MonotonicSecondsWithSuspend();
    const double elapsed = frameClockValid_ ? now - lastFrameClock_ : kWindowFrameSeconds;
    lastFrameClock_ = now;
    const bool first = !frameClockValid_;
    frameClockValid_ = true;
    const FrameStep step = gaps_.Measure(elapsed);
    if (step.gap && !first) pendingGap_ = elapsed;
    return step.dt;
}

void GameSession::HandleFrameGap() {
    if (!pendingGap_) return;
    const double seconds = *pendingGap_;
    pendingGap_.reset();
    ReturnAfterGap(seconds);
}

void GameSession::ReturnAfterGap(double seconds) {
    PlatformLog::Info("Frame gap of " + std::to_string(seconds) + " s: handled as a pause and a return");
    Application& app = Application::Instance();
    app.RaiseFocus(false);
    app.RaisePause(true);
    SaveBackups::KeepLive("offline");
    // The time away began with the last frame before the gap, not now.
    if (TaskManager* tasks = TaskManager::Existing(); tasks && GameManager::Instance() && lastFrameGameTime_ != DateTime())
        tasks->SetLatestFocusTime(lastFrameGameTime_);
    app.RaisePause(false);
    app.RaiseFocus(true);
}

void GameSession::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    PlatformLog::Info(paused ? "Window: to the background" : "Window: back");
    Application& app = Application::Instance();
    if (paused) {
        app.RaiseFocus(false);
        app.RaisePause(true);
    } else {
        // The document as it was left, before the catch-up changes it.
        SaveBackups::KeepLive("offline");
        app.RaisePause(false);
        app.RaiseFocus(true);
        // The time away is the catch-up's; the next frame starts afresh.
        frameClockValid_ = false;
    }
}

void GameSession::ReplaceLiveDocument(const std::string& text, const std::string& reason) {
    if (std::optional<std::string> problem = SaveBackups::Check(text)) {
        PlatformLog::Error("Import: not a player document: " + *problem + "; the document before stays");
        return;
    }
    PlatformLog::Info("Import: the live document is replaced (" + reason + ", " + std::to_string(text.size()) + " characters)");
    // The lobby goes as at a quit (its root saves the live document), the
    // stored one is kept as a backup and replaced, and the lobby starts again
    // on the imported document, catching up on its time away as a start does.
    Application::Instance().RaiseQuit();
    UICanvas::Destroy();
    GameManager::DestroyRoot();
    GameObject::DestroyAll();
    Tweens::KillAll();
    const SaveBackups::ReplaceResult result =
        SaveBackups::Replace(*UserDataManager::Store(), text, reason, GameUtils::GetGameTime());
    if (result.error) PlatformLog::Error("Import: " + *result.error + "; the document before stays");
    SceneLoad::LoadScene("SceneLobby");
}

bool GameSession::SaveScreenshot(const std::string& path) {
    if (!window_) return false;
    std::error_code ec;
    // A folder is never the picture: an empty one would be removed and replaced,
    // a full one would look written.
    if (std::filesystem::is_directory(path, ec)) return false;
    std::filesystem::remove(path, ec);
    draw::UiAutomation::Instance().RequestScreenshot(path);
    DrawPicture();
    return std::filesystem::is_regular_file(path, ec);
}

void GameSession::Shutdown() {
    if (!booted_ || shutDown_) return;
    shutDown_ = true;
    try {
        Teardown();
    } catch (const std::exception& e) {
        PlatformLog::Error(std::string("Shutdown: failed on an exception: ") + e.what());
        exitCode_ = 1;
    } catch (...) {
        PlatformLog::Error("Shutdown: failed on an exception of an unknown type");
        exitCode_ = 1;
    }
    // The sound device goes before the window it came with.
    SoundManager::SetBackend(nullptr);
    audio_.reset();
    if (window_) window_->Close();
    window_.reset();
    if (storeOpen_) {
        PlatformLog::Info("Shutdown: done");
        UserDataManager::SetStore(nullptr);
    }
    storeOpen_ = false;
    // The store is closed: the next game may have the folder.
    folderLock_.reset();
}

void GameSession::Teardown() {
    if (storeOpen_) {
        // Frames do not tick in the background and quitting records its own
        // time of leaving, so a run ended while away (closed from the
        // taskbar, SIGTERM at a logout) first comes back: the catch-up
        // covers the time since the pause and the shutdown save keeps it.
        if (paused_) SetPaused(false);
        if (window_ && options_.screenshot && exitCode_ == 0 && !DrawPicture(options_.screenshot)) {
            std::fprintf(stderr, "ashgrove: cannot write the screenshot %s\n", options_.screenshot->c_str());
            exitCode_ = 1;
        }
        backupTimer_.Dispose();
        replaceRequests_.Dispose();
        PlatformLog::Info("Shutdown: quitting");
        Application::Instance().RaiseQuit();
        // The views go before the managers they watch.
        UICanvas::Destroy();
        GameManager::DestroyRoot();
        // The shutdown save was the last: progress it could not keep is lost.
        if (SaveStatus::Failure()) {
            std::fprintf(stderr, "ashgrove: the last save failed (%s: %s); the progress since the last saved one is lost\n",
                         DescribeStoreFault(*SaveStatus::Failure()), SaveStatus::FailureDetail().c_str());
            exitCode_ = 1;
        }
        GameStatistics::Stop();
        GameObject::DestroyAll();
        Tweens::KillAll();
    }
}

}  // namespace ag
