/*
 * Keeps row objects only for the rows in view. SetDataSource stores the container and the three
 * callbacks without laying anything out; ReloadData and SetWindow then set the scroll position and
 * run Layout, which matches rows to data indexes. Rows that leave the window are deactivated and
 * kept as spares, and TakeRow hands those out before it makes a new one.
 */
#include "ui/widgets/VirtualList.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ag {

void VirtualList::SetDataSource(GameObject& container, RowCount count, RowFactory make, RowFiller fill) {
    container_ = &container;
    count_ = std::move(count);
    make_ = std::move(make);
    fill_ = std::move(fill);
}

float VirtualList::ContentHeight() const {
    const int count = count_ ? std::max(0, count_()) : 0;
    return static_cast<float>(count) * rowHeight;
}

float VirtualList::ScrollSize() const { return std::max(0.0f, ContentHeight() - viewport_); }

float VirtualList::PositionOfIndex(int index) const { return static_cast<float>(std::max(0, index)) * rowHeight; }

void VirtualList::ReloadData(float positionFactor) {
    scroll_ = std::clamp(positionFactor, 0.0f, 1.0f) * ScrollSize();
    Layout(true);
}

// Uses the indexes of the last layout and does not ask for the row count again, so a change in the
// number of rows needs ReloadData.
void VirtualList::RefreshActiveCellViews() {
    for (const Cell& cell : visible_) fill_(*cell.row, cell.index);
}

void VirtualList::SetWindow(float offset, float viewportHeight) {
    viewport_ = std::max(0.0f, viewportHeight);
    const float clamped = std::clamp(offset, 0.0f, ScrollSize());
    // A NaN offset passes through clamp unchanged; it becomes 0 here because Layout converts the
    // scroll to an int.
    scroll_ = std::isfinite(clamped) ? clamped : 0.0f;
    Layout(false);
}

// A recycled row still shows its old record, so the caller must fill it.
Component* VirtualList::TakeRow() {
    if (!spare_.empty()) {
        Component* row = spare_.back();
        spare_.pop_back();
        row->gameObject()->SetActive(true);
        return row;
    }
    ++made_;
    GameObject* object = GameObject::Create("Row" + std::to_string(made_), container_);
    Component* row = make_(*object);
    // A row made after the list's owner started starts its widgets now.
    object->StartComponents();
    return row;
}

void VirtualList::Layout(bool refillAll) {
    if (!container_ || !count_ || !make_ || !fill_) return;
    const int count = std::max(0, count_());
    int first = 0;
    int last = -1;
    if (count > 0 && rowHeight > 0.0f) {
        // With rows of 80, a scroll of 100 and a window of 200, first is floor(1.25) = 1 and last
        // is ceil(3.75) - 1 = 3.
        first = std::clamp(static_cast<int>(std::floor(scroll_ / rowHeight)), 0, count - 1);
        // A window of zero height still shows the row at its top.
        const float bottom = scroll_ + std::max(viewport_, 1.0f);
        last = std::clamp(static_cast<int>(std::ceil(bottom / rowHeight)) - 1, first, count - 1);
    }

    // Rows leaving the window go to the spares; rows staying keep their contents.
    std::vector<Cell> kept;
    for (const Cell& cell : visible_) {
        if (cell.index >= first && cell.index <= last) {
            kept.push_back(cell);
        } else {
            cell.row->gameObject()->SetActive(false);
            spare_.push_back(cell.row);
        }
    }
    visible_.clear();
    for (int index = first; index <= last; ++index) {
        auto it = std::find_if(kept.begin(), kept.end(), [index](const Cell& c) { return c.index == index; });
        if (it != kept.end()) {
            visible_.push_back(*it);
            if (refillAll) fill_(*it->row, index);
            continue;
        }
        Component* row = TakeRow();
        // The factory may return null; that index then has no cell.
        if (!row) continue;
        visible_.push_back({index, row});
        fill_(*row, index);
    }
}

}  // namespace ag
