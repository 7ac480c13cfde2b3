// The shop: the paged tab bar, then the page of the selected tab as a
// scrolling list of rows of one height (only the rows in view are drawn).
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DesignData.h"
#include "ui/draw/DrawRegistry.h"
#include "ui/draw/views/shop/ShopConditionDraw.h"
#include "ui/draw/UiDraw.h"
#include "ui/draw/WidgetsDraw.h"
#include "ui/screens/MagneticScrollTab.h"
#include "ui/views/shop/UIViewShop.h"

namespace ag::draw {

namespace {

constexpr float kGap = 10.0f;
constexpr float kRowHeight = 150.0f;
constexpr float kPicture = 64.0f;
constexpr float kBuyWidth = 104.0f;
constexpr float kBuyHeight = kTapSize;

void DrawOwnership(const UIItemShop& row, ImVec2 origin, float width) {
    // Without either mark there is no badge; if both are set, the owned one wins.
    if (!row._goOwned && !row._goNotowned) return;
    const std::string& text = row._goOwned ? row._textOwnCount.text : row._textNotOwned.text;
    PushFont(FontSize::Small);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec2 max = At(origin, width - 10.0f, 34.0f);
    // The lower right corner is fixed and the badge grows left and up with its text, with 7 units
    // of padding at the sides and 3 above and below.
    const ImVec2 min(max.x - size.x - Px(14.0f), max.y - size.y - Px(6.0f));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(min, max, row._goOwned ? theme::Rgba(0x2A, 0x5A, 0x36) : theme::Ground, Px(8));
    dl->AddText(ImVec2(min.x + Px(7.0f), min.y + Px(3.0f)), row._goOwned ? theme::Good : theme::TextDim, text.c_str());
    PopFont();
}

// The description's top and the room it has, in units.
float DescTop() {
    PushFont(FontSize::Normal);
    const float nameHeight = ImGui::GetTextLineHeight() / Scale();
    PopFont();
    return 10.0f + nameHeight + 2.0f;
}
float DescWidth(float width) { return width - (30.0f + kPicture) - 12.0f; }

// One height for the page's rows: enough for the longest description, whole.
float RowHeight(const UIViewShopScroller& page, float width) {
    PushFont(FontSize::Small);
    float tallest = 0.0f;
    for (const auto& row : page.rows)
        tallest = std::max(tallest, ImGui::CalcTextSize(row->_textDesc.text.c_str(), nullptr, false, Px(DescWidth(width))).y);
    PopFont();
    const float content = DescTop() + tallest / Scale() + 8.0f + kBuyHeight + 10.0f + kGap;
    return std::max(kRowHeight, std::ceil(content));
}

void DrawRow(UIItemShop& row, float width, float rowHeight) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 end = At(origin, width, rowHeight - kGap);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, end, theme::Panel, Px(12));
    dl->AddRect(origin, end, theme::PanelBorder, Px(12), 0, Px(1.0f));

    dl->AddRectFilled(At(origin, 10.0f, 10.0f), At(origin, 18.0f + kPicture, 18.0f + kPicture), theme::Ground, Px(10));
    MoveTo(origin, 14.0f, 14.0f);
    Image(row._imageItem, Px(ImVec2(kPicture, kPicture)));

    const float textLeft = 30.0f + kPicture;
    const bool marked = row._goOwned || row._goNotowned;
    MoveTo(origin, textLeft, 10.0f);
    ClippedText(row._textName.text, width - textLeft - (marked ? 120.0f : 12.0f), theme::Text);
    MoveTo(origin, textLeft, DescTop());
    PushFont(FontSize::Small);
    // The whole description: the page's rows are as tall as its longest one.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + Px(DescWidth(width)));
    Text(row._textDesc.text, theme::TextDim);
    ImGui::PopTextWrapPos();
    if (RecordingWidgets() && row._btnPurchase.id.starts_with("shop.buy."))
        RecordWidget("shop.desc." + row._btnPurchase.id.substr(9), row._textDesc.text);
    PopFont();
    DrawOwnership(row, origin, width);

    // The requirements along the bottom, the buy button on the right.
    const float bottom = rowHeight - kGap - 10.0f - kBuyHeight;
    MoveTo(origin, 12.0f, bottom);
    ImGui::BeginGroup();
    float used = 0.0f;
    const float room = width - kBuyWidth - 34.0f;
    const std::size_t count = row._uiConditionShops.size();
    std::size_t drawn = 0;
    for (const auto& condition : row._uiConditionShops) {
        const float chip = ShopConditionWidth(*condition);
        // What does not fit is counted in a "+n" after the last chip (the
        // purchase popup shows every requirement); room for it is kept unless
        // this chip is the last.
        const float reserve = drawn + 1 < count ? 40.0f : 0.0f;
        if (used > 0.0f && used + chip + reserve > room) break;
        if (used > 0.0f) ImGui::SameLine(0, Px(6.0f));
        DrawShopCondition(*condition, kBuyHeight);
        used += chip + 6.0f;
        ++drawn;
    }
    if (drawn < count) {
        ImGui::SameLine(0, Px(6.0f));
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + Px(kBuyHeight * 0.5f) - ImGui::GetTextLineHeight() * 0.5f);
        Text("+" + std::to_string(count - drawn), theme::TextDim);
    }
    ImGui::EndGroup();
    MoveTo(origin, width - kBuyWidth - 10.0f, bottom);
    Button(row._btnPurchase, row._textPurchase.text, Px(ImVec2(kBuyWidth, kBuyHeight)));
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent, Px(10), 0,
                                        Px(2.0f));

    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, rowHeight - kGap)));
}

// A sideways drag over the page moves the pages; letting go snaps them to the
// nearest page (a drag that started on a button cancels its press).
void FollowSwipe(PageCarousel& carousel, float pageWidth) {
    // Kept between frames, since a swipe lasts from the frame that recognises it until the button
    // is let go.
    static bool swiping = false;
    if (pageWidth <= 0.0f) return;
    if (!swiping) {
        if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ||
            !ImGui::IsMouseDragging(ImGuiMouseButton_Left, Px(24.0f)))
            return;
        const ImVec2 drag = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left);
        // The sideways part must be at least twice the vertical one: 40 across and 15 down starts
        // a swipe, 40 across and 25 down does not.
        if (std::fabs(drag.x) < 2.0f * std::fabs(drag.y)) return;
        swiping = true;
        ImGui::ClearActiveID();
        // The first step passes on the whole distance dragged so far, so the page catches up with
        // the pointer; later frames add only their own movement. Dragging 30 pixels left on a page
        // of 300 moves the carousel by 0.1.
        carousel.Drag(-drag.x / pageWidth);
        return;
    }
    // The hover test is not repeated here, so a swipe goes on when the pointer leaves the page.
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        carousel.Drag(-ImGui::GetIO().MouseDelta.x / pageWidth);
    } else {
        swiping = false;
        carousel.Release();
    }
}

void DrawPage(UIViewShop& screen, UIViewShopScroller& page) {
    // While the pages move, the page shown slides with them.
    const float width = ImGui::GetContentRegionAvail().x;
    FollowSwipe(screen.carousel, width);
    const float offset = (screen.carousel.Position() - static_cast<float>(screen._index)) * width;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() - offset);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
    ImGui::BeginChild("shop.page", ImVec2(width, 0), false, ImGuiWindowFlags_NoScrollbar);
    const float rowWidth = ImGui::GetContentRegionAvail().x / Scale();
    const float rowHeight = RowHeight(page, rowWidth);
    const float step = Px(rowHeight);
    if (page.scrollToRow) {
        // The row comes into view, as high up as the list allows.
        ImGui::SetScrollY(static_cast<float>(*page.scrollToRow) * step);
        page.scrollToRow.reset();
    }
    // Rows have one height: only those in view are drawn; the rest keep their space.
    const float top = ImGui::GetScrollY();
    const float visible = ImGui::GetWindowHeight();
    const int count = static_cast<int>(page.rows.size());
    const int first = std::clamp(static_cast<int>(top / step) - 1, 0, count);
    const int last = std::clamp(static_cast<int>((top + visible) / step) + 1, 0, count);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    for (int i = first; i < last; ++i) {
        ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + static_cast<float>(i) * step));
        ImGui::PushID(i);
        DrawRow(*page.rows[static_cast<std::size_t>(i)], rowWidth, rowHeight);
        ImGui::PopID();
    }
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(ImVec2(Px(rowWidth), static_cast<float>(count) * step + Px(kGap)));
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

}  // namespace

float ShopConditionWidth(const UIItemShopCondition& condition) {
    PushFont(FontSize::Small);
    const float text = ImGui::CalcTextSize(condition._text.text.c_str()).x / Scale();
    PopFont();
    // The 42 units around the text are 36 before it (margin, a picture of 24 and a gap) and 6
    // after it. They must match the offsets used in DrawShopCondition.
    return 28.0f + text + 14.0f;
}

void DrawShopCondition(const UIItemShopCondition& condition, float height) {
    const float width = ShopConditionWidth(condition);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(origin, At(origin, width, height), theme::Ground, Px(height * 0.5f));
    const float picture = std::min(24.0f, height - 8.0f);
    MoveTo(origin, 8.0f, (height - picture) * 0.5f);
    Image(condition._image, Px(ImVec2(picture, picture)));
    PushFont(FontSize::Small);
    MoveTo(origin, 12.0f + picture, (height - ImGui::GetTextLineHeight() / Scale()) * 0.5f);
    Text(condition._text.text, condition.canPurchase ? theme::Good : theme::Bad);
    PopFont();
    // Ending with one item of the chip's full size lets the caller's SameLine continue from its
    // right edge, not from the text's.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(Px(ImVec2(width, height)));
}

void DrawShopScreen(UIViewShop& screen) {
    if (MagneticScrollTabController* tabs = screen._uiItemShopTabs) TabBar(*tabs, screen.carousel, kTapSize);
    Gap(4.0f);
    if (UIViewShopScroller* page = screen.CurrentPage()) DrawPage(screen, *page);
}
AG_REGISTER_DRAWER(UIViewShop, DrawShopScreen);

}  // namespace ag::draw
