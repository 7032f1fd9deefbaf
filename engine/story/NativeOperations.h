#pragma once
// The arithmetic, comparison, logic and list operations of story expressions.

#include <cstdint>
#include <optional>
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
    /// The integer a whole double stands for; none when it is out of the 64-bit range or not a
    /// number (the conversion would be undefined then).
    static std::optional<std::int64_t> WholeNumber(double whole);
};

}  // namespace satchel::story
