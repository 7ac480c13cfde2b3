// The settings popup: one row per setting (its name on the left, its
// controls on the right), then the paste box, export, the statistics and
// import, and the backups.
#include <algorithm>
#include <string>

#include "ui/draw/DrawRegistry.h"
#include "ui/draw/UiDraw.h"
#include "ui/views/settings/UIViewSettings.h"

namespace ag::draw {

namespace {

constexpr float kRowHeight = kTapSize;
constexpr float kSmallButton = kTapSize;

// Starts a row: the name, vertically centred; returns the row's top.
float BeginRow(const std::string& name) {
    const float top = ImGui::GetCursorPosY();
    const float left = ImGui::GetCursorPosX();
    ImGui::SetCursorPosY(top + (Px(kRowHeight) - ImGui::GetTextLineHeight()) * 0.5f);
    Text(name);
    // Back to the row's corner, since drawing the name moved the cursor down a line.
    ImGui::SetCursorPos(ImVec2(left, top));
    return top;
}

void EndRow(float left, float top) {
    // Counted from the row's top, not from the last control, so each row takes the same height
    // whatever its controls left the cursor at.
    ImGui::SetCursorPos(ImVec2(left, top + Px(kRowHeight) + ImGui::GetStyle().ItemSpacing.y));
}

// Controls of total `width` pixels right-aligned in a row starting at `left`.
void AlignRight(float left, float inner, float width, float top) { ImGui::SetCursorPos(ImVec2(left + inner - width, top)); }

void Outline(bool on) {
    if (!on) return;
    // Frames the item submitted last, so it must directly follow the Button it belongs to.
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), theme::Accent, Px(8), 0,
                                        Px(2.0f));
}

void Toggle(UIButton& button, bool on, const UIViewSettings& view, float left, float inner, float top) {
    const float width = Px(96);
    AlignRight(left, inner, width, top);
    Button(button, on ? view.textOn : view.textOff, ImVec2(width, Px(kRowHeight)));
    Outline(on);
}

// "-  80 %  +" at the right of the row. The value's cell holds the widest
// value ("100 %", "150 %") at the text size in use, so it never runs into "+".
// Returns the controls' width.
float Stepper(UIButton& down, UIButton& up, int value, float left, float inner, float top) {
    const float button = Px(kSmallButton);
    const float valueWidth = std::max(Px(80), ImGui::CalcTextSize("000 %").x + Px(12));
    AlignRight(left, inner, button * 2 + valueWidth, top);
    Button(down, "-", ImVec2(button, button));
    ImGui::SameLine(0, 0);
    const std::string text = std::to_string(value) + " %";
    const float x = ImGui::GetCursorPosX();
    ImGui::SetCursorPosY(top + (Px(kRowHeight) - ImGui::GetTextLineHeight()) * 0.5f);
    TextCentered(text, valueWidth);
    if (RecordingWidgets()) RecordWidget(down.id.substr(0, down.id.rfind('.')) + ".value", text);
    ImGui::SetCursorPos(ImVec2(x + valueWidth, top));
    Button(up, "+", ImVec2(button, button));
    return button * 2 + valueWidth;
}

int ResizeString(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(data->UserData);
        // Resizing may move the string's storage, so ImGui has to be given the new pointer below
        // or it would go on writing to the old one.
        text->resize(static_cast<std::size_t>(data->BufTextLen));
        data->Buf = text->data();
    }
    return 0;
}

// The backups, newest first, each with its restore button; beyond two rows
// the list scrolls, so the popup keeps its size.
void DrawBackups(UIViewSettings& view, float left, float inner) {
    ImGui::Dummy(Px(ImVec2(0, 6)));
    ImGui::SetCursorPosX(left);
    Text(view.textBackups);
    if (view.backups.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, theme::TextDim);
        ImGui::TextUnformatted(view.textNoBackups.c_str());
        ImGui::PopStyleColor();
        return;
    }
    const float button = Px(110);
    // A row: the time over the level and the reason, the button beside them.
    constexpr float kVisibleRows = 2.4f;
    const float rowHeight = std::max(Px(kRowHeight), 2 * ImGui::GetTextLineHeightWithSpacing());
    const float rowStep = rowHeight + ImGui::GetStyle().ItemSpacing.y;
    const float height = std::min(static_cast<float>(view.backups.size()), kVisibleRows) * rowStep;
    ImGui::SetCursorPosX(left);
    ImGui::BeginChild("##settings.backups", ImVec2(inner, height), false, ImGuiWindowFlags_NoBackground);
    const float rowLeft = ImGui::GetCursorPosX();
    const float rowWidth = ImGui::GetContentRegionAvail().x;
    for (auto& row : view.backups) {
        const float top = ImGui::GetCursorPosY();
        // Set smaller where a large text size would run the time under the button.
        FittedText(ImGui::GetCursorScreenPos(), rowWidth - button - ImGui::GetStyle().ItemSpacing.x, row->label,
                   theme::Text, false);
        AlignRight(rowLeft, rowWidth, button, top + (rowHeight - Px(kRowHeight)) * 0.5f);
        Button(row->restore, view.textRestore, ImVec2(button, Px(kRowHeight)));
        ImGui::SetCursorPos(ImVec2(rowLeft, top + rowStep));
    }
    ImGui::EndChild();
}

void DrawSettings(UIViewSettings& view) {
    // The last export goes to the clipboard too.
    if (view.clipboardText) {
        ImGui::SetClipboardText(view.clipboardText->c_str());
        view.clipboardText.reset();
    }
    const float inner = ImGui::GetContentRegionAvail().x;
    const float left = ImGui::GetCursorPosX();
    PushFont(FontSize::Normal);
    ImGui::Dummy(Px(ImVec2(0, 4)));

    // The music's switch stands before its volume, in one row.
    float top = BeginRow(view.textMusic);
    const float volumeWidth = Stepper(view.musicDown, view.musicUp, view.musicVolume, left, inner, top);
    Toggle(view.music, view.musicOn, view, left, inner - volumeWidth - ImGui::GetStyle().ItemSpacing.x, top);
    EndRow(left, top);
    top = BeginRow(view.textEffectsVolume);
    Stepper(view.effectsDown, view.effectsUp, view.effectsVolume, left, inner, top);
    EndRow(left, top);

    top = BeginRow(view.textNumbers);
    {
        const float width = Px(100);
        const float spacing = ImGui::GetStyle().ItemSpacing.x;
        AlignRight(left, inner, width * 2 + spacing, top);
        Button(view.numbersGrouped, view.textGrouped, ImVec2(width, Px(kRowHeight)));
        Outline(!view.shortNumbers);
        ImGui::SameLine();
        Button(view.numbersShort, view.textShort, ImVec2(width, Px(kRowHeight)));
        Outline(view.shortNumbers);
    }
    EndRow(left, top);
    top = BeginRow(view.textTextSize);
    Stepper(view.textDown, view.textUp, view.textSize, left, inner, top);
    EndRow(left, top);

    // Long names share their row with a toggle: wrap them before it.
    for (auto [button, on, name] : {std::tuple<UIButton*, bool, const std::string*>{&view.background, view.keepPlaying,
                                                                                    &view.textBackground},
                                    {&view.motion, view.reducedMotion, &view.textMotion}}) {
        if (button == &view.background && !UIViewSettings::BackgroundChoiceOffered()) continue;
        const float rowTop = ImGui::GetCursorPosY();
        // A name shorter than the toggle sits in the middle of the row, as the others do.
        const float nameHeight = ImGui::CalcTextSize(name->c_str(), nullptr, false, inner - Px(110)).y;
        ImGui::SetCursorPosY(rowTop + std::max(0.0f, (Px(kRowHeight) - nameHeight) * 0.5f));
        ImGui::PushTextWrapPos(left + inner - Px(110));
        ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
        ImGui::TextWrapped("%s", name->c_str());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
        const float textBottom = ImGui::GetCursorPosY();
        Toggle(*button, on, view, left, inner, rowTop);
        ImGui::SetCursorPos(ImVec2(left, std::max(textBottom, rowTop + Px(kRowHeight) + ImGui::GetStyle().ItemSpacing.y)));
    }

    ImGui::Dummy(Px(ImVec2(0, 6)));
    ImGui::SetCursorPosX(left);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, theme::ProgressBack);
    ImGui::PushStyleColor(ImGuiCol_Text, theme::Text);
    if (view.pasteText.capacity() < 64) view.pasteText.reserve(64);
    ImGui::InputTextMultiline("##settings.paste", view.pasteText.data(), view.pasteText.capacity() + 1,
                              ImVec2(inner, Px(84)), ImGuiInputTextFlags_CallbackResize, ResizeString,
                              &view.pasteText);
    ImGui::PopStyleColor(2);
    RecordTapTarget("settings.paste");
    if (view.pasteText.empty()) {
        const ImVec2 at = ImGui::GetItemRectMin();
        ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + Px(8), at.y + Px(6)), theme::TextDim,
                                            view.textPasteHint.c_str());
    }
    // Export, the statistics and import share one row under the paste box.
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const ImVec2 third((inner - 2 * spacing) / 3, Px(kTapSize));
    Button(view.exportButton, view.textExport, third);
    ImGui::SameLine();
    Button(view.statsButton, view.textStats, third);
    ImGui::SameLine();
    Button(view.importButton, view.textImport, third);

    if (!view.status.empty()) {
        ImGui::PushTextWrapPos(left + inner);
        ImGui::PushStyleColor(ImGuiCol_Text, view.statusIsError ? theme::Bad : theme::Good);
        ImGui::TextWrapped("%s", view.status.c_str());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
    }
    DrawBackups(view, left, inner);
    PopFont();
}

}  // namespace

AG_REGISTER_DRAWER(UIViewSettings, DrawSettings);

}  // namespace ag::draw
