/*
 * Reads a story's list definitions from JSON and finds origins and items by name or value. Load
 * fills two deques that own everything; items point at their origin and origins at their items, so
 * the catalog must outlive whatever holds those pointers. The lookups are linear scans that give
 * null when nothing matches.
 */
#include "engine/story/ListCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/story/ValueCodec.h"

namespace satchel::story {

const ListCatalog::Item* ListCatalog::Origin::ItemWithValue(int value) const {
    for (const Item* item : items) {
        if (item->value == value) return item;
    }
    return nullptr;
}

const ListCatalog::Item* ListCatalog::Origin::ItemNamed(const std::string& itemName) const {
    for (const Item* item : items) {
        if (item->name == itemName) return item;
    }
    return nullptr;
}

bool ListCatalog::Load(const nlohmann::json& listDefs, std::string& error) {
    if (!listDefs.is_object()) {
        error = "\"listDefs\" is not an object";
        return false;
    }
    for (const auto& [originName, definition] : listDefs.items()) {
        if (!definition.is_object()) {
            error = "list '" + originName + "' is not an object of item values";
            return false;
        }
        // A deque keeps its elements in place when it grows at the end, so the origin and item
        // pointers taken below stay valid while further lists load; a vector could move them.
        Origin& origin = origins.emplace_back();
        origin.name = originName;
        for (const auto& [itemName, value] : definition.items()) {
            int itemValue = 0;
            try {
                itemValue = ValueCodec::Int(value, "the value of " + originName + "." + itemName);
            } catch (const std::runtime_error& problem) {
                error = problem.what();
                return false;
            }
            items.push_back(Item{&origin, itemName, itemValue});
            origin.items.push_back(&items.back());
        }
        // The JSON object yields items by key, not by value: a = 2, b = 1 becomes b, a here.
        std::sort(origin.items.begin(), origin.items.end(),
                  [](const Item* a, const Item* b) { return a->value < b->value; });
    }
    return true;
}

const ListCatalog::Origin* ListCatalog::FindOrigin(const std::string& name) const {
    for (const Origin& origin : origins) {
        if (origin.name == name) return &origin;
    }
    return nullptr;
}

const ListCatalog::Item* ListCatalog::FindItem(const std::string& name) const {
    // Splits at the first dot, so "Colors.red" looks for "red" in "Colors" alone.
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
        const Origin* origin = FindOrigin(name.substr(0, dot));
        return origin ? origin->ItemNamed(name.substr(dot + 1)) : nullptr;
    }
    // A bare name that several lists use resolves to the first origin loaded.
    for (const Origin& origin : origins) {
        if (const Item* item = origin.ItemNamed(name)) return item;
    }
    return nullptr;
}

}  // namespace satchel::story
