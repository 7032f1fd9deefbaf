#pragma once
// Reads one content file as JSON, strictly.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace satchel {

/// The first step of every content loader: the file's JSON value, with each reason it
/// cannot be trusted as one problem line (unreadable, malformed, a key given twice).
class ContentFile {
public:
    /// The value in the file; `sourceName` names it in problem lines. None when the file
    /// cannot be read or parsed; a repeated key is reported but the value is still returned,
    /// so the rest of the file is checked too.
    static std::optional<nlohmann::ordered_json> Read(const std::filesystem::path& file,
                                                      const std::string& sourceName,
                                                      std::vector<std::string>& problems);
    /// The value in the text, as Read.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                       const std::string& sourceName,
                                                       std::vector<std::string>& problems);
};

}  // namespace satchel
