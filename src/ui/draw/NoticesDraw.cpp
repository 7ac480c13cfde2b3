// The notices over the game, in the band left free for them under the top
// bar: a row of pills in the list's order, each as wide as its picture and
// text, drawn with the notice's tweened height and alpha; the level-up banner
// that slides down from above the top of the canvas into the same band; and,
// while saves fail, a red bar right under the top bar that stays until a save
// succeeds, in the same band.
#include <algorithm>
#include <cfloat>
#include <vector>

#include "ui/draw/DrawParts.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/notices/SaveFailureNotice.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"

namespace ag::draw {

namespace {

// Notices rest in the band of their own under the top bar, side by side; the
// level-up banner comes down into the same band.
constexpr float kBandMargin = 8.0f;
constexpr float kPillHeight = kNoticeBandHeight - 10.0f;
constexpr float kPillGap = 6.0f;
constexpr float kPillPad = 12.0f;
constexpr float kIconSize = 28.0f;
constexpr float kMarkWidth = 16.0f;
constexpr float kBannerHeight = kNoticeBandHeight - 4.0f;
constexpr float kBannerWidth = 460.0f;
// The banner's top edge at anchored y 0 (hidden): fully above the canvas.
constexpr float kBannerHiddenTop = -(kBannerHeight + 20.0f);
// The band's width for the notices, in units.
constexpr float kBandWidth = kCanvasWidth - 2 * kBandMargin;

ImU32 Faded(ImU32 colour, float alpha) {
    const auto a = static_cast<float>((colour >> 24) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f);
    return (colour & 0x00FFFFFFu) | (static_cast<ImU32>(a + 0.5f) << 24);
}

ImVec2 CanvasPoint(float x, float y) {
    const ImVec2 origin = CurrentCanvasLayout().origin;
    return ImVec2(origin.x + Px(x), origin.y + Px(y));
}

// What one notice shows, by its active variant.
struct PillLook {
    const std::optional<ag::Image>* image = nullptr;
    const TextElement* text = nullptr;
    ImU32 fill = theme::PanelRaised;
    ImU32 border = theme::PanelBorder;
    ImU32 textColour = theme::Text;
    bool masteryMark = false;
};

std::optional<PillLook> LookOf(const ToastNoticeItem& item) {
    using V = ToastNoticeItem::Variant;
    if (item.variant == V::Reward)
        return PillLook{&item._imageReward, &item._txtReward, theme::PanelRaised, theme::Accent, theme::Text, false};
    if (item.variant == V::MasteryLevelUp)
        return PillLook{&item._imageMasteryLevelUp, &item._txtMasteryLevelUp, theme::Rgba(0x3A, 0x2E, 0x48),
                        theme::Mastery, theme::Mastery, true};
    if (item.variant == V::AnnounceGreen)
        return PillLook{&item._imageAnnounceGreen, &item._txtAnnounceGreen, theme::Rgba(0x1F, 0x40, 0x2B), theme::Good,
                        theme::Text, false};
    if (item.variant == V::AnnounceRed)
        return PillLook{&item._imageAnnounceRed, &item._txtAnnounceRed, theme::Rgba(0x4A, 0x24, 0x22), theme::Bad,
                        theme::Text, false};
    return std::nullopt;
}

// A small upward chevron before a mastery level.
void MasteryMark(ImDrawList* dl, ImVec2 centre, float alpha) {
    const float s = Px(7);
    dl->AddTriangleFilled(ImVec2(centre.x, centre.y - s), ImVec2(centre.x + s, centre.y + s * 0.6f),
                          ImVec2(centre.x - s, centre.y + s * 0.6f), Faded(theme::Mastery, alpha));
}

// How a notice's text is set: one line of the normal font, else of the small
// one, else two lines of the small one, whichever first fits the band.
struct PillText {
    FontSize font = FontSize::Normal;
    float width = 0;  // units
    bool wraps = false;
};

PillText FitText(const std::string& text, float room) {
    for (FontSize font : {FontSize::Normal, FontSize::Small}) {
        const float width = TextWidth(text, font) / Scale();
        if (width <= room) return {font, width, false};
    }
    return {FontSize::Small, room, true};
}

// The notice's whole width in units: pads, picture, mark and text.
float PillWidth(const PillLook& look, const PillText& text) {
    return kPillPad + kIconSize + 8.0f + (look.masteryMark ? kMarkWidth : 0.0f) + text.width + kPillPad;
}

float TextRoom(const PillLook& look) {
    return kBandWidth - 2 * kPillPad - kIconSize - 8.0f - (look.masteryMark ? kMarkWidth : 0.0f);
}

// How far the notice has grown in, 0..1.
float Growth(const ToastNoticeItem& item) { return std::clamp(item.rect.y / ToastNoticeItem::kSize.y, 0.0f, 1.0f); }

void DrawPill(const ToastNoticeItem& item, const PillLook& look, const PillText& text, float left) {
    const float grown = Growth(item);
    const float height = kPillHeight * grown;
    if (height <= 0.5f) return;
    const float alpha = std::clamp(item.Alpha(), 0.0f, 1.0f);
    const float width = PillWidth(look, text);
    const float top = TopBarHeight() + (kNoticeBandHeight - height) * 0.5f;
    const ImVec2 min = CanvasPoint(left, top);
    const ImVec2 max = CanvasPoint(left + width, top + height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = Px(std::min(height, kPillHeight) * 0.5f);

    dl->AddRectFilled(ImVec2(min.x + Px(2), min.y + Px(3)), ImVec2(max.x + Px(2), max.y + Px(3)),
                      Faded(theme::Rgba(0, 0, 0, 90), alpha), rounding);
    dl->AddRectFilled(min, max, Faded(look.fill, alpha * 0.96f), rounding);
    dl->AddRect(min, max, Faded(look.border, alpha), rounding, 0, std::max(1.0f, Px(1.5f)));

    // While growing, the content is cut to the pill's current height.
    ImGui::PushClipRect(min, max, true);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::max(alpha, 0.001f));
    const float middle = TopBarHeight() + kNoticeBandHeight * 0.5f;
    float x = left + kPillPad;
    ImGui::SetCursorScreenPos(CanvasPoint(x, middle - kIconSize * 0.5f));
    Image(*look.image, Px(ImVec2(kIconSize, kIconSize)), alpha);
    x += kIconSize + 8.0f;
    if (look.masteryMark) {
        MasteryMark(dl, CanvasPoint(x + 6.0f, middle), alpha);
        x += kMarkWidth;
    }
    PushFont(text.font);
    const float lineHeight = ImGui::GetTextLineHeight();
    PopFont();
    const float lines = text.wraps ? 2.0f : 1.0f;
    ImGui::SetCursorScreenPos(ImVec2(CanvasPoint(x, 0).x, CanvasPoint(0, middle).y - lineHeight * lines * 0.5f));
    if (text.wraps) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(text.width));
    WidgetText(*look.text, text.font, look.textColour);
    if (text.wraps) ImGui::PopTextWrapPos();
    ImGui::PopStyleVar();
    ImGui::PopClipRect();
    // The newest notice of a kind wins the id: it is drawn last.
    if (RecordingWidgets() && !item.widgetKey.empty()) {
        const std::string id = "notice." + item.widgetKey;
        RecordWidgetRect(id, min, max);
        RecordWidgetText(id, look.text->text);
    }
}

// The notices in one row, in the list's order, centred in the band. When the
// row is full the oldest give way: a notice is shown whole or not at all.
void DrawNoticeList(const ToastNotice& list) {
    struct Placed {
        const ToastNoticeItem* item;
        PillLook look;
        PillText text;
        float width;  // with the gap after it
    };
    static std::vector<Placed> row;
    row.clear();
    float total = 0.0f;
    const std::vector<ToastNoticeItem*> notices = list.Notices();
    for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
        const std::optional<PillLook> look = LookOf(**it);
        if (!look) continue;
        const PillText text = FitText(look->text->text, TextRoom(*look));
        const float width = PillWidth(*look, text) + kPillGap;
        if (total + width > kBandWidth + kPillGap && !row.empty()) break;
        row.push_back({*it, *look, text, width});
        total += width;
    }
    float left = (kCanvasWidth - std::max(0.0f, total - kPillGap)) * 0.5f;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        DrawPill(*it->item, it->look, it->text, left);
        left += it->width;
    }
}

// The banner's tween runs from 0 (hidden) to kShownY (down); drawn, that
// travel ends at the notices' resting line.
float BannerTop(const ToastLevelUp& banner) {
    const float travel = std::clamp(banner._rect.y / ToastLevelUp::kShownY, 0.0f, 1.0f);
    const float rest = TopBarHeight() + (kNoticeBandHeight - kBannerHeight) * 0.5f;
    return kBannerHiddenTop + travel * (rest - kBannerHiddenTop);
}

void DrawBanner(const ToastLevelUp& banner) {
    if (!banner.IsVisible()) return;
    const float top = BannerTop(banner);
    const float left = (kCanvasWidth - kBannerWidth) * 0.5f + banner._rect.x;
    const ImVec2 min = CanvasPoint(left, top);
    const ImVec2 max = CanvasPoint(left + kBannerWidth, top + kBannerHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = Px(kBannerHeight * 0.5f);
    dl->AddRectFilled(ImVec2(min.x + Px(3), min.y + Px(4)), ImVec2(max.x + Px(3), max.y + Px(4)),
                      theme::Rgba(0, 0, 0, 110), rounding);
    dl->AddRectFilled(min, max, theme::PanelRaised, rounding);
    dl->AddRect(min, max, theme::Accent, rounding, 0, std::max(1.0f, Px(2.0f)));

    constexpr float kIcon = 32.0f;
    const float iconLeft = left + 18.0f;
    const float middle = top + kBannerHeight * 0.5f;
    dl->AddCircleFilled(CanvasPoint(iconLeft + kIcon * 0.5f, middle), Px(kIcon * 0.5f + 3.0f),
                        theme::Rgba(0x2A, 0x22, 0x14), 32);
    ImGui::SetCursorScreenPos(CanvasPoint(iconLeft, middle - kIcon * 0.5f));
    Image(banner._skillIcon, Px(ImVec2(kIcon, kIcon)));

    // The line in the largest font it fits in.
    const float textLeft = iconLeft + kIcon + 14.0f;
    const float textWidth = left + kBannerWidth - 18.0f - textLeft;
    FontSize font = FontSize::Small;
    for (FontSize larger : {FontSize::Normal, FontSize::Large})
        if (TextWidth(banner._text.text, larger) <= Px(textWidth)) font = larger;
    PushFont(font);
    const float lineHeight = ImGui::GetTextLineHeight();
    PopFont();
    ImGui::SetCursorScreenPos(ImVec2(CanvasPoint(textLeft, 0).x, CanvasPoint(0, middle).y - lineHeight * 0.5f));
    ImGui::PushClipRect(min, max, true);
    WidgetText(banner._text, font, theme::Accent);
    ImGui::PopClipRect();
    RecordWidgetRect("notice.levelup", min, max);
    RecordWidgetText("notice.levelup", banner._text.text);
}

// The bar fills the notices' band, over the notices, so the screen below
// keeps its first line: its text wrapped, in the normal font, else in the
// small one, else in the small one scaled down until it fits.
void DrawSaveFailure(const SaveFailureNotice& notice) {
    constexpr float kMargin = 8.0f;
    constexpr float kPadX = 12.0f;
    constexpr float kPadY = 3.0f;
    constexpr float kBarHeight = kNoticeBandHeight - 4.0f;
    const float width = kCanvasWidth - 2 * kMargin;
    const float wrap = Px(width - 2 * kPadX);
    const float room = Px(kBarHeight - 2 * kPadY);
    const char* begin = notice.text.c_str();
    const char* end = begin + notice.text.size();
    ImFont* font = nullptr;
    float size = 0.0f;
    const auto height = [&] { return font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end).y; };
    for (FontSize candidate : {FontSize::Normal, FontSize::Small}) {
        PushFont(candidate);
        font = ImGui::GetFont();
        size = ImGui::GetFontSize();
        PopFont();
        if (height() <= room) break;
    }
    // Smaller text takes fewer lines: a few steps settle on a size that fits.
    for (int step = 0; step < 4 && height() > room; ++step) size *= std::max(0.5f, room / height());
    const float top = TopBarHeight() + 2.0f;
    const ImVec2 min = CanvasPoint(kMargin, top);
    const ImVec2 max = CanvasPoint(kMargin + width, top + kBarHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(min, max, theme::Rgba(0x5A, 0x1E, 0x1A, 0xF2), Px(10));
    dl->AddRect(min, max, theme::Bad, Px(10), 0, std::max(1.0f, Px(2.0f)));
    const ImVec2 at(min.x + Px(kPadX), min.y + (Px(kBarHeight) - height()) * 0.5f);
    dl->AddText(font, size, at, theme::Text, begin, end, wrap);
    RecordWidgetRect(SaveFailureNotice::kWidgetId, min, max);
    RecordWidgetText(SaveFailureNotice::kWidgetId, notice.text);
}

}  // namespace

void DrawNotices(GameObject& canvas) {
    const auto* list = FindInChildrenCached<ToastNotice>(canvas);
    const auto* banner = FindInChildrenCached<ToastLevelUp>(canvas);
    const auto* saveFailure = FindInChildrenCached<SaveFailureNotice>(canvas);
    const bool anyNotice = list != nullptr && !list->Notices().empty();
    const bool bannerShown = banner != nullptr && banner->IsVisible();
    const bool saveFailureShown = saveFailure != nullptr && saveFailure->shown;
    if (!anyNotice && !bannerShown && !saveFailureShown) return;

    const CanvasLayout& layout = CurrentCanvasLayout();
    ImGui::SetNextWindowPos(layout.origin);
    ImGui::SetNextWindowSize(layout.size);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollbar;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##notices", nullptr, flags);
    ImGui::PopStyleVar();
    // The banner comes down over the notices' band; the failing-save bar
    // stays over both until a save succeeds.
    if (anyNotice) DrawNoticeList(*list);
    if (bannerShown) DrawBanner(*banner);
    if (saveFailureShown) DrawSaveFailure(*saveFailure);
    ImGui::End();
}

}  // namespace ag::draw
