/*
 * Keeps what widgets report while a frame is drawn and plays queued mouse steps into ImGui, one
 * per frame. ApplyInput sets the mouse before drawing, Record and RecordText fill the current maps
 * during it, and EndFrame turns those into the last frame's. Lookups, clicks and drags read only
 * finished frames, so a widget can be found once the frame that drew it has ended. A click is
 * confirmed inside Record, between ApplyInput and EndFrame of the frame that presses.
 */
#include "ui/draw/UiAutomation.h"

#include <algorithm>

namespace ag::draw {

namespace {

// The text as drawn: colour tags ("<color=#39EC70>", "</color>") removed.
std::string PlainText(std::string_view text) {
    // "<color=#39EC70>Ore</color>" becomes "Ore". An opening tag without its ">" is not skipped
    // but copied character by character like other text.
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with("<color=")) {
            if (const std::size_t end = text.find('>'); end != std::string_view::npos) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        if (text.starts_with("</color>")) {
            text.remove_prefix(8);
            continue;
        }
        plain.push_back(text.front());
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace

UiAutomation& UiAutomation::Instance() {
    static UiAutomation automation;
    return automation;
}

void UiAutomation::SetActive(bool active) {
    active_ = active;
    // Switching off also drops queued steps and the held mouse, so no half played click goes on
    // later.
    if (!active) Reset();
}

void UiAutomation::Record(std::string_view id, ImVec2 min, ImVec2 max, bool pointerOver, bool cut, ImVec2 tapSize) {
    if (!active_ || id.empty() || max.x <= min.x || max.y <= min.y) return;
    WidgetRect& rect = current_[std::string(id)];
    // The newest rectangle replaces an earlier one under the same id, but a recording without a
    // tap size takes over the size already known.
    if (!(tapSize.x > 0.0f && tapSize.y > 0.0f) && rect.Tappable()) tapSize = rect.tapSize;
    rect = WidgetRect{min, max, cut, tapSize};
    // Only the frame that starts the press counts, and only for the click's own target. The right
    // and bottom edges lie outside, so a point on the border of two adjoining widgets belongs to
    // one of them.
    if (pressing_ && pointerOver && held_ && id == clickTarget_) {
        const ImVec2 at = held_->pos;
        if (at.x >= min.x && at.x < max.x && at.y >= min.y && at.y < max.y) clickReached_ = true;
    }
}

void UiAutomation::RecordText(std::string_view id, std::string_view text) {
    if (!active_ || id.empty()) return;
    currentTexts_[std::string(id)] = PlainText(text);
}

void UiAutomation::ApplyInput(ImGuiIO& io) {
    pressing_ = false;
    if (!queue_.empty()) {
        // Must be worked out before held_ is overwritten: a press is a step that is down after one
        // that was not. The later steps of a drag are down too, but are no new press.
        pressing_ = queue_.front().down && !(held_ && held_->down);
        held_ = queue_.front();
        queue_.pop_front();
    } else if (held_ && !held_->down) {
        // The release went through last frame: the mouse is the player's
        // again (a script played in a window leaves the game to them).
        held_.reset();
    }
    if (!held_) return;
    io.MousePos = held_->pos;
    io.MouseDown[0] = held_->down;
}

void UiAutomation::EndFrame() {
    pressing_ = false;
    // The maps move back by one frame, oldest first; another order would overwrite a recording
    // before it was passed on. A moved-from map has no promised content, hence the clear.
    beforeLast_ = std::move(last_);
    last_ = std::move(current_);
    current_.clear();
    lastTexts_ = std::move(currentTexts_);
    currentTexts_.clear();
}

std::optional<WidgetRect> UiAutomation::RectOf(std::string_view id) const {
    auto it = last_.find(std::string(id));
    if (it == last_.end()) return std::nullopt;
    return it->second;
}

bool UiAutomation::IsSettled(std::string_view id) const {
    const auto now = RectOf(id);
    const auto before = beforeLast_.find(std::string(id));
    if (!now || before == beforeLast_.end()) return false;
    const WidgetRect& then = before->second;
    // The comparison is exact, so movement by a fraction of a pixel still counts as unsettled. A
    // widget drawn in just one of the two frames is not settled either.
    return now->min.x == then.min.x && now->min.y == then.min.y && now->max.x == then.max.x &&
           now->max.y == then.max.y;
}

std::vector<std::string> UiAutomation::VisibleIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, rect] : last_) ids.push_back(id);
    // The map has no fixed order; sorting gives the same list for the same widgets.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::string> UiAutomation::TextOf(std::string_view id) const {
    auto it = lastTexts_.find(std::string(id));
    if (it == lastTexts_.end()) return std::nullopt;
    return it->second;
}

bool UiAutomation::Click(std::string_view id) {
    const auto rect = RectOf(id);
    if (!rect) return false;
    const ImVec2 centre = rect->Centre();
    // Press and release are separate steps because ApplyInput takes one per frame; ImGui thus sees
    // the button down in one frame and up in the next.
    queue_.push_back({centre, true});
    queue_.push_back({centre, false});
    clickTarget_ = std::string(id);
    clickReached_ = false;
    return true;
}

bool UiAutomation::DragBy(std::string_view id, ImVec2 delta, int steps, int restFrames) {
    const auto rect = RectOf(id);
    if (!rect) return false;
    const ImVec2 centre = rect->Centre();
    // At least one step, since the share below divides by it. A delta of 80 pixels over 8 steps
    // moves 10 per frame, and with the press and release takes 10 frames.
    steps = std::max(1, steps);
    queue_.push_back({centre, true});
    for (int i = 1; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        queue_.push_back({ImVec2(centre.x + delta.x * share, centre.y + delta.y * share), true});
    }
    const ImVec2 end(centre.x + delta.x, centre.y + delta.y);
    for (int i = 0; i < restFrames; ++i) queue_.push_back({end, true});
    queue_.push_back({end, false});
    return true;
}

std::optional<std::string> UiAutomation::TakeScreenshotRequest() {
    auto request = std::move(screenshot_);
    // Moving out of an optional leaves it holding a value, so without the reset the same request
    // would be taken again.
    screenshot_.reset();
    return request;
}

void UiAutomation::Reset() {
    current_.clear();
    last_.clear();
    beforeLast_.clear();
    currentTexts_.clear();
    lastTexts_.clear();
    queue_.clear();
    held_.reset();
    screenshot_.reset();
    clickTarget_.clear();
    pressing_ = false;
    clickReached_ = false;
}

}  // namespace ag::draw
