/*
 * Gives typed access to one JSON object and collects problems instead of throwing for wrong types.
 * The Read overloads and ReadText fetch their value through Field, which also records the key as
 * asked for. ReportUnknownFields compares that record with the object's keys, so it belongs after
 * the last read. A failed read leaves the caller's variable untouched, which makes its earlier
 * value the default.
 */
#include "src/content/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace satchel {

// The object and the problem list are held by reference and must outlive the reader; the two texts
// are its own copies.
FieldReader::FieldReader(const nlohmann::ordered_json& object, std::string source,
                         std::string where, std::vector<std::string>& problems)
    : object_(object), source_(std::move(source)), where_(std::move(where)), problems_(problems) {}

const nlohmann::ordered_json* FieldReader::Field(std::string_view key) {
    // Recorded before the lookup, so an absent key counts as asked for too.
    readKeys_.emplace(key);
    auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

// Does not mark the key as read: a field tested only with Has would still be reported as unknown.
bool FieldReader::Has(std::string_view key) const {
    return object_.contains(key);
}

void FieldReader::Read(std::string_view key, std::string& value) {
    if (std::optional<std::string> text = ReadText(key)) value = *text;
}

std::optional<std::string> FieldReader::ReadText(std::string_view key) {
    const nlohmann::ordered_json* field = Field(key);
    if (!field) return std::nullopt;
    if (!field->is_string()) {
        Problem(key, "expected a text");
        return std::nullopt;
    }
    return field->get<std::string>();
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence two
// range tests. 4294967297 would turn into 1 if cut to 32 bits; compared as 64 bits with 2147483647
// it is refused. A number written as 1.0 is a floating-point value and is refused as well.
void FieldReader::Read(std::string_view key, std::int32_t& value) {
    const nlohmann::ordered_json* field = Field(key);
    if (!field) return;
    // A huge unsigned number must not wrap round into a small signed one.
    bool fits = field->is_number_unsigned()
                    ? field->get<std::uint64_t>() <=
                          static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                    : field->is_number_integer() &&
                          field->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          field->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        Problem(key, "expected a 32-bit whole number");
        return;
    }
    value = field->get<std::int32_t>();
}

void FieldReader::Read(std::string_view key, float& value) {
    const nlohmann::ordered_json* field = Field(key);
    if (!field) return;
    if (!field->is_number()) {
        Problem(key, "expected a number");
        return;
    }
    // Read as a double first, so that the range can be tested before narrowing: 1e39 is a finite
    // double but lies above the largest float, about 3.4e38. Whole numbers are accepted here too.
    double number = field->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Problem(key, "expected a finite number");
        return;
    }
    value = static_cast<float>(number);
}

void FieldReader::Read(std::string_view key, bool& value) {
    const nlohmann::ordered_json* field = Field(key);
    if (!field) return;
    // The numbers 0 and 1 and the text "true" are not taken as booleans.
    if (!field->is_boolean()) {
        Problem(key, "expected true or false");
        return;
    }
    value = field->get<bool>();
}

// Only adds a line; the key need not exist, which lets callers report missing fields with it.
void FieldReader::Problem(std::string_view key, std::string_view reason) {
    problems_.push_back(Format("field '{0}' in {1} at {2}: {3}", key, source_, where_, reason));
}

void FieldReader::ObjectProblem(std::string_view reason) {
    problems_.push_back(Format("{0} at {1}: {2}", source_, where_, reason));
}

void FieldReader::ReportUnknownFields() {
    // Looks at this object's own keys only; a nested object needs a reader of its own.
    for (const auto& [key, ignored] : object_.items()) {
        if (!readKeys_.contains(key))
            problems_.push_back(Format("unknown field '{0}' in {1} at {2}", key, source_, where_));
    }
}

}  // namespace satchel
