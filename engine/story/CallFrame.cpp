/*
 * Finds temporaries by scanning a short list in declaration order; setting an existing name keeps
 * its place.
 */
#include "engine/story/CallFrame.h"

namespace satchel::story {

// The pointer is good only until SetTemp adds a name, which may move the list.
const Value* CallFrame::FindTemp(const std::string& name) const {
    for (const auto& [tempName, value] : temps) {
        if (tempName == name) return &value;
    }
    return nullptr;
}

void CallFrame::SetTemp(const std::string& name, Value value) {
    for (auto& [tempName, held] : temps) {
        if (tempName == name) {
            held = std::move(value);
            return;
        }
    }
    temps.emplace_back(name, std::move(value));
}

}  // namespace satchel::story
