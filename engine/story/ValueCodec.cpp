/*
 * Translates between story values and JSON. Decode picks the kind from the JSON type, then from a
 * marker: a leading "^" in a string or a known key in an object. Names of list items, lists and
 * divert targets are looked up in the program, so a decoded value points into that program's data
 * and needs it to stay alive. Encode writes the same markers, and integers read by Decode pass
 * through WholeNumber for a range check.
 */
#include "engine/story/ValueCodec.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/story/Container.h"
#include "engine/story/StoryProgram.h"

namespace satchel::story {

namespace {

// Rebuilds a list from the item names that are the keys of "list". The number beside each name is
// not read, because the item found in the catalogue is what gets added. One unknown name rejects
// the whole list.
std::optional<Value> DecodeList(const nlohmann::json& json, const StoryProgram& program,
                                std::string& error) {
    ListValue list;
    for (const auto& [name, value] : json.at("list").items()) {
        const ListCatalog::Item* item = program.lists.FindItem(name);
        if (item == nullptr) {
            error = "unknown list item '" + name + "'";
            return std::nullopt;
        }
        list.Add(item);
    }
    // The origins may be absent, which adds none here. An entry that is not a string is treated
    // like an unknown list, so it ends in an error and not in an exception.
    for (const auto& originName : json.value("origins", nlohmann::json::array())) {
        const ListCatalog::Origin* origin =
            originName.is_string() ? program.lists.FindOrigin(originName.get<std::string>())
                                   : nullptr;
        if (origin == nullptr) {
            error = "unknown list " + ValueCodec::Excerpt(originName);
            return std::nullopt;
        }
        list.AddOrigin(origin);
    }
    return Value(std::move(list));
}

// Tries the marker keys in a fixed order, and the first one present decides the kind. An object
// with none of them returns empty and leaves `error` alone, which tells the caller that it is not
// a value at all.
std::optional<Value> DecodeObject(const nlohmann::json& json, const StoryProgram& program,
                                  const Container* holder, std::string& error) {
    if (json.contains("^->")) {
        const std::string path = json.at("^->").get<std::string>();
        Position target;
        if (!program.Resolve(path, holder, target)) {
            error = "divert target '" + path + "' not found";
            return std::nullopt;
        }
        return Value(Value::DivertTarget{target});
    }
    if (json.contains("^var")) {
        // Without "ci" the pointer gets -1, the index that means it is bound later.
        return Value(Value::VariablePointer{
            json.at("^var").get<std::string>(),
            json.contains("ci") ? ValueCodec::Int(json.at("ci"), "\"ci\"") : -1});
    }
    if (json.contains("list")) return DecodeList(json, program, error);
    return std::nullopt;
}

}  // namespace

// An empty result has two meanings, told apart by `error`: untouched for JSON that is not a value,
// filled for a broken one. Nothing here clears `error`, so it should be empty on entry. A number
// outside its range leaves as the std::runtime_error of WholeNumber, which is not an nlohmann
// exception and so passes the catch below.
std::optional<Value> ValueCodec::Decode(const nlohmann::json& json, const StoryProgram& program,
                                        const Container* holder, std::string& error) {
    try {
        switch (json.type()) {
            case nlohmann::json::value_t::boolean:
                return Value(json.get<bool>());
            case nlohmann::json::value_t::number_integer:
            case nlohmann::json::value_t::number_unsigned:
                return Value(WholeNumber(json, std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max(), "an integer"));
            case nlohmann::json::value_t::number_float:
                return Value(json.get<double>());
            case nlohmann::json::value_t::string: {
                const auto& text = json.get_ref<const std::string&>();
                // Only the first "^" is removed, so "^" is the empty string and "^void" is the
                // text "void", distinct from the bare "void" marker.
                if (!text.empty() && text.front() == '^') return Value(text.substr(1));
                if (text == "\n") return Value(text);
                if (text == "void") return Value();
                return std::nullopt;
            }
            case nlohmann::json::value_t::object:
                return DecodeObject(json, program, holder, error);
            default:
                return std::nullopt;
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed value ") + ValueCodec::Excerpt(json) + ": " + e.what();
        return std::nullopt;
    }
}

nlohmann::json ValueCodec::Encode(const Value& value) {
    using Type = Value::Type;
    switch (value.type()) {
        case Type::Void:
            return "void";
        case Type::Bool:
            return value.AsBool();
        case Type::Int:
            return value.AsInt();
        case Type::Float:
            return value.AsFloat();
        case Type::String:
            // The prefix keeps text from being read back as a marker; a newline is written as
            // "^\n", which Decode also accepts.
            return "^" + value.AsString();
        case Type::DivertTarget: {
            const Position& target = value.AsDivertTarget().target;
            // A nested pair that starts with a string makes nlohmann build an object here, not an
            // array.
            return {{"^->", target.container->PathTo(target.index)}};
        }
        case Type::VariablePointer:
            return {{"^var", value.AsPointer().name}, {"ci", value.AsPointer().contextIndex}};
        case Type::List: {
            nlohmann::json items = nlohmann::json::object();
            for (const auto* item : value.AsList().items()) {
                // The key joins list and item name with a dot, so items of the same name from two
                // lists stay apart.
                items[item->origin->name + "." + item->name] = item->value;
            }
            // Origins are written separately because an empty list has no items from which its
            // lists could be told.
            nlohmann::json origins = nlohmann::json::array();
            for (const auto* origin : value.AsList().origins()) origins.push_back(origin->name);
            return {{"list", items}, {"origins", origins}};
        }
    }
    return nullptr;
}

// The bounds are inclusive, and `max` must not be negative, because it is cast to unsigned for the
// first comparison.
std::int64_t ValueCodec::WholeNumber(const nlohmann::json& json, std::int64_t min, std::int64_t max,
                                     const std::string& what) {
    bool inRange = false;
    std::int64_t number = 0;
    // This test comes first because is_number_integer() is also true for unsigned numbers.
    // Comparing as unsigned keeps a value above the signed range, such as 18446744073709551615,
    // from wrapping to -1 and passing.
    if (json.is_number_unsigned()) {
        const std::uint64_t unsignedNumber = json.get<std::uint64_t>();
        inRange = unsignedNumber <= static_cast<std::uint64_t>(max);
        number = inRange ? static_cast<std::int64_t>(unsignedNumber) : 0;
        inRange = inRange && number >= min;
    } else if (json.is_number_integer()) {
        number = json.get<std::int64_t>();
        inRange = number >= min && number <= max;
    }
    if (!inRange) {
        throw std::runtime_error(what + " is " + Excerpt(json) + ", not a whole number from " +
                                 std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

int ValueCodec::Int(const nlohmann::json& json, const std::string& what) {
    return static_cast<int>(
        WholeNumber(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), what));
}

std::string ValueCodec::Excerpt(const nlohmann::json& json) {
    constexpr std::size_t Limit = 80;
    // Invalid UTF-8 is replaced because dump would otherwise throw, and this runs while another
    // error is being reported. The indent of -1 keeps the text on one line.
    std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= Limit) return text;
    // The dots come on top of the limit, so a cut text is 83 bytes long.
    return text.substr(0, Limit) + "...";
}

}  // namespace satchel::story
