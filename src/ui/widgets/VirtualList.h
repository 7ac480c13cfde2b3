#pragma once
// A vertical list that makes row objects only for the rows in view and reuses
// them as the list scrolls, so a list of a thousand records keeps a handful of
// rows. The owner answers the three questions of a data source: how many rows,
// how to make a row object, and how to fill a row for a data index. Every row
// has the same height.
//
// Positions are logical units from the top of the list. The drawing tells the
// list how far it is scrolled and how tall its window is; the list then keeps
// exactly the rows that window shows, filled for their indexes.
#include <functional>
#include <vector>

#include "platform/GameObject.h"

namespace ag {

class VirtualList {
public:
    using RowFactory = std::function<Component*(GameObject& rowObject)>;
    using RowFiller = std::function<void(Component& row, int index)>;
    using RowCount = std::function<int()>;

    struct Cell {
        int index;
        Component* row;
    };

    // Rows are made as children of `container`.
    void SetDataSource(GameObject& container, RowCount count, RowFactory make, RowFiller fill);

    float rowHeight = 80.0f;

    // The height of all rows and how far they can scroll in the window.
    float ContentHeight() const;
    float ScrollSize() const;
    float Scroll() const { return scroll_; }
    float ViewportHeight() const { return viewport_; }

    // Reloads the rows for the current data with the scroll at `positionFactor`
    // (0 = top, 1 = bottom) of the scroll size: every visible row is filled again.
    void ReloadData(float positionFactor = 0.0f);
    // Refills the visible rows without moving.
    void RefreshActiveCellViews();
    // Scrolls to `offset` (clamped to 0 .. ScrollSize) in a window of `viewportHeight`;
    // rows that stay in view keep their contents, rows that come into view are filled.
    void SetWindow(float offset, float viewportHeight);
    // The scroll position just below row `index` - 1 (the top of row `index`).
    float PositionOfIndex(int index) const;

    // The rows in view, top to bottom.
    const std::vector<Cell>& Visible() const { return visible_; }
    // Row objects made so far (visible and recycled).
    int MadeRows() const { return made_; }

private:
    void Layout(bool refillAll);
    Component* TakeRow();

    GameObject* container_ = nullptr;
    RowCount count_;
    RowFactory make_;
    RowFiller fill_;
    float scroll_ = 0.0f;
    float viewport_ = 600.0f;
    int made_ = 0;
    std::vector<Cell> visible_;
    std::vector<Component*> spare_;
};

}  // namespace ag
