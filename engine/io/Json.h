#pragma once
// JSON text and files: keys in insertion order, pretty-printed, UTF-8; malformed input is
// reported with its source and position instead of thrown.

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/Result.h"
#include "engine/io/RotatedFile.h"

namespace satchel {

/// A record read from the newest usable copy of a rotated file.
template <typename T>
struct RecoveredRecord {
    /// The record itself.
    T record;
    /// Empty when the newest copy was used; otherwise which older copy was used and why.
    std::string warning;
};

/// Reads and writes JSON values (nlohmann::ordered_json) and the plain records that convert to
/// and from them through to_json/from_json (see JsonRecord.h).
class Json {
public:
    /// The value in the text; a failure names the source and gives line and column.
    static Result<nlohmann::ordered_json> Parse(std::string_view text, std::string_view sourceName);
    /// The value as text: 4-space indent, one member per line, keys in insertion order, non-ASCII
    /// characters written as UTF-8 rather than escaped.
    static std::string Print(const nlohmann::ordered_json& value);
    /// The value in the whole file.
    static Result<nlohmann::ordered_json> ReadFile(const std::filesystem::path& path);
    /// Replaces the file atomically with the printed value and a final line break.
    static Status WriteFile(const std::filesystem::path& path, const nlohmann::ordered_json& value);

    /// The record held by the value; a failure names the source and what did not fit.
    template <typename T>
    static Result<T> Decode(const nlohmann::ordered_json& value, std::string_view sourceName) {
        try {
            return value.get<T>();
        } catch (const std::exception& error) {
            return DecodeFailure(sourceName, error);
        }
    }

    /// The record held by the JSON text.
    template <typename T>
    static Result<T> ParseRecord(std::string_view text, std::string_view sourceName) {
        Result<nlohmann::ordered_json> value = Parse(text, sourceName);
        if (!value.Ok()) return Failure{value.Error()};
        return Decode<T>(value.Value(), sourceName);
    }

    /// The record held by the file.
    template <typename T>
    static Result<T> ReadRecord(const std::filesystem::path& path) {
        Result<nlohmann::ordered_json> value = ReadFile(path);
        if (!value.Ok()) return Failure{value.Error()};
        return Decode<T>(value.Value(), path.string());
    }

    /// Replaces the file atomically with the record.
    template <typename T>
    static Status WriteRecord(const std::filesystem::path& path, const T& record) {
        return WriteFile(path, nlohmann::ordered_json(record));
    }

    /// Saves the record as the newest copy of the rotated file.
    template <typename T>
    static Status SaveRecord(const RotatedFile& file, const T& record) {
        return file.Save(PrintedFile(nlohmann::ordered_json(record)));
    }

    /// The record from the newest copy of the rotated file that holds one.
    template <typename T>
    static Result<RecoveredRecord<T>> LoadRecord(const RotatedFile& file) {
        T record{};
        Result<LoadedVersion> loaded =
            file.Load([&record](const std::string& bytes, const std::filesystem::path& source) {
                Result<T> parsed = ParseRecord<T>(bytes, source.string());
                if (!parsed.Ok()) return Status(Failure{parsed.Error()});
                record = std::move(parsed).Value();
                return Status();
            });
        if (!loaded.Ok()) return Failure{loaded.Error()};
        return RecoveredRecord<T>{std::move(record), std::move(loaded.Value().warning)};
    }

private:
    static std::string PrintedFile(const nlohmann::ordered_json& value);
    static Failure DecodeFailure(std::string_view sourceName, const std::exception& error);
};

}  // namespace satchel
