#pragma once
// Rows of cells for grid lists: cells are added to the last row that is not
// full; an item that does not fit the rest of a row pads that row with empty
// cells and starts a new one.
#include <cstdint>
#include <optional>
#include <vector>

namespace ag {

// One row; a cell may be empty (no item).
template <class T>
class GridCellRow {
public:
    using Cell = std::optional<T>;

    int Count() const { return static_cast<int>(data.size()); }
    Cell& operator[](int index) { return data.at(static_cast<std::size_t>(index)); }
    const Cell& operator[](int index) const { return data.at(static_cast<std::size_t>(index)); }

    void Add(Cell item, float size) {
        data.push_back(std::move(item));
        CurrentSize += size;
    }

    template <class Match>
    Cell* Find(Match&& match) {
        const int i = FindIndex(match);
        return i < 0 ? nullptr : &data[static_cast<std::size_t>(i)];
    }

    // The first cell for which `match` is true (match receives the cell), or -1.
    template <class Match>
    int FindIndex(Match&& match) const {
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (match(data[i])) return static_cast<int>(i);
        }
        return -1;
    }

    auto begin() { return data.begin(); }
    auto end() { return data.end(); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    std::vector<Cell> data;
    float CurrentSize = 0;
};

template <class T>
class GridCellDataSet {
public:
    explicit GridCellDataSet(std::int32_t rowCount) : rowCount_(rowCount) {}

    std::int32_t RowCount() const { return rowCount_; }
    int Count() const { return static_cast<int>(datas.size()); }
    GridCellRow<T>& operator[](int index) { return datas.at(static_cast<std::size_t>(index)); }
    const GridCellRow<T>& operator[](int index) const { return datas.at(static_cast<std::size_t>(index)); }

    void Clear() { datas.clear(); }
    GridCellRow<T>& Add() { return datas.emplace_back(); }

    // The last row (scanning backwards) whose cell count differs from the row
    // size; a new row when every row is full.
    GridCellRow<T>& GetLastOrAdd() {
        for (std::size_t i = datas.size(); i-- > 0;) {
            if (datas[i].Count() != rowCount_) return datas[i];
        }
        return Add();
    }

    void SetLastOrAdd(T item, float size) {
        GridCellRow<T>* row = &GetLastOrAdd();
        if (row->CurrentSize + size > static_cast<float>(rowCount_) && row->Count() < rowCount_) {
            while (row->Count() < rowCount_) row->Add(std::nullopt, 1.0f);
            row = &GetLastOrAdd();
        }
        row->Add(std::move(item), size);
    }

    auto begin() { return datas.begin(); }
    auto end() { return datas.end(); }
    auto begin() const { return datas.begin(); }
    auto end() const { return datas.end(); }

    std::vector<GridCellRow<T>> datas;

private:
    std::int32_t rowCount_;
};

}  // namespace ag
