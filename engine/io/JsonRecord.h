#pragma once
// Declares how a plain record converts to and from JSON, field by field in declaration order.
//
//   struct SavedItem { std::string itemName; int positionX = 0; };
//   SATCHEL_JSON_RECORD(SavedItem, itemName, positionX)
//
// Place the macro in the record's namespace, after the record. Keys are the field names and are
// written in the order listed; keys the record does not name are ignored when reading.

#include <nlohmann/json.hpp>

/// Record whose every listed key must be present when it is read.
#define SATCHEL_JSON_RECORD(Type, ...)                                                            \
    SATCHEL_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                                 \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                \
    }

/// Record whose missing keys keep the values of a default-constructed record when it is read.
#define SATCHEL_JSON_RECORD_WITH_DEFAULTS(Type, ...)                                              \
    SATCHEL_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                                 \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))   \
    }

/// The writing half shared by both kinds of record.
#define SATCHEL_JSON_RECORD_WRITER(Type, ...)                                                   \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }
