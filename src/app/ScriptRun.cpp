#include "app/ScriptRun.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "platform/Log.h"
#include "ui/draw/UiAutomation.h"
#include "util/Format.h"

namespace ag {
namespace {

// A click is a press frame and a release frame; more than this many frames
// of queued input means the frame loop is not taking it.
constexpr int kClickFrameLimit = 16;
// A widget that moves (a popup placing itself, a sliding menu) is clicked once
// it has come to rest; one still moving after this much frame time is clicked
// where it was last drawn.
constexpr double kSettleSeconds = 1.0;

}  // namespace

// One command at a time, advanced by at most one frame per Step, so a loop
// (the desktop) and the browser's animation frames (the page) play alike.
// Each command's state (`phase_`, `until_`, `frames_`) starts afresh when
// the command does.
class ScriptPlayer::Impl {
public:
    Impl(GameSession& session, Script script)
        : session_(session), script_(std::move(script)), ui_(draw::UiAutomation::Instance()) {}

    bool Step() {
        while (!finished_) {
            if (index_ >= script_.commands.size()) return Finish(0, false);
            const ScriptCommand& command = script_.commands[index_];
            switch (Play(command)) {
                case Advance::Frame:
                    if (session_.Frame()) return true;
                    Fail(command, "the run ended before this line was done");
                    return false;
                case Advance::Next:
                    ++index_;
                    phase_ = 0;
                    continue;
                case Advance::Failed: return Finish(1, false);
                case Advance::Quit: return Finish(0, true);
            }
        }
        return false;
    }

    const ScriptPlay& Result() const { return result_; }

private:
    enum class Advance {
        Frame,   // a frame is to pass before the command goes on
        Next,    // the command is done
        Failed,  // the command failed; its line is reported
        Quit,    // the script asked to quit
    };

    bool Finish(int status, bool quit) {
        finished_ = true;
        if (result_.status == 0) result_.status = status;
        result_.quit = quit;
        return false;
    }

    Advance Fail(const ScriptCommand& command, const std::string& message) {
        const std::string line = ScriptLocation(script_, command) + ": " + message;
        std::fprintf(stderr, "%s\n", line.c_str());
        PlatformLog::Info("Script: " + line);
        result_.failure = line;
        result_.status = 1;
        finished_ = true;
        return Advance::Failed;
    }

    double Now() const { return session_.FrameTime(); }

    Advance Play(const ScriptCommand& command) {
        switch (command.op) {
            case ScriptOp::Click: return Click(command);
            case ScriptOp::Wait: return Wait(command.seconds);
            case ScriptOp::WaitFor: return WaitFor(command);
            case ScriptOp::Key: return PressEscape();
            case ScriptOp::Screenshot:
                if (session_.SaveScreenshot(command.target)) return Advance::Next;
                return Fail(command, "screenshot: cannot write " + command.target);
            case ScriptOp::ExpectVisible:
                if (ui_.IsVisible(command.target)) return Advance::Next;
                return Fail(command, "expect-visible " + command.target + ": not drawn");
            case ScriptOp::ExpectText: return ExpectText(command);
            case ScriptOp::Quit: return Advance::Quit;
        }
        return Advance::Next;
    }

    // A frame while `id` is drawn but still moving, for at most
    // kSettleSeconds from the first call of the phase.
    bool Settling(const std::string& id, bool first) {
        if (first) settleUntil_ = Now() + kSettleSeconds;
        return ui_.IsVisible(id) && !ui_.IsSettled(id) && Now() < settleUntil_;
    }

    Advance Click(const ScriptCommand& command) {
        switch (phase_) {
            case 0:
            case 1:
                // Phase 1 lasts while the widget settles; the click is queued once it rests.
                if (Settling(command.target, phase_ == 0)) {
                    phase_ = 1;
                    return Advance::Frame;
                }
                if (!ui_.Click(command.target)) return Fail(command, "click " + command.target + ": not drawn");
                frames_ = 0;
                phase_ = 2;
                [[fallthrough]];
            case 2:
                if (ui_.Busy()) {
                    if (frames_++ == kClickFrameLimit)
                        return Fail(command, "click " + command.target + ": the click was not taken");
                    return Advance::Frame;
                }
                if (!ui_.ClickReached())
                    return Fail(command,
                                "click " + command.target + ": the press reached nothing (the widget was not under the pointer)");
                // One more frame shows what the click did.
                phase_ = 3;
                return Advance::Frame;
            default: return Advance::Next;
        }
    }

    Advance Wait(double seconds) {
        if (phase_ == 0) {
            until_ = Now() + seconds;
            phase_ = 1;
        }
        return Now() < until_ ? Advance::Frame : Advance::Next;
    }

    Advance WaitFor(const ScriptCommand& command) {
        if (phase_ == 0) {
            until_ = Now() + command.seconds;
            phase_ = 1;
        }
        if (phase_ == 1) {
            if (!ui_.IsVisible(command.target)) {
                if (Now() >= until_)
                    return Fail(command, "wait-for " + command.target + ": not drawn within " +
                                             Format("{0:0.###}", command.seconds) + " s");
                return Advance::Frame;
            }
            phase_ = 2;
        }
        // Seen is clickable: the widget is at rest where the next click aims.
        const bool first = phase_ == 2;
        phase_ = 3;
        return Settling(command.target, first) ? Advance::Frame : Advance::Next;
    }

    Advance PressEscape() {
        if (phase_ == 0)
            if (GameWindow* window = session_.Window()) window->PressEscape();
        // The frame that takes the key, then one that shows its effect.
        return phase_++ < 2 ? Advance::Frame : Advance::Next;
    }

    Advance ExpectText(const ScriptCommand& command) {
        const std::string& id = command.target;
        if (!ui_.IsVisible(id)) return Fail(command, "expect-text " + id + ": not drawn");
        const std::optional<std::string> shown = ui_.TextOf(id);
        if (!shown) return Fail(command, "expect-text " + id + ": drawn without a text");
        if (*shown == command.text) return Advance::Next;
        return Fail(command, "expect-text " + id + ": shows \"" + *shown + "\", expected \"" + command.text + "\"");
    }

    GameSession& session_;
    const Script script_;
    draw::UiAutomation& ui_;
    ScriptPlay result_;
    std::size_t index_ = 0;
    int phase_ = 0;
    int frames_ = 0;
    double until_ = 0;
    double settleUntil_ = 0;
    bool finished_ = false;
};

ScriptPlayer::ScriptPlayer(GameSession& session, Script script) {
    // Also in a window: the script clicks and reads what is drawn.
    draw::UiAutomation::Instance().SetActive(true);
    PlatformLog::Info("Script: playing " + script.file + " (" + std::to_string(script.commands.size()) + " commands)");
    impl_ = std::make_unique<Impl>(session, std::move(script));
}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::Step() { return impl_->Step(); }

const ScriptPlay& ScriptPlayer::Result() const { return impl_->Result(); }

namespace {

void ListWidgets() {
    for (const std::string& id : draw::UiAutomation::Instance().VisibleIds()) std::printf("%s\n", id.c_str());
    std::fflush(stdout);
}

}  // namespace

// Returns 2 before a session exists: silently when no script is named, with the parser's line when
// it is refused.
int RunScriptFile(const CommandLine& options) {
    if (!options.script) return 2;
    ScriptParse parsed = LoadScript(*options.script);
    if (!parsed.script) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    return RunScript(options, *parsed.script);
}

ScriptPlay PlayScript(GameSession& session, const Script& script) {
    ScriptPlayer player(session, script);
    while (player.Step()) {
    }
    return player.Result();
}

int RunScript(const CommandLine& options, const Script& script) {
    GameSession session;
    if (!session.Boot(options)) {
        // A failed boot is shut down too, and the exit code is read after that, as on the normal
        // path.
        session.Shutdown();
        return session.ExitCode();
    }
    const ScriptPlay played = PlayScript(session, script);
    // Played to its end without quitting, a window stays for the player.
    if (played.status == 0 && !played.quit && !options.offscreen)
        while (session.Frame()) {
        }
    // Printed after a failing line as well, where the list shows which ids were there to use.
    if (options.listWidgets) ListWidgets();
    session.Shutdown();
    // A script's failure outranks the session's own exit code, which counts only when the script
    // played without one.
    return played.status != 0 ? played.status : session.ExitCode();
}

}  // namespace ag
