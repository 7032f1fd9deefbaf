#pragma once
// Item definitions and plain grid items for the inventory tests.

#include <memory>
#include <string>

#include "src/inventory/GridItem.h"
#include "src/inventory/ItemData.h"

namespace satchel {

/// A definition of the given size and type.
inline std::shared_ptr<ItemData> MakeItemData(std::string name, int width, int height,
                                              ItemType type = ItemType::Normal) {
    auto data = std::make_shared<ItemData>();
    data->itemName = std::move(name);
    data->width = width;
    data->height = height;
    data->itemType = type;
    return data;
}

/// A grid item that is nothing but its model half.
class PlainGridItem : public GridItem {
public:
    PlainGridItem(std::string name, int width, int height, ItemType type = ItemType::Normal)
        : name_(name) {
        data = MakeItemData(std::move(name), width, height, type);
    }
    const std::string& ObjectName() const override { return name_; }
    const std::shared_ptr<LifeToken>& life() const override { return life_; }
    /// Acts as if the item's object had been destroyed.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::string name_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace satchel
