// The notices over the game: a column of pills under the top bar, one per
// notice in the list's order, each with its picture and text, drawn with the
// notice's tweened height and alpha; the level-up banner that slides down
// from above the top of the canvas; and, while saves fail, a red bar right
// under the top bar that stays until a save succeeds.
#include <algorithm>
#include <vector>

#include "ui/draw/DrawParts.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/notices/SaveFailureNotice.h"
#include "ui/notices/ToastLevelUp.h"
#include "ui/notices/ToastNotice.h"

namespace ag::draw {

namespace {

// Notices and the banner come to rest below the top bar's buttons and below
// the screen's header (its level and pace, about 90 units under the bar).
constexpr float kListTop = kTopBarHeight + 100.0f;
constexpr float kPillGap = 6.0f;
constexpr float kIconSize = 32.0f;
constexpr float kBannerHeight = 120.0f;
constexpr float kBannerWidth = 460.0f;
// The banner's top edge at anchored y 0 (hidden): fully above the canvas.
constexpr float kBannerHiddenTop = -(kBannerHeight + 20.0f);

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

void DrawPill(const ToastNoticeItem& item, float top) {
    const std::optional<PillLook> look = LookOf(item);
    const float height = item.rect.y;
    if (!look || height <= 0.5f) return;
    const float alpha = std::clamp(item.Alpha(), 0.0f, 1.0f);
    const float width = item.rect.x;
    const float left = (kCanvasWidth - width) * 0.5f;
    const ImVec2 min = CanvasPoint(left, top);
    const ImVec2 max = CanvasPoint(left + width, top + height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float rounding = std::min(Px(height * 0.5f), Px(ToastNoticeItem::kSize.y * 0.5f));

    dl->AddRectFilled(ImVec2(min.x + Px(2), min.y + Px(3)), ImVec2(max.x + Px(2), max.y + Px(3)),
                      Faded(theme::Rgba(0, 0, 0, 90), alpha), rounding);
    dl->AddRectFilled(min, max, Faded(look->fill, alpha * 0.96f), rounding);
    dl->AddRect(min, max, Faded(look->border, alpha), rounding, 0, std::max(1.0f, Px(1.5f)));

    // While growing, the content is cut to the pill's current height.
    ImGui::PushClipRect(min, max, true);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::max(alpha, 0.001f));
    const float fullHeight = ToastNoticeItem::kSize.y;
    const float contentTop = top + (height - fullHeight) * 0.5f;
    float x = left + 16.0f;
    ImGui::SetCursorScreenPos(CanvasPoint(x, contentTop + (fullHeight - kIconSize) * 0.5f));
    Image(*look->image, Px(ImVec2(kIconSize, kIconSize)), alpha);
    x += kIconSize + 12.0f;
    if (look->masteryMark) {
        MasteryMark(dl, CanvasPoint(x + 6.0f, contentTop + fullHeight * 0.5f), alpha);
        x += 18.0f;
    }
    PushFont(FontSize::Normal);
    const float lineHeight = ImGui::GetTextLineHeight();
    PopFont();
    ImGui::SetCursorScreenPos(ImVec2(CanvasPoint(x, 0).x, CanvasPoint(0, contentTop + fullHeight * 0.5f).y - lineHeight * 0.5f));
    WidgetText(*look->text, FontSize::Normal, look->textColour);
    ImGui::PopStyleVar();
    ImGui::PopClipRect();
    // The newest notice of a kind wins the id: it is drawn last.
    if (RecordingWidgets() && !item.widgetKey.empty()) {
        const std::string id = "notice." + item.widgetKey;
        RecordWidgetRect(id, min, max);
        RecordWidgetText(id, look->text->text);
    }
}

void DrawNoticeList(const ToastNotice& list, float top) {
    for (const ToastNoticeItem* item : list.Notices()) {
        DrawPill(*item, top);
        // The gap grows with the pill, so a new notice pushes the others smoothly.
        top += item->rect.y + kPillGap * std::clamp(item->rect.y / ToastNoticeItem::kSize.y, 0.0f, 1.0f);
    }
}

// The banner's tween runs from 0 (hidden) to kShownY (down); drawn, that
// travel ends at the notices' resting line.
float BannerTop(const ToastLevelUp& banner) {
    const float travel = std::clamp(banner._rect.y / ToastLevelUp::kShownY, 0.0f, 1.0f);
    return kBannerHiddenTop + travel * (kListTop - kBannerHiddenTop);
}

void DrawBanner(const ToastLevelUp& banner) {
    if (!banner.IsVisible()) return;
    const float top = BannerTop(banner);
    const float left = (kCanvasWidth - kBannerWidth) * 0.5f + banner._rect.x;
    const ImVec2 min = CanvasPoint(left, top);
    const ImVec2 max = CanvasPoint(left + kBannerWidth, top + kBannerHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(ImVec2(min.x + Px(3), min.y + Px(5)), ImVec2(max.x + Px(3), max.y + Px(5)),
                      theme::Rgba(0, 0, 0, 110), Px(18));
    dl->AddRectFilled(min, max, theme::PanelRaised, Px(18));
    dl->AddRectFilled(min, ImVec2(max.x, min.y + Px(6)), theme::Accent, Px(18), ImDrawFlags_RoundCornersTop);
    dl->AddRect(min, max, theme::Accent, Px(18), 0, std::max(1.0f, Px(2.0f)));

    constexpr float kIcon = 64.0f;
    const float iconLeft = left + 24.0f;
    const float iconTop = top + (kBannerHeight - kIcon) * 0.5f + 3.0f;
    dl->AddCircleFilled(CanvasPoint(iconLeft + kIcon * 0.5f, iconTop + kIcon * 0.5f), Px(kIcon * 0.5f + 6.0f),
                        theme::Rgba(0x2A, 0x22, 0x14), 32);
    ImGui::SetCursorScreenPos(CanvasPoint(iconLeft, iconTop));
    Image(banner._skillIcon, Px(ImVec2(kIcon, kIcon)));

    const float textLeft = iconLeft + kIcon + 20.0f;
    const float textWidth = left + kBannerWidth - 20.0f - textLeft;
    PushFont(FontSize::Large);
    const float lineHeight = ImGui::GetTextLineHeight();
    PopFont();
    ImGui::SetCursorScreenPos(ImVec2(CanvasPoint(textLeft, 0).x, CanvasPoint(0, top + kBannerHeight * 0.5f + 3.0f).y - lineHeight * 0.5f));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(textWidth));
    WidgetText(banner._text, FontSize::Large, theme::Accent);
    ImGui::PopTextWrapPos();
    RecordWidgetRect("notice.levelup", min, max);
    RecordWidgetText("notice.levelup", banner._text.text);
}

// The bar's height follows its wrapped text; returns the bar's bottom edge.
float DrawSaveFailure(const SaveFailureNotice& notice) {
    constexpr float kMargin = 8.0f;
    constexpr float kPad = 12.0f;
    const float top = kTopBarHeight + 4.0f;
    const float width = kCanvasWidth - 2 * kMargin;
    PushFont(FontSize::Normal);
    const ImVec2 textSize = ImGui::CalcTextSize(notice.text.c_str(), nullptr, false, Px(width - 2 * kPad));
    const float height = textSize.y / Scale() + 2 * kPad;
    const ImVec2 min = CanvasPoint(kMargin, top);
    const ImVec2 max = CanvasPoint(kMargin + width, top + height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(min, max, theme::Rgba(0x5A, 0x1E, 0x1A, 0xF2), Px(10));
    dl->AddRect(min, max, theme::Bad, Px(10), 0, std::max(1.0f, Px(2.0f)));
    ImGui::SetCursorScreenPos(CanvasPoint(kMargin + kPad, top + kPad));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(width - 2 * kPad));
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    ImGui::TextUnformatted(notice.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    PopFont();
    RecordWidgetRect(SaveFailureNotice::kWidgetId, min, max);
    RecordWidgetText(SaveFailureNotice::kWidgetId, notice.text);
    return top + height;
}

}  // namespace

void DrawNotices(GameObject& canvas) {
    const auto* list = canvas.GetComponentInChildren<ToastNotice>();
    const auto* banner = canvas.GetComponentInChildren<ToastLevelUp>();
    const auto* saveFailure = canvas.GetComponentInChildren<SaveFailureNotice>();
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
    // The notices make way for the banner while it is down, moving with it.
    float listTop = kListTop;
    if (saveFailureShown) listTop = std::max(listTop, DrawSaveFailure(*saveFailure) + kPillGap);
    if (bannerShown) listTop = std::max(listTop, BannerTop(*banner) + kBannerHeight + kPillGap * 2);
    if (anyNotice) DrawNoticeList(*list, listTop);
    if (bannerShown) DrawBanner(*banner);
    ImGui::End();
}

}  // namespace ag::draw
