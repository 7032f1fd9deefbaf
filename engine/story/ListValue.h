#pragma once
// A list value: a set of list items, each from one of the story's list definitions.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/story/ListCatalog.h"

namespace satchel::story {

/// A set of items kept in printing order (by value, then by origin name).
class ListValue {
public:
    using Item = ListCatalog::Item;
    using Origin = ListCatalog::Origin;

    ListValue() = default;
    /// A list holding just that item.
    explicit ListValue(const Item* item);

    /// Adds the item unless present.
    void Add(const Item* item);
    /// Remembers an origin, so that an empty list still knows which list it belongs to.
    void AddOrigin(const Origin* origin);

    /// The items, in printing order.
    const std::vector<const Item*>& items() const { return members; }
    /// The origins noted for this list (present items' origins are not always among them).
    const std::vector<const Origin*>& origins() const { return knownOrigins; }
    /// True when no item is present.
    bool empty() const { return members.empty(); }
    /// True when the item is present.
    bool Has(const Item* item) const;

    /// Items of either list.
    ListValue Union(const ListValue& other) const;
    /// Items of this list that are not in the other.
    ListValue Without(const ListValue& other) const;
    /// Items present in both lists.
    ListValue Intersect(const ListValue& other) const;
    /// True when both are non-empty and every item of the other is present here.
    bool Contains(const ListValue& other) const;
    /// The item with the lowest value, or null when empty.
    const Item* MinItem() const;
    /// The item with the highest value, or null when empty.
    const Item* MaxItem() const;
    /// Every item moved by `steps` values inside its own list; items that do not exist drop out.
    ListValue Shifted(std::int64_t steps) const;
    /// Every item of the lists this one belongs to.
    ListValue All() const;
    /// The items of those lists that are not present.
    ListValue Inverted() const;
    /// Item names joined by ", ", as a story prints a list.
    std::string ToText() const;

    /// Same item set.
    bool operator==(const ListValue& other) const { return members == other.members; }

private:
    std::vector<const Item*> members;
    std::vector<const Origin*> knownOrigins;

    ListValue WithOriginsOf(const ListValue& a, const ListValue& b) const;
};

}  // namespace satchel::story
