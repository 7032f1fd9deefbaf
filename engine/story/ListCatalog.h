#pragma once
// The lists a story declares (its "listDefs"): every origin and its items.

#include <deque>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace satchel::story {

/// The list definitions of one story; items are owned here and referred to by pointer.
class ListCatalog {
public:
    struct Origin;

    /// One item of a list definition, e.g. `Colors.red` = 1.
    struct Item {
        /// The list it belongs to.
        const Origin* origin = nullptr;
        /// Its name without the list's.
        std::string name;
        /// Its value, which orders the items of a list.
        int value = 0;
    };

    /// One list definition with its items in ascending value order.
    struct Origin {
        /// The list's name.
        std::string name;
        /// Its items, lowest value first.
        std::vector<const Item*> items;

        /// The item with that value, or null.
        const Item* ItemWithValue(int value) const;
        /// The item with that name, or null.
        const Item* ItemNamed(const std::string& itemName) const;
    };

    /// Reads the "listDefs" object; false with a reason when it is malformed.
    bool Load(const nlohmann::json& listDefs, std::string& error);
    /// The origin of that name, or null.
    const Origin* FindOrigin(const std::string& name) const;
    /// An item named `item` or `Origin.item`, or null when there is none.
    const Item* FindItem(const std::string& name) const;

private:
    std::deque<Origin> origins;
    std::deque<Item> items;
};

}  // namespace satchel::story
