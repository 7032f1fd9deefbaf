#pragma once
// The operators and built-in functions a story's expressions call by name.

#include <cstdint>

namespace satchel::story {

/// One native function of the compiled format ("+", "MIN", "LIST_COUNT", ...).
enum class NativeFunction : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Negate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
    Not,
    Has,
    Hasnt,
    Intersect,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    ListValue,
    ListMin,
    ListMax,
    ListAll,
    ListInvert,
    ListCount,
};

}  // namespace satchel::story
