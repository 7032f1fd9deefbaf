/*
 * Keeps a set of list items as a vector ordered by value and then origin name, which Add and Has
 * search by bisection. The set operations build a new list through Add and finish with
 * WithOriginsOf, leaving both operands unchanged. Origins travel beside the items so that All and
 * Inverted still have a source once no item is left.
 */
#include "engine/story/ListValue.h"

#include <algorithm>

namespace satchel::story {

namespace {

bool PrintsBefore(const ListCatalog::Item* a, const ListCatalog::Item* b) {
    if (a->value != b->value) return a->value < b->value;
    return a->origin->name < b->origin->name;
}

}  // namespace

ListValue::ListValue(const Item* item) {
    Add(item);
}

void ListValue::Add(const Item* item) {
    const auto at = std::lower_bound(members.begin(), members.end(), item, PrintsBefore);
    if (at == members.end() || *at != item) members.insert(at, item);
}

void ListValue::AddOrigin(const Origin* origin) {
    if (std::find(knownOrigins.begin(), knownOrigins.end(), origin) == knownOrigins.end()) {
        knownOrigins.push_back(origin);
    }
}

bool ListValue::Has(const Item* item) const {
    const auto at = std::lower_bound(members.begin(), members.end(), item, PrintsBefore);
    return at != members.end() && *at == item;
}

// Starts from a copy of this list and appends the origins of a, then b; AddOrigin drops the ones
// already noted.
ListValue ListValue::WithOriginsOf(const ListValue& a, const ListValue& b) const {
    ListValue result = *this;
    for (const Origin* origin : a.knownOrigins) result.AddOrigin(origin);
    for (const Origin* origin : b.knownOrigins) result.AddOrigin(origin);
    return result;
}

ListValue ListValue::Union(const ListValue& other) const {
    ListValue result;
    for (const Item* item : members) result.Add(item);
    for (const Item* item : other.members) result.Add(item);
    return result.WithOriginsOf(*this, other);
}

ListValue ListValue::Without(const ListValue& other) const {
    ListValue result;
    for (const Item* item : members) {
        if (!other.Has(item)) result.Add(item);
    }
    return result.WithOriginsOf(*this, other);
}

ListValue ListValue::Intersect(const ListValue& other) const {
    ListValue result;
    for (const Item* item : members) {
        if (other.Has(item)) result.Add(item);
    }
    return result.WithOriginsOf(*this, other);
}

bool ListValue::Contains(const ListValue& other) const {
    // Without this test an empty other would count as contained, because all_of is true for an
    // empty range.
    if (members.empty() || other.members.empty()) return false;
    return std::all_of(other.members.begin(), other.members.end(),
                       [this](const Item* item) { return Has(item); });
}

const ListCatalog::Item* ListValue::MinItem() const {
    return members.empty() ? nullptr : members.front();
}

const ListCatalog::Item* ListValue::MaxItem() const {
    return members.empty() ? nullptr : members.back();
}

ListValue ListValue::Shifted(std::int64_t steps) const {
    ListValue result;
    for (const Item* item : members) {
        // Two checks are needed: the builtin catches a sum beyond 64 bits, the cast one beyond
        // int. An item of value 2147483647 shifted by 1 passes the first and is dropped by the
        // second.
        std::int64_t value = 0;
        // Past the range of item values no item can be found.
        if (__builtin_add_overflow(item->value, steps, &value) ||
            value != static_cast<int>(value)) {
            continue;
        }
        if (const Item* moved = item->origin->ItemWithValue(static_cast<int>(value))) {
            result.Add(moved);
        }
    }
    return result.WithOriginsOf(*this, *this);
}

ListValue ListValue::All() const {
    std::vector<const Origin*> sources;
    for (const Item* item : members) {
        if (std::find(sources.begin(), sources.end(), item->origin) == sources.end()) {
            sources.push_back(item->origin);
        }
    }
    // Remembered origins count only when no item is present; otherwise the items alone decide
    // which lists are used.
    if (sources.empty()) sources = knownOrigins;
    ListValue result;
    for (const Origin* origin : sources) {
        result.AddOrigin(origin);
        for (const Item* item : origin->items) result.Add(item);
    }
    return result;
}

ListValue ListValue::Inverted() const {
    // With a, b and c defined in the list and only b present, All() gives a, b, c and the result
    // is a, c.
    return All().Without(*this);
}

std::string ListValue::ToText() const {
    std::string text;
    for (const Item* item : members) {
        if (!text.empty()) text += ", ";
        text += item->name;
    }
    return text;
}

}  // namespace satchel::story
