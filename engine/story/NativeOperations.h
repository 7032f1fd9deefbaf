#pragma once
// The arithmetic, comparison, logic and list operations of story expressions.

#include <string>

#include "engine/story/NativeFunction.h"
#include "engine/story/Value.h"

namespace satchel::story {

/// Applies native functions to values, promoting mixed operands to a common type.
class NativeOperations {
public:
    /// How many operands the function takes (1 or 2).
    static int Arity(NativeFunction function);
    /// Applies the function to `operands` (Arity() of them, first operand first). False with a
    /// reason when the operands do not fit the function.
    static bool Apply(NativeFunction function, const Value* operands, Value& result,
                      std::string& error);
};

}  // namespace satchel::story
