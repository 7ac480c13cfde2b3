#include "app/ScriptRun.h"

#include <cstdio>
#include <string>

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

enum class Outcome {
    Next,    // the command is done; go on
    Failed,  // the command failed; its message is printed
    Ended,   // the run ended (window closed, signal, --quit-after, an error) before the command was done
    Quit,    // the script asked to quit
};

class ScriptPlayer {
public:
    ScriptPlayer(GameSession& session, const Script& script)
        : session_(session), script_(script), ui_(draw::UiAutomation::Instance()) {}

    Outcome Play(const ScriptCommand& command) {
        switch (command.op) {
            case ScriptOp::Click: return Click(command);
            case ScriptOp::Wait: return Wait(command.seconds);
            case ScriptOp::WaitFor: return WaitFor(command);
            case ScriptOp::Key: return PressEscape();
            case ScriptOp::Screenshot:
                if (session_.SaveScreenshot(command.target)) return Outcome::Next;
                return Fail(command, "screenshot: cannot write " + command.target);
            case ScriptOp::ExpectVisible:
                if (ui_.IsVisible(command.target)) return Outcome::Next;
                return Fail(command, "expect-visible " + command.target + ": not drawn");
            case ScriptOp::ExpectText: return ExpectText(command);
            case ScriptOp::Quit: return Outcome::Quit;
        }
        return Outcome::Next;
    }

    void ReportEnded(const ScriptCommand& command) const {
        Print(command, "the run ended before this line was done");
    }

private:
    void Print(const ScriptCommand& command, const std::string& message) const {
        const std::string line = ScriptLocation(script_, command) + ": " + message;
        std::fprintf(stderr, "%s\n", line.c_str());
        PlatformLog::Info("Script: " + line);
    }

    Outcome Fail(const ScriptCommand& command, const std::string& message) const {
        Print(command, message);
        return Outcome::Failed;
    }

    // Steps frames until `id` is drawn at rest, for at most kSettleSeconds;
    // false when the run ended.
    bool Settle(const std::string& id) {
        const double until = session_.FrameTime() + kSettleSeconds;
        while (ui_.IsVisible(id) && !ui_.IsSettled(id) && session_.FrameTime() < until)
            if (!session_.Frame()) return false;
        return true;
    }

    Outcome Click(const ScriptCommand& command) {
        if (!Settle(command.target)) return Outcome::Ended;
        if (!ui_.Click(command.target)) return Fail(command, "click " + command.target + ": not drawn");
        for (int frame = 0; ui_.Busy(); ++frame) {
            if (frame == kClickFrameLimit) return Fail(command, "click " + command.target + ": the click was not taken");
            if (!session_.Frame()) return Outcome::Ended;
        }
        if (!ui_.ClickReached())
            return Fail(command, "click " + command.target + ": the press reached nothing (the widget was not under the pointer)");
        // One more frame shows what the click did.
        return session_.Frame() ? Outcome::Next : Outcome::Ended;
    }

    Outcome Wait(double seconds) {
        const double until = session_.FrameTime() + seconds;
        while (session_.FrameTime() < until)
            if (!session_.Frame()) return Outcome::Ended;
        return Outcome::Next;
    }

    Outcome WaitFor(const ScriptCommand& command) {
        const double until = session_.FrameTime() + command.seconds;
        while (!ui_.IsVisible(command.target)) {
            if (session_.FrameTime() >= until)
                return Fail(command, "wait-for " + command.target + ": not drawn within " +
                                         Format("{0:0.###}", command.seconds) + " s");
            if (!session_.Frame()) return Outcome::Ended;
        }
        // Seen is clickable: the widget is at rest where the next click aims.
        return Settle(command.target) ? Outcome::Next : Outcome::Ended;
    }

    Outcome PressEscape() {
        if (GameWindow* window = session_.Window()) window->PressEscape();
        // The frame that takes the key, then one that shows its effect.
        if (!session_.Frame() || !session_.Frame()) return Outcome::Ended;
        return Outcome::Next;
    }

    Outcome ExpectText(const ScriptCommand& command) {
        const std::string& id = command.target;
        if (!ui_.IsVisible(id)) return Fail(command, "expect-text " + id + ": not drawn");
        const std::optional<std::string> shown = ui_.TextOf(id);
        if (!shown) return Fail(command, "expect-text " + id + ": drawn without a text");
        if (*shown == command.text) return Outcome::Next;
        return Fail(command, "expect-text " + id + ": shows \"" + *shown + "\", expected \"" + command.text + "\"");
    }

    GameSession& session_;
    const Script& script_;
    draw::UiAutomation& ui_;
};

void ListWidgets() {
    for (const std::string& id : draw::UiAutomation::Instance().VisibleIds()) std::printf("%s\n", id.c_str());
    std::fflush(stdout);
}

}  // namespace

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
    // Also in a window: the script clicks and reads what is drawn.
    draw::UiAutomation::Instance().SetActive(true);
    PlatformLog::Info("Script: playing " + script.file + " (" + std::to_string(script.commands.size()) + " commands)");
    ScriptPlayer player(session, script);
    ScriptPlay result;
    for (const ScriptCommand& command : script.commands) {
        const Outcome outcome = player.Play(command);
        if (outcome == Outcome::Next) continue;
        if (outcome == Outcome::Ended) player.ReportEnded(command);
        if (outcome == Outcome::Failed || outcome == Outcome::Ended) result.status = 1;
        result.quit = outcome == Outcome::Quit;
        break;
    }
    return result;
}

int RunScript(const CommandLine& options, const Script& script) {
    GameSession session;
    if (!session.Boot(options)) {
        session.Shutdown();
        return session.ExitCode();
    }
    const ScriptPlay played = PlayScript(session, script);
    // Played to its end without quitting, a window stays for the player.
    if (played.status == 0 && !played.quit && !options.offscreen)
        while (session.Frame()) {
        }
    if (options.listWidgets) ListWidgets();
    session.Shutdown();
    return played.status != 0 ? played.status : session.ExitCode();
}

}  // namespace ag
