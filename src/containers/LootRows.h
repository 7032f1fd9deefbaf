#pragma once
// The rows of a loot table, shared by every chest that draws from it.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "src/containers/LootItem.h"

namespace satchel {

/// A loot table's rows, read-only and shared: a level's thousands of chests of one kind hold
/// one list between them instead of a copy each.
class LootRows {
public:
    /// No rows.
    LootRows() = default;
    /// These rows, in draw order.
    LootRows(std::vector<LootItem> rows)  // NOLINT(google-explicit-constructor): a list of rows
        : rows_(std::make_shared<const std::vector<LootItem>>(std::move(rows))) {}
    LootRows(std::initializer_list<LootItem> rows) : LootRows(std::vector<LootItem>(rows)) {}

    bool empty() const { return size() == 0; }
    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    const LootItem& operator[](std::size_t index) const { return (*rows_)[index]; }
    const LootItem* begin() const { return rows_ ? rows_->data() : nullptr; }
    const LootItem* end() const { return rows_ ? rows_->data() + rows_->size() : nullptr; }

private:
    std::shared_ptr<const std::vector<LootItem>> rows_;
};

}  // namespace satchel
