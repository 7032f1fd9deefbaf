#pragma once
// Values in the JSON form of compiled stories, read from stories and saved states and written
// to saved states.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/story/Value.h"

namespace satchel::story {

class StoryProgram;

/// Converts values from and to their JSON form ("^text", 5, {"^->": "k"}, {"list": ...}).
class ValueCodec {
public:
    /// The value that `json` spells, resolving paths from `holder`. Empty when `json` is not a
    /// value, or when it is a broken one: then `error` says why.
    static std::optional<Value> Decode(const nlohmann::json& json, const StoryProgram& program,
                                       const class Container* holder, std::string& error);
    /// The JSON form of a value.
    static nlohmann::json Encode(const Value& value);
    /// The whole number the JSON holds, within [min, max]; anything else (a float, a text, a
    /// number out of range, on which nlohmann's own conversion is undefined) throws a
    /// std::runtime_error that names `what`.
    static std::int64_t WholeNumber(const nlohmann::json& json, std::int64_t min, std::int64_t max,
                                    const std::string& what);
    /// WholeNumber within the range of int.
    static int Int(const nlohmann::json& json, const std::string& what);
    /// The JSON text of an element for an error line, cut after 80 bytes.
    static std::string Excerpt(const nlohmann::json& json);
};

}  // namespace satchel::story
