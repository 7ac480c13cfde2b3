// The page's entry: reads the store's folder back from IndexedDB, then runs
// the same game session as the desktop, one frame per animation frame of the
// browser. A hidden page gets no animation frames, so it draws nothing and
// ticks nothing; its visibility is the session's pause and return, and the
// game is saved as the page goes to the background, since a phone may end a
// hidden page without another word.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "app/ScriptRun.h"
#include "app/web/FrameLoop.h"
#include "app/web/WebStore.h"
#include "core/persistence/DataInventory.h"
#include "core/persistence/UserDataContainer.h"
#include "core/persistence/UserDataManager.h"
#include "data/Enums.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "tasks/TaskManager.h"
#include "ui/UICanvas.h"
#include "ui/UIViewManager.h"
#include "ui/views/settings/UIViewSettings.h"
#include "ui/draw/UiAutomation.h"
#include "ui/screens/ScreenManager.h"

namespace {

using namespace ag;

std::unique_ptr<GameSession> g_session;
bool g_storeLoaded = false;
// Between the start's first piece and its last (each runs in a task of its own).
bool g_booting = false;
// ?script=PATH: the play script fetched from the server (see main), played
// through the same player as the desktop's --script, one step a frame.
bool g_scriptPending = false;
std::unique_ptr<ScriptPlayer> g_player;
bool g_ended = false;
double g_lastPublished = -1.0;

template <class E>
std::string EnumName(E value) {
    for (const auto& entry : EnumTable<E>::entries)
        if (entry.value == value) return std::string(entry.name);
    return {};
}

EM_JS(void, publish_state, (int ready, const char* screen, const char* task, double logs, int drawn, int paused,
                            const char* userName, int hovered), {
    const state = window.ashgrove || (window.ashgrove = {});
    state.ready = ready != 0;
    state.userName = UTF8ToString(userName);
    state.screen = UTF8ToString(screen);
    state.task = UTF8ToString(task);
    state.logs = logs;
    state.drawnFrames = drawn;
    state.at = performance.now();
    state.paused = paused != 0;
    state.hovered = hovered != 0;
    state.saves = (Module.ashgroveSync && Module.ashgroveSync.done) || 0;
    const audio = Module.ashgroveAudio;
    state.audio = audio ? (audio.ctx ? audio.ctx.state : "suspended") : "none";
});

EM_JS(void, offer_export, (const char* name, const char* text), { ashgrovePage.offerExport(UTF8ToString(name), UTF8ToString(text)); });

EM_JS(void, ask_import, (), { ashgrovePage.askImport(); });

EM_JS(int, import_text_size, (), { return lengthBytesUTF8(ashgrovePage.importText()) + 1; });

EM_JS(void, copy_import_text, (char* out, int size), { stringToUTF8(ashgrovePage.importText(), out, size); });

EM_JS(void, publish_widgets, (const char* json), { (window.ashgrove || (window.ashgrove = {})).widgets = JSON.parse(UTF8ToString(json)); });

EM_JS(void, publish_ended, (int code), {
    (window.ashgrove || (window.ashgrove = {})).ended = code;
    const box = document.getElementById("failure");
    if (box && box.hidden) {
        box.textContent = "The game has ended. Reload the page to play on.";
        box.hidden = false;
    }
});

EM_JS(void, publish_script, (int done, int status, const char* failure), {
    (window.ashgrove || (window.ashgrove = {})).script = {done: done != 0, status: status, failure: UTF8ToString(failure)};
});

// The game's state for the page's test driver and a curious player's
// console: the screen, the task, the logs in the bank, whether a widget is
// hovered and where each widget was drawn (its centre in the page's CSS
// pixels, relative to the canvas; for a widget a finger taps, its width and
// height after the centre).
void PublishState() {
    const bool ready = UICanvas::Get() != nullptr;
    std::string screen, task, userName;
    double logs = 0;
    if (ready) {
        screen = EnumName(ScreenManager::GetSkillType());
        if (const TaskManager* tasks = TaskManager::Existing()) task = EnumName(tasks->TaskType());
        if (const UserDataContainer* data = UserDataManager::GetData(); data && data->Inventory)
            logs = static_cast<double>(data->Inventory->GetItemCount(ItemType::NormalLogs));
        if (const UserDataContainer* data = UserDataManager::GetData(); data && data->UserName)
            userName = data->UserName->Value().value_or("");
    }
    // Whether a widget showed the pointer over it in the last frame.
    const bool hovered = ImGui::GetCurrentContext() && ImGui::IsAnyItemHovered();
    publish_state(ready, screen.c_str(), task.c_str(), logs, static_cast<int>(g_session->DrawnFrames()),
                  g_session->Paused(), userName.c_str(), hovered);

    const double dpr = emscripten_get_device_pixel_ratio();
    const draw::UiAutomation& automation = draw::UiAutomation::Instance();
    std::string json = "{";
    for (const std::string& id : automation.VisibleIds()) {
        const auto rect = automation.RectOf(id);
        if (!rect) continue;
        const ImVec2 c = rect->Centre();
        std::string escaped;
        for (char ch : id) {
            if (ch == '"' || ch == '\\') escaped += '\\';
            escaped += ch;
        }
        if (json.size() > 1) json += ',';
        json += "\"" + escaped + "\":[" + std::to_string(c.x / dpr) + "," + std::to_string(c.y / dpr);
        // A widget a finger taps also gives its whole width and height.
        if (rect->Tappable()) json += "," + std::to_string(rect->tapSize.x / dpr) + "," + std::to_string(rect->tapSize.y / dpr);
        json += "]";
    }
    json += "}";
    publish_widgets(json.c_str());
}

// Ends the game; `announce` says so on the page (a tab that stops for
// another tab shows that instead).
void End(bool announce = true) {
    if (g_ended) return;
    g_ended = true;
    const int code = g_session ? g_session->ExitCode() : 1;
    if (g_session) g_session->Shutdown();
    web::PersistDataDir();
    if (announce) publish_ended(code);
}

// The page's address as the desktop's options: ?developer, ?seed=N.
CommandLine PageOptions() {
    CommandLine options;
    options.dataDir = web::kDataDir;
    options.developer = EM_ASM_INT({ return new URLSearchParams(location.search).has("developer") ? 1 : 0; }) != 0;
    const double seed = EM_ASM_DOUBLE({
        const text = new URLSearchParams(location.search).get("seed");
        return text !== null && text.length < 16 && /^[0-9]+$/.test(text) ? Number(text) : -1;
    });
    if (seed >= 0) options.seed = static_cast<uint64_t>(seed);
    return options;
}

// The fetched script, read as the desktop reads a --script file; a script
// refused before it starts is told with its line and status 2.
void StartScript(GameSession& session) {
    std::string file;
    std::getline(std::ifstream(std::string(web::kScriptFile) + ".name"), file);
    const bool fetched = EM_ASM_INT({ return Module.ashgroveScript.ok ? 1 : 0; }) != 0;
    if (!fetched) {
        publish_script(1, 2, (file + ": cannot fetch the script").c_str());
        return;
    }
    ScriptParse parsed = LoadScript(web::kScriptFile);
    if (!parsed.script) {
        publish_script(1, 2, parsed.error.c_str());
        return;
    }
    parsed.script->file = file;
    publish_script(0, 0, "");
    g_player = std::make_unique<ScriptPlayer>(session, std::move(*parsed.script));
}

// One step of the script (its frame), or one frame of the game.
bool Advance() {
    if (!g_player) return g_session->Frame();
    if (g_player->Step()) return true;
    const ScriptPlay result = g_player->Result();
    publish_script(1, result.status, result.failure.c_str());
    g_player.reset();
    // `quit` ends the run as at any quit (the game is saved); otherwise the
    // game goes on for the player, as in a desktop window.
    return !result.quit;
}

// The page's frame loop: a frame runs in an animation frame, and only when
// the pacer wants one drawn (or input came, which wakes the loop). Between
// two such frames the page waits on a timer that asks for the animation
// frame before the draw is due, so an animation frame that would draw
// nothing costs nothing (the browser's lifecycle and commit included). The
// rules still tick at least every kLongestWait, so what they start between
// two draws (a notice, a sound) is seen soon.
constexpr double kLongestWait = 0.1;
// Returned while the game starts: the next piece of the start runs in a
// task of its own right after this one, not at the next animation frame.
constexpr double kNextTask = -2.0;

EM_JS(void, start_frame_loop, (double early, double nextTask), {
    // An animation frame comes at the first display frame after it is asked
    // for: asked for a little less than the pacer's tolerance before the
    // draw is due, it comes late enough to draw.
    const loop = Module.ashgroveLoop = {animationFrame: 0, timer: 0, taskPosted: false, tasks: new MessageChannel()};
    const run = () => {
        loop.animationFrame = 0;
        const wait = Module._ashgrove_web_frame();
        if (wait >= 0) loop.schedule(wait);
        else if (wait === nextTask && !loop.taskPosted) {
            loop.taskPosted = true;
            loop.tasks.port2.postMessage(0);
        }
    };
    loop.tasks.port1.onmessage = () => {
        loop.taskPosted = false;
        run();
    };
    loop.schedule = (wait) => {
        if (loop.animationFrame || loop.timer) return;
        if (wait <= early) {
            loop.animationFrame = requestAnimationFrame(run);
            return;
        }
        loop.timer = setTimeout(() => {
            loop.timer = 0;
            loop.schedule(0);
        }, (wait - early) * 1000);
    };
    loop.wake = () => {
        clearTimeout(loop.timer);
        loop.timer = 0;
        loop.schedule(0);
    };
    loop.schedule(0);
});

EM_JS(void, wake_frame_loop, (), {
    if (Module.ashgroveLoop) Module.ashgroveLoop.wake();
});

// One piece of the start (see GameSession::BootStep); once the last is
// done, the play script starts and the page looks for a store kept aside.
void BootStep() {
    if (!g_session) {
        g_session = std::make_unique<GameSession>();
        g_session->BeginBoot(PageOptions());
        g_booting = true;
        return;
    }
    switch (g_session->BootStep()) {
        case GameSession::BootStatus::More:
            return;
        case GameSession::BootStatus::Failed:
            End();
            return;
        case GameSession::BootStatus::Done:
            g_booting = false;
            if (EM_ASM_INT({ return Module.ashgroveScript ? 1 : 0; }) != 0) StartScript(*g_session);
            EM_ASM({ ashgrovePage.afterBoot(UTF8ToString($0)); }, web::kDataDir);
            return;
    }
}

void Frame() {
    if (!g_storeLoaded || g_scriptPending || g_ended) return;
    if (!g_session || g_booting) {
        BootStep();
        return;
    }
    web::ReportSyncOutcomes();
    if (!Advance()) {
        End();
        return;
    }
    const double now = emscripten_get_now() / 1000.0;
    if (now - g_lastPublished >= 1.0 || draw::UiAutomation::Instance().Busy()) {
        g_lastPublished = now;
        PublishState();
    }
}

void SetBackground(bool hidden) {
    if (!g_session || g_ended) return;
    // A tab that lost its turn to play pays itself nothing for the time away.
    if (!hidden && !EM_ASM_INT({ return ashgrovePage.mayPlay() ? 1 : 0; })) return;
    g_session->SetPaused(hidden);
    if (hidden) {
        // The page may not come back: keep the time of leaving now.
        if (UserDataManager* data = UserDataManager::Existing()) data->Save();
    }
    PublishState();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    SetBackground(e->hidden != 0);
    web::WakeFrameLoop();
    return EM_FALSE;
}

}  // namespace

void ag::web::WakeFrameLoop() { wake_frame_loop(); }

extern "C" {

// One turn of the page's frame loop: returns the seconds until the next
// frame is wanted, or -1 once the game has ended.
EMSCRIPTEN_KEEPALIVE double ashgrove_web_frame() {
    Frame();
    if (g_ended) return -1.0;
    if (g_booting) return kNextTask;
    if (!g_session || g_player) return g_session ? 0.0 : kLongestWait;
    return std::min(g_session->SecondsUntilNextDraw(), kLongestWait);
}

// Called by the page once IDBFS has copied the saved folder into memory.
EMSCRIPTEN_KEEPALIVE void ashgrove_web_store_loaded() {
    g_storeLoaded = true;
    web::WakeFrameLoop();
}

// Called when another tab plays: `save` 1 when this tab was asked to stop
// (its game is saved, then ends), 0 when its turn was taken without an
// answer (the page writes nothing more).
EMSCRIPTEN_KEEPALIVE void ashgrove_web_stop(int save) {
    if (save == 0) {
        g_ended = true;
        return;
    }
    if (!g_session) {
        g_ended = true;
        return;
    }
    End(false);
}

// Called by the page once the script of ?script= is fetched (or not).
EMSCRIPTEN_KEEPALIVE void ashgrove_web_script_fetched() {
    g_scriptPending = false;
    web::WakeFrameLoop();
}

// Called by the page's import field: its text goes through the settings
// popup's import, with the same check as a pasted one.
EMSCRIPTEN_KEEPALIVE void ashgrove_web_import() {
    web::WakeFrameLoop();
    std::string text(static_cast<std::size_t>(import_text_size()), '\0');
    copy_import_text(text.data(), static_cast<int>(text.size()));
    text.resize(std::strlen(text.c_str()));
    auto* view = UIViewManager::CheckView<UIViewSettings>(UIViewSettings::kViewName);
    if (!view) view = UIViewManager::ShowView<UIViewSettings>(UIViewSettings::kViewName);
    if (view) view->Import(text);
}

// Called as the page goes away (closed, reloaded, navigated).
EMSCRIPTEN_KEEPALIVE void ashgrove_web_page_hide() { SetBackground(true); }

}

int main() {
    EM_ASM({
        ashgrovePage.start(UTF8ToString($0));
        window.addEventListener("pagehide", () => {
            Module._ashgrove_web_page_hide();
            ashgroveStore.keepLastWords(UTF8ToString($0));
        });
    }, web::kDataDir);
    g_scriptPending = EM_ASM_INT({
        const name = new URLSearchParams(location.search).get("script");
        if (name === null) return 0;
        Module.ashgroveScript = {ok: false};
        FS.writeFile(UTF8ToString($0) + ".name", name);
        fetch(name, {cache: "no-store"})
            .then((r) => (r.ok ? r.text() : Promise.reject(new Error("HTTP " + r.status))))
            .then((text) => {
                FS.writeFile(UTF8ToString($0), text);
                Module.ashgroveScript.ok = true;
            })
            .catch((e) => console.warn("ashgrove: cannot fetch the script " + name + ": " + e))
            .finally(() => Module._ashgrove_web_script_fetched());
        return 1;
    }, web::kScriptFile) != 0;

    // An export is a download; an import comes from the page's own text
    // field or a file, which a phone can type and paste into.
    UIViewSettings::SetTransfer({[](const std::string& name, const std::string& text) { offer_export(name.c_str(), text.c_str()); },
                                 [] { ask_import(); }});
    // A page runs while it is visible, focused or not: the choice would change nothing here.
    UIViewSettings::SetBackgroundChoiceOffered(false);
    emscripten_set_visibilitychange_callback(nullptr, false, OnVisibility);
    // The runtime stays once main returns (it is not exited): the loop calls into it.
    start_frame_loop(FramePacer::kEarlyTolerance * 0.75, kNextTask);
    return 0;
}
