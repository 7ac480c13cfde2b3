// The farming screen: the paged tab bar of the three plot categories, the
// compost and weird gloop shortcuts, then the category pages in a carousel:
// the four whole-category buttons and a scrolling grid of plot cards.
#include <algorithm>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/SkillGoalDraw.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/PagesDraw.h"
#include "ui/draw/TextureCache.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/farming/UIViewFarming.h"
#include "ui/views/shop/UIItemSimpleShop.h"

namespace ag::draw {

// The shortcut of one shop entry (drawn by the shop's own drawing file).
void DrawSimpleShop(UIItemSimpleShop& shop, float width, float height);

namespace {

constexpr float kGap = 10.0f;
constexpr float kTabBarHeight = kTapSize;
constexpr float kShopHeight = kTapSize;
constexpr float kCategoryButtonHeight = kTapSize;
// The main button's top in a plot's card; compost and gloop sit under it.
constexpr float kMainButtonTop = 146.0f;
constexpr float kCardHeight = kMainButtonTop + 2.0f * kTapSize + 16.0f;
constexpr float kCropPicture = 56.0f;
constexpr float kRounding = 10.0f;

float LineHeight(FontSize font) {
    PushFont(font);
    const float height = ImGui::GetTextLineHeight() / Scale();
    PopFont();
    return height;
}

// Where the parts of a plot's card sit, in units, from the fonts' line
// heights: at 100 % text the places of the design; with a larger text every
// part under a line that grew moves down, and every card grows alike, so the
// two cards of a row stay level.
struct CardLayout {
    float textTop;      // the crop's picture and the lines beside it
    float lineStep;     // from one line beside the picture to the next
    float survivalTop;  // the survival chance, then its bar
    float barTop;
    float mainTop;  // the main button, compost and gloop under it
    float height;
};

CardLayout Layout() {
    const float small = LineHeight(FontSize::Small);
    CardLayout l{};
    l.textTop = std::max(38.0f, 8.0f + LineHeight(FontSize::Normal) + 4.0f);
    l.lineStep = std::max(22.0f, small + 2.0f);
    // Beside the picture: the crop's name, its state and its time.
    l.survivalTop = std::max({106.0f, l.textTop + kCropPicture + 8.0f, l.textTop + 3.0f * l.lineStep});
    l.barTop = std::max(130.0f, l.survivalTop + small + 4.0f);
    l.mainTop = std::max(kMainButtonTop, l.barTop + 16.0f);
    l.height = kCardHeight + (l.mainTop - kMainButtonTop);
    return l;
}

// A whole-category button: its name on the left, the fee with the gold
// picture on the right.
void DrawCategoryButton(ButtonSimpleFarm& button, float width) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    Button(button._button, "", Px(ImVec2(width, kCategoryButtonHeight)));
    PushFont(FontSize::Small);
    const float line = ImGui::GetTextLineHeight() / Scale();
    // The name takes what the fee and its picture leave.
    const float feeWidth = ImGui::CalcTextSize(button._textFee.text.c_str()).x / Scale();
    FittedText(At(origin, 12.0f, (kCategoryButtonHeight - line) * 0.5f),
               Px(std::min(width - 100.0f, width - feeWidth - 58.0f)), button._textName.text, theme::Text, false);
    MoveTo(origin, width - feeWidth - 12.0f, (kCategoryButtonHeight - line) * 0.5f);
    Text(button._textFee.text, theme::Proficiency);
    MoveTo(origin, width - feeWidth - 40.0f, (kCategoryButtonHeight - 22.0f) * 0.5f);
    Image(TextureCache::Instance().Fixed(ItemType::Gold), Px(ImVec2(22.0f, 22.0f)));
    PopFont();
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, kCategoryButtonHeight)));
}

void DrawLockedCard(UIItemFarming& card, ImVec2 origin, float width, const CardLayout& layout) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    DrawGlyph(dl, Glyph::Lock, At(origin, 28.0f, 62.0f), Px(28.0f), theme::Accent);
    MoveTo(origin, 50.0f, 50.0f);
    PushFont(FontSize::Normal);
    Text(LocalizeFormat("Text_Farming_Locked"), theme::TextDim);
    PopFont();
    PushFont(FontSize::Small);
    MoveTo(origin, 12.0f, 86.0f);
    WidgetText(card._textLevelCondition, FontSize::Small, card.levelMet ? theme::Good : theme::Bad);
    MoveTo(origin, 12.0f, 112.0f);
    Image(TextureCache::Instance().Fixed(ItemType::Gold), Px(ImVec2(20.0f, 20.0f)));
    MoveTo(origin, 38.0f, 112.0f);
    WidgetText(card._textGoldCondition, FontSize::Small, card.goldMet ? theme::Good : theme::Bad);
    PopFont();
    MoveTo(origin, 10.0f, layout.mainTop);
    Button(card._btnUnlock, LocalizeFormat("Text_Farming_Unlock"), Px(ImVec2(width - 20.0f, kTapSize)));
    if (card._goCantUnlock)
        dl->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Rgba(0x10, 0x12, 0x10, 0x60),
                          Px(kRounding));
}

void DrawOwnedCard(UIItemFarming& card, ImVec2 origin, float width, const CardLayout& layout) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    using State = UIItemFarming::State;
    const State state = card.state;

    // The crop (or the empty soil) with its state and time.
    const float top = layout.textTop;
    dl->AddRectFilled(At(origin, 10.0f, top), At(origin, 14.0f + kCropPicture, top + 4.0f + kCropPicture),
                      theme::Rgba(0x4A, 0x3A, 0x2A), Px(kRounding * 0.8f));
    if (state != State::Empty) {
        MoveTo(origin, 12.0f, top + 2.0f);
        Image(card._imageSeed, Px(ImVec2(kCropPicture, kCropPicture)));
    }
    const float left = kCropPicture + 22.0f;
    // The lines are recorded as "farming.plot.<area>.<part>" for tests.
    const std::string prefix = RecordingWidgets() ? "farming.plot." + card.areaKey : std::string();
    const auto id = [&prefix](const char* part) { return prefix.empty() ? prefix : prefix + part; };
    PushFont(FontSize::Small);
    if (state != State::Empty) {
        MoveTo(origin, left, top);
        ClippedText(card._textSeedName.text, width - left - 8.0f, theme::Text, id(".name"));
    }
    MoveTo(origin, left, state == State::Empty ? top + 18.0f : top + layout.lineStep);
    const ImU32 stateColour = state == State::Ready ? theme::Good : state == State::Empty ? theme::TextDim : theme::Accent;
    ClippedText(card._textState.text, width - left - 8.0f, stateColour, id(".state"));
    if (!card._textTime.text.empty()) {
        MoveTo(origin, left, top + 2.0f * layout.lineStep);
        ClippedText(card._textTime.text, width - left - 8.0f, theme::TextDim, id(".time"));
    }
    FittedText(At(origin, 12.0f, layout.survivalTop), Px(width - 24.0f), card._textSurvival.text, theme::TextDim, false,
               id(".survival"));
    PopFont();
    MoveTo(origin, 12.0f, layout.barTop);
    ProgressBar(card.survival, Px(ImVec2(width - 24.0f, 8.0f)), theme::Good);

    // The main button of the state, then compost and gloop where they apply.
    MoveTo(origin, 10.0f, layout.mainTop);
    const ImVec2 mainSize = Px(ImVec2(width - 20.0f, kTapSize));
    switch (state) {
        case State::Empty: Button(card._btnSeed, LocalizeFormat("Text_Farming_Plant"), mainSize); break;
        case State::Planted: Button(card._btnStart, LocalizeFormat("Text_Farming_Start"), mainSize); break;
        case State::Growing: Button(card._btnDestroy, LocalizeFormat("Text_Farming_Destroy"), mainSize); break;
        case State::Ready: Button(card._btnHarvest, LocalizeFormat("Text_Farming_Harvest"), mainSize); break;
        default: break;
    }
    if (state == State::Ready)
        dl->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Good, Px(kRounding), 0, Px(2.0f));
    if (state == State::Empty || state == State::Planted) {
        const float half = (width - 20.0f - 6.0f) * 0.5f;
        PushFont(FontSize::Small);
        const float top = layout.mainTop + kTapSize + 6.0f;
        MoveTo(origin, 10.0f, top);
        Button(card._btnCompost, LocalizeFormat("Text_Farming_AddCompost"), Px(ImVec2(half, kTapSize)));
        MoveTo(origin, 16.0f + half, top);
        Button(card._btnGloop, LocalizeFormat("Text_Farming_AddGloop"), Px(ImVec2(half, kTapSize)));
        PopFont();
    }
}

void DrawCard(UIItemFarming& card, float width, const CardLayout& layout) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 end = At(origin, width, layout.height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const bool locked = card.state == UIItemFarming::State::Locked;
    dl->AddRectFilled(origin, end, locked ? theme::Panel : theme::PanelRaised, Px(kRounding));
    dl->AddRect(origin, end, card.state == UIItemFarming::State::Ready ? theme::Good : theme::PanelBorder,
                Px(kRounding), 0, Px(1.0f));

    MoveTo(origin, 12.0f, 8.0f);
    PushFont(FontSize::Normal);
    ClippedText(card._textTitle.text, width - 70.0f, locked ? theme::TextDim : theme::Text);
    PopFont();
    if (!locked) {
        PushFont(FontSize::Small);
        const float w = ImGui::CalcTextSize(card._textCompost.text.c_str()).x / Scale();
        MoveTo(origin, width - w - 12.0f, 10.0f);
        Text(card._textCompost.text, theme::Proficiency);
        PopFont();
        DrawOwnedCard(card, origin, width, layout);
    } else {
        DrawLockedCard(card, origin, width, layout);
    }
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, layout.height)));
}

void DrawPage(UIViewFarmingScroller& page) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    const float half = (width - kGap) * 0.5f;
    const auto buttons = page.Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i % 2 == 1) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(static_cast<int>(i));
        DrawCategoryButton(*buttons[i], half);
        ImGui::PopID();
    }
    Gap(kGap * 0.5f);

    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    const std::string listId = "farming.list." + std::to_string(static_cast<int>(page.category));
    ImGui::BeginChild(listId.c_str(), ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    RecordWindow("farming.list");
    const float listWidth = ImGui::GetContentRegionAvail().x / Scale();
    const float cardWidth = (listWidth - kGap) * 0.5f;
    const CardLayout layout = Layout();
    for (UIItemFarmingRow* row : page.rows) {
        if (!row->gameObject()->activeSelf() || row->cards.empty()) continue;
        for (std::size_t i = 0; i < row->cards.size(); ++i) {
            if (i > 0) ImGui::SameLine(0, Px(kGap));
            ImGui::PushID(row->cards[i]);
            DrawCard(*row->cards[i], cardWidth, layout);
            ImGui::PopID();
        }
        Gap(kGap - ImGui::GetStyle().ItemSpacing.y / Scale());
    }
    Gap(kGap);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

}  // namespace

// Builds the screen from top to bottom, with the pages last because they take the height the other
// parts leave. The tab bar and the pages are given the same carousel, so both work from one
// position. The skill goal and the tab bar are left out when their pointers are null.
void DrawFarmingScreen(UIViewFarming& screen) {
    const float width = ImGui::GetContentRegionAvail().x / Scale();
    if (screen._skillGoal) {
        SkillGoalHeader(*screen._skillGoal, width, "farming.goal");
        Gap(6.0f);
    }
    if (screen.tabBar) TabBar(*screen.tabBar, screen.carousel, kTabBarHeight);
    Gap(kGap * 0.5f);
    // Half the width less the gap, so two shortcuts fill the line: 410 units give 200 each.
    const float shopWidth = (width - kGap) * 0.5f;
    for (std::size_t i = 0; i < screen._uiItemSimpleShops.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, Px(kGap));
        ImGui::PushID(static_cast<int>(i));
        DrawSimpleShop(*screen._uiItemSimpleShops[i], shopWidth, kShopHeight);
        ImGui::PopID();
    }
    Gap(kGap * 0.5f);
    const float height = ImGui::GetContentRegionAvail().y / Scale();
    // On a short window the pages still get 120 units, even if less is left.
    CarouselPages("farming.pages", screen.carousel, std::max(120.0f, height), [&screen](int index) {
        // The index comes from the carousel, not from the page list, so it is checked before use.
        // A page not yet marked as filled stays blank.
        if (index >= 0 && static_cast<std::size_t>(index) < screen._uiViewFarmingScrollerList.size()) {
            UIViewFarmingScroller& page = *screen._uiViewFarmingScrollerList[static_cast<std::size_t>(index)];
            if (page.filled) DrawPage(page);
        }
    });
}
AG_REGISTER_DRAWER(UIViewFarming, DrawFarmingScreen);

}  // namespace ag::draw
