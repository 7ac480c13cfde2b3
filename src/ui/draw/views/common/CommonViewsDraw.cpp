// The content of the confirmation popups: the description, then the
// confirming button beside the cancel button (or alone, for a message).
#include <algorithm>

#include "ui/draw/DrawRegistry.h"
#include "ui/views/common/UIViewCheck.h"
#include "ui/views/common/UIViewDoubleCheck.h"
#include "ui/draw/UiDraw.h"

namespace ag::draw {

namespace {

constexpr float kButtonHeight = kTapSize;

// The description, recorded for automation as `<ViewName>.desc`.
void Description(const std::string& id, const std::string& text, float width) {
    ImGui::Dummy(Px(ImVec2(0, 8)));
    PushFont(FontSize::Normal);
    if (ImGui::CalcTextSize(text.c_str()).x <= width) {
        TextCentered(text, width);
        RecordWidget(id, text);
        PopFont();
        return;
    }
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    ImGui::TextWrapped("%s", text.c_str());
    RecordWidget(id, text);
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();
    PopFont();
}

// Two buttons sharing the row: cancel on the left, the confirming one on the
// right; without `cancel` the confirming one alone, the row's width.
void ButtonRow(UIButton* cancel, const std::string& cancelLabel, UIButton& confirm, const std::string& confirmLabel,
               float width) {
    ImGui::Dummy(Px(ImVec2(0, 12)));
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const ImVec2 size(cancel ? (width - spacing) * 0.5f : width, Px(kButtonHeight));
    if (cancel) {
        Button(*cancel, cancelLabel, size);
        ImGui::SameLine();
    }
    Button(confirm, confirmLabel, size);
    // The confirming button carries the accent border (the button draws its
    // own fill, so style colours would not reach it).
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent,
                                        std::min(Px(10), size.y * 0.5f), 0, Px(2.0f));
}

}  // namespace

void DrawCheck(UIViewCheck& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    Description(view.ViewName + ".desc", view._textDesc, width);
    ButtonRow(view._onlyOK ? nullptr : &view._btnClose1, view._textCancel, view._btnOK, view._textOK, width);
}
AG_REGISTER_DRAWER(UIViewCheck, DrawCheck);

void DrawDoubleCheck(UIViewDoubleCheck& view) {
    const float width = ImGui::GetContentRegionAvail().x;
    Description(view.ViewName + ".desc", view._textDesc, width);
    PushFont(FontSize::Large);
    TextCentered(view._textGold, width, theme::Proficiency);
    RecordWidget(view.ViewName + ".gold", view._textGold);
    PopFont();
    ButtonRow(&view._btnClose1, view._textCancel, view._btnSell, view._textSell, width);
}
AG_REGISTER_DRAWER(UIViewDoubleCheck, DrawDoubleCheck);

}  // namespace ag::draw
