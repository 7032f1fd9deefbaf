#pragma once
// Reads the portrait table of conversations.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/dialogue/AllExpressions.h"

namespace satchel {

class FieldReader;

/// Reads portraits.json: {"characters": [{"characterName", "expressions": [{"expression",
/// "img"}]}]}. Names are unique and not empty, each character has at least one expression,
/// expressions of one character are unique, and every "img" is a sound picture.
class PortraitTableLoader {
public:
    /// Why a picture path cannot be shown, or none.
    using PictureCheck = std::function<std::optional<std::string>(std::string_view)>;

    explicit PortraitTableLoader(PictureCheck pictures);

    /// The table in the file; `sourceName` names it in problem lines.
    std::vector<AllExpressions> Load(const std::filesystem::path& file,
                                     const std::string& sourceName,
                                     std::vector<std::string>& problems) const;
    /// The table in the text.
    std::vector<AllExpressions> Parse(std::string_view text, const std::string& sourceName,
                                      std::vector<std::string>& problems) const;

private:
    std::vector<AllExpressions> Read(const nlohmann::ordered_json& root, const std::string& source,
                                     std::vector<std::string>& problems) const;
    AllExpressions ReadCharacter(FieldReader& fields, const std::string& where,
                                 const std::string& source,
                                 std::vector<std::string>& problems) const;

    PictureCheck pictures_;
};

}  // namespace satchel
