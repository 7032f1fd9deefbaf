#pragma once
// The portrait table: each character's pictures by expression.

#include <string>
#include <vector>

namespace satchel {

/// One expression of a character and its portrait.
struct Expression {
    /// Compared exactly; may be empty (the character's plain face).
    std::string expression;
    /// The portrait's sprite path, relative to the assets folder.
    std::string img;
};

/// Every portrait of one character.
struct AllExpressions {
    /// Compared exactly with the name in a line's CHAR tag.
    std::string characterName;
    std::vector<Expression> expressions;
};

}  // namespace satchel
