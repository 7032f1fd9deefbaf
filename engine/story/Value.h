#pragma once
// A value of a story: what variables hold and expressions compute.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/story/ListValue.h"
#include "engine/story/Position.h"

namespace satchel::story {

/// One story value; the types are listed in the order mixed operands are promoted
/// (bool to int to float; anything to string next to a string).
class Value {
public:
    enum class Type { Void, Bool, Int, Float, List, String, DivertTarget, VariablePointer };

    /// A place to divert to, as held by a variable (`-> knot` as a value).
    struct DivertTarget {
        Position target;
        bool operator==(const DivertTarget&) const = default;
    };

    /// A reference to a variable, as passed to a `ref` parameter. contextIndex 0 is a
    /// global, n > 0 a temporary of call frame n, -1 "bind when pushed".
    struct VariablePointer {
        std::string name;
        int contextIndex = -1;
        bool operator==(const VariablePointer&) const = default;
    };

    /// The void value ("no value").
    Value() = default;
    // Values of each type; implicit, so that story.SetVariable("gold", 5) reads naturally.
    Value(bool value) : data(value) {}
    Value(int value) : data(static_cast<std::int64_t>(value)) {}
    Value(std::int64_t value) : data(value) {}
    Value(double value) : data(value) {}
    Value(std::string value) : data(std::move(value)) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(ListValue value) : data(std::move(value)) {}
    Value(DivertTarget value) : data(value) {}
    Value(VariablePointer value) : data(std::move(value)) {}

    /// Which kind of value this is.
    Type type() const { return static_cast<Type>(data.index()); }
    /// True when the value is of that type.
    bool Is(Type kind) const { return type() == kind; }
    /// How a condition reads it: 0, 0.0, false, "" and the empty list are false.
    bool IsTruthy() const;
    /// How the story prints it.
    std::string ToText() const;

    // What the value holds; each needs a value of that type.
    /// The bool held.
    bool AsBool() const { return std::get<bool>(data); }
    /// The int held.
    std::int64_t AsInt() const { return std::get<std::int64_t>(data); }
    /// The float held.
    double AsFloat() const { return std::get<double>(data); }
    /// The string held.
    const std::string& AsString() const { return std::get<std::string>(data); }
    /// The list held.
    const ListValue& AsList() const { return std::get<ListValue>(data); }
    /// The divert target held.
    const DivertTarget& AsDivertTarget() const { return std::get<DivertTarget>(data); }
    /// The variable pointer held.
    const VariablePointer& AsPointer() const { return std::get<VariablePointer>(data); }

    /// Same type and same content.
    bool operator==(const Value& other) const { return data == other.data; }

    /// A float as the story prints it: shortest round-trip digits, no ".0" on whole values.
    static std::string FloatText(double value);

private:
    std::variant<std::monostate, bool, std::int64_t, double, ListValue, std::string, DivertTarget,
                 VariablePointer>
        data;
};

}  // namespace satchel::story
