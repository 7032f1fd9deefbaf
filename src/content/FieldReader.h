#pragma once
// Reads the fields of one JSON object strictly: wrong types and unknown keys are reported.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace satchel {

/// Reads the keys of one object of a content file into typed values. A missing key keeps
/// the value it had; a key of the wrong type, and every key never read, becomes one problem
/// line naming the field, the file and where in it the object lies.
class FieldReader {
public:
    /// `where` locates the object in the file, e.g. "items[12]".
    FieldReader(const nlohmann::ordered_json& object, std::string source, std::string where,
                std::vector<std::string>& problems);

    /// Reads a text field.
    void Read(std::string_view key, std::string& value);
    /// Reads a whole-number field that fits 32 bits.
    void Read(std::string_view key, std::int32_t& value);
    /// Reads a number field that is finite as a 32-bit float.
    void Read(std::string_view key, float& value);
    /// Reads a true/false field.
    void Read(std::string_view key, bool& value);
    /// Reads a field that must be a text and returns it; none when absent or not a text.
    std::optional<std::string> ReadText(std::string_view key);
    /// The value of a key, counted as read; nullptr when absent.
    const nlohmann::ordered_json* Field(std::string_view key);
    /// True when the object has the key.
    bool Has(std::string_view key) const;
    /// Adds a problem about one field: "field 'key' in SOURCE at WHERE: reason".
    void Problem(std::string_view key, std::string_view reason);
    /// Adds a problem about the whole object: "SOURCE at WHERE: reason".
    void ObjectProblem(std::string_view reason);
    /// Reports every key that no Read asked for.
    void ReportUnknownFields();

private:
    const nlohmann::ordered_json& object_;
    std::string source_;
    std::string where_;
    std::vector<std::string>& problems_;
    std::set<std::string, std::less<>> readKeys_;
};

}  // namespace satchel
