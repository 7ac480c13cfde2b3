// What one drawn frame costs beside its time: the draw calls and command
// lists ImGui hands the renderer, the texture switches between commands, the
// area filled per pixel of the window (overdraw, the clear not counted), and
// the heap allocations made while the frame is built and rendered (the
// game's own through operator new, ImGui's through its allocator). A static
// lobby and woodcutting with its bar moving, as a player's window draws them
// (the UI automation off).
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/FrameDamage.h"
#include "app/GameSession.h"
#include "app/GameWindow.h"
#include "data/GameData.h"
#include "platform/FrameScheduler.h"
#include "platform/Log.h"
#include "tasks/WoodcuttingManager.h"
#include "ui/UICanvas.h"
#include "ui/draw/UiAutomation.h"
#include "ui/screens/ScreenManager.h"

namespace {
std::atomic<long long> g_news{0};
std::atomic<long long> g_imguiAllocs{0};
}  // namespace

// Every allocation of the benchmark program through operator new is counted.
void* operator new(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// The pair of the counting operator new, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace ag {
namespace {

namespace fs = std::filesystem;

void* CountedImGuiAlloc(std::size_t size, void*) {
    g_imguiAllocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void ImGuiFree(void* p, void*) { std::free(p); }

// The area of triangle `t` inside the rectangle `clip` (Sutherland-Hodgman).
double ClippedArea(const ImVec2 (&t)[3], const ImVec4& clip) {
    std::vector<ImVec2> poly(t, t + 3);
    auto cut = [&poly](auto inside, auto cross) {
        std::vector<ImVec2> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const ImVec2 a = poly[i];
            const ImVec2 b = poly[(i + 1) % poly.size()];
            const bool ina = inside(a), inb = inside(b);
            if (ina) out.push_back(a);
            if (ina != inb) out.push_back(cross(a, b));
        }
        poly.swap(out);
    };
    auto lerpX = [](float x) {
        return [x](ImVec2 a, ImVec2 b) { return ImVec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    };
    auto lerpY = [](float y) {
        return [y](ImVec2 a, ImVec2 b) { return ImVec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    };
    cut([&](ImVec2 p) { return p.x >= clip.x; }, lerpX(clip.x));
    cut([&](ImVec2 p) { return p.x <= clip.z; }, lerpX(clip.z));
    cut([&](ImVec2 p) { return p.y >= clip.y; }, lerpY(clip.y));
    cut([&](ImVec2 p) { return p.y <= clip.w; }, lerpY(clip.w));
    double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ImVec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(area) * 0.5;
}

struct DrawFigures {
    double lists = 0;
    double calls = 0;
    double switches = 0;
    double textures = 0;
    double fill = 0;  // area filled over the window's area
    // The draw calls were the pictures in one texture apart from the font's
    // (an atlas of pictures), and were they in the font's texture too:
    // neighbouring commands with the same clip rectangle would merge.
    double callsPictureAtlas = 0;
    double callsOneTexture = 0;
    void Add(const DrawFigures& f) {
        callsPictureAtlas += f.callsPictureAtlas;
        callsOneTexture += f.callsOneTexture;
        lists += f.lists;
        calls += f.calls;
        switches += f.switches;
        textures += f.textures;
        fill += f.fill;
    }
};

DrawFigures Measure(const ImDrawData& data) {
    DrawFigures f;
    f.lists = data.CmdListsCount;
    std::unordered_set<ImTextureID> textures;
    ImTextureID last = nullptr;
    double area = 0;
    const ImTextureID font = ImGui::GetIO().Fonts->TexID;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        const ImDrawCmd* previous = nullptr;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            const bool sameClip = previous && previous->ClipRect.x == cmd.ClipRect.x &&
                                  previous->ClipRect.y == cmd.ClipRect.y && previous->ClipRect.z == cmd.ClipRect.z &&
                                  previous->ClipRect.w == cmd.ClipRect.w;
            const bool bothPictures = previous && previous->TextureId != font && cmd.TextureId != font;
            if (!sameClip || !bothPictures) ++f.callsPictureAtlas;
            if (!sameClip) ++f.callsOneTexture;
            previous = &cmd;
            ++f.calls;
            if (cmd.TextureId != last) ++f.switches;
            last = cmd.TextureId;
            textures.insert(cmd.TextureId);
            for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
                ImVec2 t[3];
                for (int k = 0; k < 3; ++k)
                    t[k] = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])].pos;
                area += ClippedArea(t, cmd.ClipRect);
            }
        }
    }
    f.textures = static_cast<double>(textures.size());
    const double window = static_cast<double>(data.DisplaySize.x) * data.DisplaySize.y;
    f.fill = window > 0 ? area / window : 0;
    return f;
}

// Boots an offscreen game in `dir` and steps it to the lobby, or with
// `woodcutting` to the woodcutting screen cutting the first tree, 90 frames on.
bool BootOffscreen(GameSession& session, const fs::path& dir, bool woodcutting) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    fs::remove_all(dir);
    PlatformLog::SetStandardErrorEnabled(false);
    CommandLine options;
    options.dataDir = dir.string();
    options.offscreen = true;
    if (!session.Boot(options)) return false;
    while (!draw::UiAutomation::Instance().IsVisible("menu.woodcutting") && session.FrameTime() < 10.0) session.Frame();
    if (woodcutting) {
        ScreenManager::SetScreen(SkillType::Woodcutting);
        WoodcuttingManager::Instance().TrySetTask(*GameData::GetAll<Contents_Woodcutting>().front());
    }
    for (int i = 0; i < 90; ++i) session.Frame();
    return true;
}

// state.range(0): 1 = the woodcutting screen cutting a tree, 0 = the lobby at rest.
void BM_DrawnFrameCost(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-drawcost-bench-" + std::to_string(::getpid()));
    GameSession session;
    if (!BootOffscreen(session, dir, state.range(0) == 1)) {
        state.SkipWithError("the offscreen window did not open");
        return;
    }
    // As in a player's window: nothing recorded for scripts.
    draw::UiAutomation::Instance().SetActive(false);
    ImGui::SetAllocatorFunctions(CountedImGuiAlloc, ImGuiFree);
    GameWindow& window = *session.Window();
    for (int i = 0; i < 30; ++i) {
        FrameScheduler::Instance().Tick(1.0f / 60.0f);
        window.DrawFrame(UICanvas::Get());
    }

    long long frames = 0, news = 0, imguiAllocs = 0;
    DrawFigures figures;
    for (auto _ : state) {
        FrameScheduler::Instance().Tick(1.0f / 60.0f);
        const long long newsBefore = g_news.load();
        const long long imguiBefore = g_imguiAllocs.load();
        window.DrawFrame(UICanvas::Get());
        news += g_news.load() - newsBefore;
        imguiAllocs += g_imguiAllocs.load() - imguiBefore;
        ++frames;
        state.PauseTiming();
        figures.Add(Measure(*ImGui::GetDrawData()));
        state.ResumeTiming();
    }
    // Each figure is the mean over the frames drawn (a notice may come and go).
    const double n = static_cast<double>(std::max(frames, 1LL));
    state.counters["draw_calls"] = figures.calls / n;
    state.counters["cmd_lists"] = figures.lists / n;
    state.counters["calls_if_picture_atlas"] = figures.callsPictureAtlas / n;
    state.counters["calls_if_one_texture"] = figures.callsOneTexture / n;
    state.counters["tex_switches"] = figures.switches / n;
    state.counters["textures"] = figures.textures / n;
    state.counters["fill_per_px"] = figures.fill / n;
    state.counters["news"] = static_cast<double>(news) / n;
    state.counters["imgui_allocs"] = static_cast<double>(imguiAllocs) / n;
    ImGui::SetAllocatorFunctions(
        [](std::size_t size, void*) { return std::malloc(size); }, ImGuiFree);
    draw::UiAutomation::Instance().SetActive(true);
    session.Shutdown();
    fs::remove_all(dir);
}
BENCHMARK(BM_DrawnFrameCost)->ArgName("woodcutting")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Finding a frame's damage alone: woodcutting with its bars moving, at the
// size of a phone's canvas held upright (1170 x 2532 pixels), frame after
// frame; counters give the triangles looked at and the pixels found damaged.
void BM_FindDamage(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("ashgrove-damage-bench-" + std::to_string(::getpid()));
    GameSession session;
    if (!BootOffscreen(session, dir, true)) {
        state.SkipWithError("the offscreen window did not open");
        return;
    }
    draw::UiAutomation::Instance().SetActive(false);
    GameWindow& window = *session.Window();
    FrameDamage damage;
    long long triangles = 0, pixels = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FrameScheduler::Instance().Tick(1.0f / 30.0f);
        window.DrawFrame(UICanvas::Get());
        const ImDrawData& data = *ImGui::GetDrawData();
        ImDrawData scaled = data;
        scaled.FramebufferScale = ImVec2(1170.0f / data.DisplaySize.x, 2532.0f / data.DisplaySize.y);
        state.ResumeTiming();
        for (const PixelRect& r : damage.Update(scaled, 1170, 2532, false)) pixels += r.Area();
        ++frames;
        triangles += data.TotalIdxCount / 3;
    }
    const double n = static_cast<double>(std::max(frames, 1LL));
    state.counters["triangles"] = static_cast<double>(triangles) / n;
    state.counters["damaged_px"] = static_cast<double>(pixels) / n;
    draw::UiAutomation::Instance().SetActive(true);
    session.Shutdown();
    fs::remove_all(dir);
}
BENCHMARK(BM_FindDamage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ag
