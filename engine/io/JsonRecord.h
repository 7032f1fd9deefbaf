#pragma once
// Declares how a plain record converts to and from JSON, field by field in declaration order.
//
//   struct SavedItem { std::string itemName; int positionX = 0; };
//   SATCHEL_JSON_RECORD(SavedItem, itemName, positionX)
//
// Place the macro in the record's namespace, after the record. Keys are the field names and are
// written in the order listed; keys the record does not name are ignored when reading.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace satchel::json_record {

/// True when a JSON number fits an integer type exactly: whole and within its range
/// (converting one that does not would be undefined or silently wrap).
template <typename T>
bool FitsInteger(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<T>(value.get<std::int64_t>());
    if (!value.is_number_float()) return true;  // not a number: get_to reports the type
    const double number = value.get<double>();
    // One past the largest value, exactly representable even for 64-bit types.
    const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return number == std::floor(number) &&
           number >= static_cast<double>(std::numeric_limits<T>::min()) && number < above;
}

template <typename T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// Reads one field; a number read into an integer field, or into a list of integers, must fit
/// it, or the read fails like any other mismatch of type.
template <typename T>
void ReadField(const nlohmann::ordered_json& value, const char* key, T& field) {
    bool fits = true;
    if constexpr (kIsInteger<T>) fits = FitsInteger<T>(value);
    if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
        if constexpr (kIsInteger<typename T::value_type>)
            if (value.is_array())
                for (const auto& element : value)
                    fits = fits && FitsInteger<typename T::value_type>(element);
    }
    if (!fits) throw std::out_of_range(std::string("'") + key + "' holds a number out of range");
    value.get_to(field);
}

}  // namespace satchel::json_record

#define SATCHEL_JSON_RECORD_FROM(v1) \
    satchel::json_record::ReadField(nlohmann_json_j.at(#v1), #v1, nlohmann_json_t.v1);
#define SATCHEL_JSON_RECORD_FROM_WITH_DEFAULT(v1)                                          \
    if (nlohmann_json_j.contains(#v1))                                                     \
        satchel::json_record::ReadField(nlohmann_json_j.at(#v1), #v1, nlohmann_json_t.v1); \
    else                                                                                   \
        nlohmann_json_t.v1 = nlohmann_json_default_obj.v1;

/// Record whose every listed key must be present when it is read.
#define SATCHEL_JSON_RECORD(Type, ...)                                                            \
    SATCHEL_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                                 \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SATCHEL_JSON_RECORD_FROM, __VA_ARGS__))          \
    }

/// Record whose missing keys keep the values of a default-constructed record when it is read.
#define SATCHEL_JSON_RECORD_WITH_DEFAULTS(Type, ...)                                              \
    SATCHEL_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                                 \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(                                                                     \
            NLOHMANN_JSON_PASTE(SATCHEL_JSON_RECORD_FROM_WITH_DEFAULT, __VA_ARGS__))              \
    }

/// The writing half shared by both kinds of record.
#define SATCHEL_JSON_RECORD_WRITER(Type, ...)                                                   \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }
