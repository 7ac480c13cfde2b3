// The screens of the canvas: the coloured top band with its bar, then the
// lobby panel or the active skill screen, then the sliding bottom menu.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/draw/AudioVisualizerDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/DrawParts.h"
#include "ui/draw/TextureCache.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/UiDraw.h"
#include "ui/screens/BottomUIView.h"
#include "ui/views/lobby/LobbyUIView.h"
#include "ui/screens/NavigationButtons.h"
#include "ui/screens/SkillUIView.h"
#include "ui/screens/TopUIView.h"
#include "ui/widgets/PlayerSummary.h"
#include "ui/widgets/TextGold.h"
#include "ui/widgets/TextTotalLevel.h"
#include "ui/widgets/TextUserName.h"

namespace ag::draw {

namespace {

constexpr float kPad = 12.0f;
constexpr float kHandleHeight = kTapSize;

// The bottom menu: rows of five buttons under the handle, as many rows as it
// has buttons (two for the game's ten, which fill kBottomMenuHeight).
constexpr int kMenuColumns = 5;
constexpr float kMenuGap = 8.0f;
constexpr float kMenuCellHeight = (kBottomMenuHeight - kHandleHeight - kPad - kMenuGap) / 2.0f;

float MenuRowsHeight(std::size_t buttons) {
    const auto rows = static_cast<float>(std::max<std::size_t>(1, (buttons + kMenuColumns - 1) / kMenuColumns));
    return rows * kMenuCellHeight + (rows - 1.0f) * kMenuGap;
}

// The open menu takes at most this share of the canvas's height: on a low
// canvas (a turned phone) its rows show as far as they fit, at least one
// whole, and the rest scroll into view under a drag inside the menu.
constexpr float kMenuShareOfCanvas = 1.0f / 3.0f;

// The height of the menu's rows shown at once, between the handle and the bottom pad.
float MenuRowsShown(std::size_t buttons) {
    const float fits = CanvasHeight() * kMenuShareOfCanvas - kHandleHeight - kPad;
    return std::clamp(fits, kMenuCellHeight, MenuRowsHeight(buttons));
}

float MenuHeight(std::size_t buttons) { return kHandleHeight + MenuRowsShown(buttons) + kPad; }

// ------------------------------------------------------------- top band and bar

void DrawTopBand(const TopBG* band, ImVec2 origin) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImU32 bg = band ? ToU32(band->_imageBG) : theme::Panel;
    const ImU32 line = band ? ToU32(band->_imageLine) : theme::PanelBorder;
    const ImVec2 max = At(origin, kCanvasWidth, TopBarHeight());
    dl->AddRectFilledMultiColor(origin, max, Shade(bg, 0.10f), Shade(bg, 0.10f), bg, bg);
    dl->AddRectFilled(At(origin, 0, TopBarHeight() - 3), max, line);
}

// The task picture in a round frame, `size` logical units, at the cursor.
void TaskBadge(const std::optional<ag::Image>& image, float size) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 centre(min.x + Px(size) * 0.5f, min.y + Px(size) * 0.5f);
    dl->AddCircleFilled(centre, Px(size) * 0.5f, theme::Rgba(0, 0, 0, 70), 32);
    dl->AddCircle(centre, Px(size) * 0.5f, theme::Rgba(255, 255, 255, 60), 32, Px(1.5f));
    // The square picture's half diagonal is about 0.495 of `size`, just under the circle's radius
    // of 0.5, so its corners stay inside the frame.
    ImGui::SetCursorScreenPos(ImVec2(min.x + Px(size * 0.15f), min.y + Px(size * 0.15f)));
    Image(image, Px(ImVec2(size * 0.7f, size * 0.7f)));
}

// The gap between two buttons of the top bar, and the top of its second row.
constexpr float kBarGap = 6.0f;
constexpr float kSecondRowY = kBarGap + kTapSize + kBarGap;
// The sound display's width in the bar.
constexpr float kBarsWidth = 56.0f;

// Music, bank and shop on the right of the first row; returns the left edge
// of the leftmost.
float DrawRightButtons(TopUIView& top, ImVec2 origin, float y) {
    const float size = kTapSize;
    float x = kCanvasWidth - kPad - size;
    if (top.menuButton && top._goSub && top._goSub->activeSelf()) {
        MoveTo(origin, x, y);
        IconButton(top.menuButton->button, Glyph::Menu, size);
        x -= size + kBarGap;
    }
    if (top._btnShop) {
        MoveTo(origin, x, y);
        PictureButton(top._btnShop->button, TextureCache::Instance().Fixed(SkillType::Shop), size);
        x -= size + kBarGap;
    }
    if (top._btnInventory) {
        MoveTo(origin, x, y);
        PictureButton(top._btnInventory->button, TextureCache::Instance().Fixed(SkillType::Inventory), size);
        x -= size + kBarGap;
    }
    if (top.playPauseButton) {
        MoveTo(origin, x, y);
        IconButton(top.playPauseButton->button, top.playPauseButton->isPlay ? Glyph::MusicOn : Glyph::MusicOff, size);
        x -= size + kBarGap;
    }
    if (top.settingsButton) {
        MoveTo(origin, x, y);
        IconButton(top.settingsButton->button, Glyph::Gear, size);
        x -= size + kBarGap;
    }
    return x + size + kBarGap;
}

bool OnSkillScreen(const TopUIView& top) { return top._goSub && top._goSub->activeSelf(); }

// A skill screen's own buttons (its lists and its tokens) take a second row.
bool HasSecondRow(const TopUIView& top) {
    if (!OnSkillScreen(top)) return false;
    if (top.tokenButton && top.tokenButton->button.visible) return true;
    return std::any_of(top.skillButtons.begin(), top.skillButtons.end(),
                       [](const SkillViewButton* button) { return button->button.visible; });
}

void DrawSkillViewButtons(TopUIView& top, ImVec2 origin) {
    static constexpr Glyph kGlyphs[] = {Glyph::Star, Glyph::List, Glyph::Drop, Glyph::Flag};
    float x = kPad;
    const float y = kSecondRowY;
    const float size = kTapSize;
    for (std::size_t i = 0; i < top.skillButtons.size(); ++i) {
        SkillViewButton* button = top.skillButtons[i];
        if (!button->button.visible) continue;
        MoveTo(origin, x, y);
        IconButton(button->button, kGlyphs[i % 4], size);
        x += size + kBarGap;
    }
    if (top.tokenButton && top.tokenButton->button.visible) {
        PushFont(FontSize::Small);
        // The pill leaves the row's right end to the sound display.
        const float room = kCanvasWidth - kPad - kBarsWidth - kBarGap - (x + 4);
        const float width = std::min(room, ImGui::CalcTextSize(top.tokenButton->text.c_str()).x / Scale() + 60.0f);
        MoveTo(origin, x + 4, y);
        PillButton(top.tokenButton->button, top.tokenButton->image, top.tokenButton->text, width, size,
                   top.tokenButton->tokenCount > 0);
        PopFont();
    }
}

void DrawTopBar(TopUIView& top, ImVec2 origin) {
    const bool onSub = OnSkillScreen(top);
    const bool twoRows = HasSecondRow(top);
    // One row sits in the middle of the bar.
    const float rowY = twoRows ? kBarGap : (TopBarHeight() - 3.0f - kTapSize) * 0.5f;
    const float buttonsLeft = DrawRightButtons(top, origin, rowY);
    // The sound display: just left of the buttons in the lobby; on a skill
    // screen at the right end of the second row, leaving the first to the
    // task (a screen without a second row has no room for it).
    constexpr float kBarsHeight = 24.0f;
    if (twoRows) {
        MoveTo(origin, kCanvasWidth - kPad - kBarsWidth, kSecondRowY + (kTapSize - kBarsHeight) * 0.5f);
        AudioVisualizerBars(kBarsWidth, kBarsHeight);
    } else if (!onSub) {
        MoveTo(origin, buttonsLeft - kBarsWidth - 12.0f, rowY + (kTapSize - kBarsHeight) * 0.5f);
        AudioVisualizerBars(kBarsWidth, kBarsHeight);
    }
    const float right = onSub ? buttonsLeft - 6.0f : buttonsLeft - kBarsWidth - 18.0f;
    float x = kPad;
    if (onSub && top.lobbyButton) {
        MoveTo(origin, x, rowY);
        IconButton(top.lobbyButton->button, Glyph::Home, kTapSize);
        x += kTapSize + 8.0f;
    }
    // The buttons leave no room for the task's picture: the lobby's card
    // shows it, a skill screen its name.
    if (onSub) {
        const std::string& task = top._textCurrentTaskShown ? top._textCurrentTask : std::string();
        // A name too long for the row is set smaller before it is cut.
        const bool fits = TextWidth(task, FontSize::Normal) <= Px(right - x - 6);
        PushFont(fits ? FontSize::Normal : FontSize::Small);
        MoveTo(origin, x, rowY + (kTapSize - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
        ClippedText(task, right - x - 6, theme::Text);
        if (top._textCurrentTaskShown) RecordWidget("top.task", top._textCurrentTask);
        PopFont();
        DrawSkillViewButtons(top, origin);
    } else {
        MoveTo(origin, x, rowY + (kTapSize - 52.0f) * 0.5f);
        Image(TextureCache::Instance().Fixed("logo"), Px(ImVec2(std::min(150.0f, right - x - 8), 52.0f)));
    }
}

// ------------------------------------------------------------- lobby

// An invisible button over the free area `size` at `min`: a tap there closes
// the open menu. Widgets drawn before it in its window take their own taps.
void TapOutsideMenu(BottomUIView& bottom, const char* id, ImVec2 min, ImVec2 size) {
    ImGui::SetCursorScreenPos(min);
    if (ImGui::InvisibleButton(id, size)) bottom.CloseByTapOutside();
    RecordTapTarget(id);
}

void DrawOverview(LobbyUIView& lobby, float width) {
    const int columns = 2;
    const float cellW = (width - kPad * 3) / columns;
    // Rows a glance reads, not buttons: low enough that the list ends above the open bottom
    // menu on the design's height.
    const float cellH = 40.0f;
    const float rowGap = 4.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < lobby.overview.size(); ++i) {
        const auto& row = lobby.overview[i];
        const float cx = kPad + static_cast<float>(i % columns) * (cellW + kPad);
        const float cy = static_cast<float>(i / columns) * (cellH + rowGap);
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 min = At(start, cx - kPad, cy);
        dl->AddRectFilled(min, At(min, cellW, cellH), theme::PanelRaised, Px(8));
        MoveTo(start, cx - kPad + 6, cy + (cellH - 32.0f) * 0.5f);
        Image(row.image, Px(ImVec2(32, 32)));
        // The name and the level sit in the middle of the cell's height; the
        // name takes the room the level leaves and is set smaller, not cut.
        PushFont(FontSize::Small);
        const std::string level = std::to_string(row.level);
        const float lw = ImGui::CalcTextSize(level.c_str()).x / Scale();
        MoveTo(start, cx - kPad + cellW - 10 - lw, cy + (cellH - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
        Text(level, theme::Accent);
        PopFont();
        const float nameTop = cy + (cellH - ImGui::GetTextLineHeight() / Scale()) * 0.5f;
        FittedText(At(start, cx - kPad + 46, nameTop), Px(cellW - 46 - 16 - lw), row.name, theme::Text, false,
                   "lobby.overview." + std::to_string(i));
    }
    const std::size_t rows = (lobby.overview.size() + columns - 1) / columns;
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(Px(ImVec2(width - kPad * 2, static_cast<float>(rows) * (cellH + rowGap))));
}

// One row: the name (when set) and the total level on the left, the gold on
// the right; the name gives way to the other two when the row is short.
void DrawPlayerSummary(PlayerSummary& summary, float width) {
    BeginPanel("lobby.player", Px(ImVec2(width, 0)), theme::Panel);
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float inner = width - 28.0f;
    const float coin = 24.0f;
    const std::string& gold = summary.gold->_text.text;
    const std::string& level = summary.totalLevel->_text.text;
    const std::string& name = summary.userName->_text.text;
    const float lineHeight = ImGui::GetTextLineHeight() / Scale();
    const float rowHeight = std::max(coin, lineHeight);
    const float goldWidth = TextWidth(gold, FontSize::Normal) / Scale();
    const float goldLeft = inner - goldWidth;
    MoveTo(row, goldLeft - coin - 6.0f, (rowHeight - coin) * 0.5f);
    Image(TextureCache::Instance().Fixed(ItemType::Gold), Px(ImVec2(coin, coin)));
    MoveTo(row, goldLeft, (rowHeight - lineHeight) * 0.5f);
    Text(gold, theme::Accent);
    RecordWidget("lobby.gold", gold);

    const float levelWidth = TextWidth(level, FontSize::Normal) / Scale();
    const float left = goldLeft - coin - 18.0f;
    float x = 0.0f;
    if (!name.empty()) {
        const float nameRoom = left - levelWidth - TextWidth(summary.totalLevelLabel, FontSize::Normal) / Scale() - 20.0f;
        if (nameRoom > 24.0f) {
            MoveTo(row, x, (rowHeight - lineHeight) * 0.5f);
            ClippedText(name, nameRoom, theme::Text);
            RecordWidget("lobby.userName", name);
            x += std::min(TextWidth(name, FontSize::Normal) / Scale(), nameRoom) + 12.0f;
        }
    }
    const std::string& label = summary.totalLevelLabel;
    const float labelWidth = TextWidth(label, FontSize::Normal) / Scale() + 8.0f;
    if (!label.empty() && left - x - labelWidth >= levelWidth) {
        MoveTo(row, x, (rowHeight - lineHeight) * 0.5f);
        Text(label, theme::TextDim);
        x += labelWidth;
    }
    MoveTo(row, x, (rowHeight - lineHeight) * 0.5f);
    ClippedText(level, std::max(1.0f, left - x), theme::Text);
    RecordWidget("lobby.totalLevel", level);
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(Px(ImVec2(inner, rowHeight)));
    EndPanel();
}

void DrawLobbyContent(LobbyUIView& lobby, ImVec2 origin) {
    const float width = kCanvasWidth - kPad * 2;
    MoveTo(origin, kPad, TopBarHeight() + kNoticeBandHeight);
    BeginPanel("lobby.card", Px(ImVec2(width, 0)), theme::Panel);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    TaskBadge(lobby._imageTask, 96.0f);
    const float textX = 108.0f;
    MoveTo(top, textX, 8.0f);
    if (lobby._textDoingTaskShown) {
        PushFont(FontSize::Large);
        ClippedText(lobby._textDoingTask, width - textX - 30, theme::Accent);
        RecordWidget("lobby.task", lobby._textDoingTask);
        PopFont();
    } else {
        PushFont(FontSize::Large);
        if (lobby._textRestShown) {
            ClippedText(lobby._textRest, width - textX - 30, theme::Accent);
            RecordWidget("lobby.task", lobby._textRest);
        }
        // The suggestion goes under the resting line, however large the text is set.
        const float restHeight = ImGui::GetTextLineHeight() / Scale();
        PopFont();
        MoveTo(top, textX, std::max(44.0f, 8.0f + restHeight + 4.0f));
        if (lobby._textRecommendTaskShown) ClippedText(lobby._textRecommendTask, width - textX - 30, theme::Text);
    }
    ImGui::SetCursorScreenPos(top);
    ImGui::Dummy(Px(ImVec2(width - 28, 96)));
    if (lobby._buttonToRecommend.visible) {
        ImGui::Dummy(Px(ImVec2(1, 4)));
        PillButton(lobby._buttonToRecommend, lobby.recommendedImage, lobby.recommendedName, width - 28, kTapSize, true);
    }
    EndPanel();

    if (auto* summary = FindInChildrenCached<PlayerSummary>(*lobby.gameObject())) {
        ImGui::Dummy(Px(ImVec2(1, 6)));
        MoveTo(ImVec2(origin.x, ImGui::GetCursorScreenPos().y), kPad, 0);
        DrawPlayerSummary(*summary, width);
    }

    ImGui::Dummy(Px(ImVec2(1, 6)));
    MoveTo(ImVec2(origin.x, ImGui::GetCursorScreenPos().y), kPad, 0);
    BeginPanel("lobby.skills", Px(ImVec2(width, 0)), theme::Panel);
    DrawOverview(lobby, width);
    EndPanel();
}

// The lobby under the top band, in a window of its own that scrolls on a
// canvas too low for it; the room of the open bottom menu under its end lets
// the last panel scroll out from under the menu. While the menu is open, a
// tap on the lobby where no widget is closes it.
void DrawLobby(LobbyUIView& lobby, BottomUIView* bottom, ImVec2 origin) {
    const float top = TopBarHeight() + kNoticeBandHeight;
    MoveTo(origin, 0, top);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("lobby.content", Px(ImVec2(kCanvasWidth, CanvasHeight() - top)), false,
                      ImGuiWindowFlags_NoScrollbar);
    // Where the canvas's top left would be with the lobby scrolled as it is.
    const ImVec2 scrolled = At(ImGui::GetCursorScreenPos(), 0, -top);
    DrawLobbyContent(lobby, scrolled);
    ImGui::Dummy(Px(ImVec2(1, bottom ? MenuHeight(bottom->buttons.size()) : kBottomMenuHeight)));
    if (bottom && bottom->IsOpen())
        TapOutsideMenu(*bottom, "lobby.outside", ImGui::GetWindowPos(), ImGui::GetWindowSize());
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

// ------------------------------------------------------------- skill screen

void DrawSkillArea(SkillUIView& holder, ImVec2 origin) {
    SkillTaskUIView* screen = holder.ActiveScreen();
    if (!screen) return;
    const float top = TopBarHeight() + kNoticeBandHeight - 10.0f;
    const float visible = CanvasHeight() - top;
    // On a canvas lower than the design the screen is laid out in the
    // design's height, in a window that scrolls.
    const float height = std::max(visible, kCanvasHeight - top);
    const bool scrolls = height > visible;
    MoveTo(origin, 0, top);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    if (scrolls) {
        // A window of each screen's own: each keeps where it was scrolled to,
        // and a screen opened for the first time starts at its top.
        ImGui::PushID(screen);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::BeginChild("screen.scroll", Px(ImVec2(kCanvasWidth, visible)), false, ImGuiWindowFlags_NoScrollbar);
        ImGui::PopStyleVar();
    }
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Px(ImVec2(kPad, 10)));
    ImGui::BeginChild("screen.content", Px(ImVec2(kCanvasWidth, height)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar);
    if (!DrawRegistered(*screen)) {
        BeginPanel("screen.none", ImVec2(0, Px(120)), theme::Panel);
        TextCentered("...", ImGui::GetContentRegionAvail().x, theme::TextDim);
        EndPanel();
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
    if (scrolls) {
        ImGui::EndChild();
        ImGui::PopID();
    }
    ImGui::PopStyleColor();
}

// ------------------------------------------------------------- bottom menu

void DrawMenuButton(ButtonTask& task, ImVec2 min, ImVec2 size) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    dl->AddRectFilled(min, max, theme::PanelRaised, Px(10));
    PushFont(FontSize::Small);
    // The picture gives way to a taller name line (a large text size) so the
    // name stays inside the button.
    const float lineHeight = ImGui::GetTextLineHeight();
    const float picture = std::clamp(size.y - lineHeight - Px(10), Px(24), Px(48));
    ImGui::SetCursorScreenPos(ImVec2(min.x + (size.x - picture) * 0.5f, min.y + Px(4)));
    Image(task._imageSkill, ImVec2(picture, picture));
    // A name wider than its cell (a large text size) is set smaller, never cut
    // nor drawn over its neighbour.
    const ImU32 nameColour = task._lockShown ? theme::TextDim : theme::Text;
    FittedText(ImVec2(min.x + Px(2), min.y + Px(6) + picture), size.x - Px(4), task._textSkill, nameColour, true,
               task.button.id + ".label");
    if (task.level > 0) {
        // The level as a badge in the top right corner.
        const std::string level = std::to_string(task.level);
        const ImVec2 textSize = ImGui::CalcTextSize(level.c_str());
        const ImVec2 badgeMax(max.x - Px(4), min.y + Px(4) + textSize.y + Px(2));
        const ImVec2 badgeMin(badgeMax.x - textSize.x - Px(10), min.y + Px(4));
        dl->AddRectFilled(badgeMin, badgeMax, theme::AccentDark, Px(8));
        dl->AddText(ImVec2(badgeMin.x + Px(5), badgeMin.y + Px(1)), theme::Text, level.c_str());
    }
    PopFont();
    if (task._lockShown) {
        dl->AddRectFilled(min, max, theme::LockVeil, Px(10));
        DrawGlyph(dl, Glyph::Lock, ImVec2(min.x + size.x * 0.5f, min.y + Px(30)), Px(22), theme::TextDim);
    }
    ImGui::SetCursorScreenPos(min);
    ClickArea(task.button, size);
    RecordWidgetText(task.button.id, task._textSkill);
}

// The handle strip at the top of the menu drags the slider; letting go snaps
// it. A tap on it (a press that hardly moved) opens a closed menu and closes
// an open one.
void DrawMenuHandle(BottomUIView& bottom, ImVec2 min, float width, float menuHeight) {
    MagneticSlider& slider = *bottom._sliderBottomMenu;
    ImGui::SetCursorScreenPos(min);
    const bool tapped = ImGui::InvisibleButton("menu.handle", ImVec2(width, Px(kHandleHeight))) && IsTap();
    RecordTapTarget(slider._slider.id);
    const bool active = ImGui::IsItemActive();
    if (ImGui::IsItemActivated()) slider._slider.PointerDown();
    if (active) {
        const float range = slider._slider.maxValue - slider._slider.minValue;
        const float dy = ImGui::GetIO().MouseDelta.y;
        if (dy != 0.0f) slider._slider.SetValue(slider._slider.value() - dy / Px(menuHeight) * range);
    }
    if (ImGui::IsItemDeactivated()) slider._slider.PointerUp();
    if (tapped) bottom.ToggleByTap();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 centre(min.x + width * 0.5f, min.y + Px(kHandleHeight) * 0.5f);
    dl->AddRectFilled(ImVec2(centre.x - Px(28), centre.y - Px(3)), ImVec2(centre.x + Px(28), centre.y + Px(3)),
                      active || ImGui::IsItemHovered() ? theme::Accent : theme::PanelBorder, Px(3));
}

void DrawBottomMenu(BottomUIView& bottom, ImVec2 origin) {
    MagneticSlider* slider = bottom._sliderBottomMenu;
    if (!slider || !bottom.IsMenuActive()) return;
    const float shown = slider->_slider.normalized();
    const float height = MenuHeight(bottom.buttons.size());
    // Closed, only the handle peeks above the bottom edge.
    const float hidden = (height - kHandleHeight) * (1.0f - shown);
    const float visible = height - hidden;
    // A child window of its own, so it covers a skill screen's window below it.
    MoveTo(origin, 0, CanvasHeight() - visible - 8.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("menu.band", Px(ImVec2(kCanvasWidth, visible + 8.0f)), false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    const ImVec2 shadow = ImGui::GetCursorScreenPos();
    const ImVec2 min = At(shadow, 0, 8.0f);
    const ImVec2 max = At(min, kCanvasWidth, height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilledMultiColor(shadow, At(shadow, kCanvasWidth, 8.0f), 0, 0, theme::Rgba(0, 0, 0, 70),
                                theme::Rgba(0, 0, 0, 70));
    dl->AddRectFilled(min, max, theme::Panel, Px(16), ImDrawFlags_RoundCornersTop);
    dl->AddLine(ImVec2(min.x + Px(16), min.y), ImVec2(max.x - Px(16), min.y), theme::PanelBorder, Px(1));

    DrawMenuHandle(bottom, min, Px(kCanvasWidth), height);
    // The rows under the handle, in a window of their own that scrolls when
    // they do not all show (a low canvas).
    const float rowsVisible = visible - kHandleHeight;
    if (rowsVisible >= 1.0f) {
        MoveTo(min, 0, kHandleHeight);
        ImGui::BeginChild("menu.rows", Px(ImVec2(kCanvasWidth, rowsVisible)), false, ImGuiWindowFlags_NoScrollbar);
        const ImVec2 rows = ImGui::GetCursorScreenPos();
        const float cellW = (kCanvasWidth - kPad * 2 - kMenuGap * (kMenuColumns - 1)) / kMenuColumns;
        for (std::size_t i = 0; i < bottom.buttons.size(); ++i) {
            const float x = kPad + static_cast<float>(i % kMenuColumns) * (cellW + kMenuGap);
            const float y = static_cast<float>(i / kMenuColumns) * (kMenuCellHeight + kMenuGap);
            DrawMenuButton(*bottom.buttons[i], At(rows, x, y), Px(ImVec2(cellW, kMenuCellHeight)));
        }
        ImGui::SetCursorScreenPos(rows);
        ImGui::Dummy(Px(ImVec2(kCanvasWidth, MenuRowsHeight(bottom.buttons.size()) + kPad)));
        ImGui::EndChild();
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();

    // Open over a skill screen, a window above everything but the menu takes
    // the taps outside it: one closes the menu and none reaches the screen.
    if (!bottom.IsOpenOverScreen()) return;
    const float bandTop = CanvasHeight() - visible - 8.0f;
    ImGui::SetNextWindowPos(origin);
    ImGui::SetNextWindowSize(Px(ImVec2(kCanvasWidth, bandTop)));
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##menu.outside", nullptr, flags);
    ImGui::PopStyleVar();
    TapOutsideMenu(bottom, "menu.outside", origin, Px(ImVec2(kCanvasWidth, bandTop)));
    ImGui::End();
}

template <class C>
C* Find(GameObject& canvas) {
    return FindInChildrenCached<C>(canvas, true);
}

}  // namespace

// Works through `inner`, the width left inside the panel, so picture and text are centred within
// its padding. An empty level text takes no row.
void DrawPlaceholderSkillScreen(PlaceholderSkillScreen& screen) {
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::Dummy(Px(ImVec2(1, 40)));
    BeginPanel("placeholder", ImVec2(width, 0), theme::Panel);
    const float inner = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (inner - Px(96)) * 0.5f);
    Image(screen.image, Px(ImVec2(96, 96)));
    ImGui::Dummy(Px(ImVec2(1, 6)));
    PushFont(FontSize::Large);
    TextCentered(screen.name, inner, theme::Text);
    PopFont();
    if (!screen.levelText.empty()) TextCentered(screen.levelText, inner, theme::Accent);
    ImGui::Dummy(Px(ImVec2(1, 10)));
    TextCentered(screen.message, inner, theme::TextDim);
    ImGui::Dummy(Px(ImVec2(1, 6)));
    EndPanel();
}
// Ties the type to its drawer, which is how DrawRegistered in DrawSkillArea can reach it.
AG_REGISTER_DRAWER(PlaceholderSkillScreen, DrawPlaceholderSkillScreen);

void DrawScreens(GameObject& canvas) {
    const ImVec2 origin = ImGui::GetWindowPos();
    TopUIView* top = Find<TopUIView>(canvas);
    SetTopBarHeight(top && HasSecondRow(*top) ? kTopBarTwoRows : kTopBarOneRow);
    TopBG* band = Find<TopBG>(canvas);
    DrawTopBand(band, origin);

    if (auto* holder = Find<SkillUIView>(canvas); holder && holder->gameObject()->activeInHierarchy())
        DrawSkillArea(*holder, origin);
    BottomUIView* bottom = Find<BottomUIView>(canvas);
    LobbyUIView* lobby = Find<LobbyUIView>(canvas);
    const bool onLobby = lobby && lobby->gameObject()->activeInHierarchy();
    if (onLobby) DrawLobby(*lobby, bottom, origin);
    if (top) DrawTopBar(*top, origin);
    // On the lobby the top bar's free area closes the open menu as well (the
    // notices' band under it is the notices').
    if (onLobby && bottom && bottom->IsOpen())
        TapOutsideMenu(*bottom, "top.outside", origin, Px(ImVec2(kCanvasWidth, TopBarHeight())));
    if (bottom) DrawBottomMenu(*bottom, origin);
}

}  // namespace ag::draw
