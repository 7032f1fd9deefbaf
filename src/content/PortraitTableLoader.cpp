/*
 * Turns portrait JSON into a list of characters with their expressions. Load and Parse differ only
 * in where the JSON comes from; both pass the root to Read, which walks the characters and lets
 * ReadCharacter walk the expressions inside each. Problems are appended to the caller's list and
 * reading goes on, so the returned table can hold incomplete or repeated entries, and only the
 * problem lines tell it from a sound one.
 */
#include "src/content/PortraitTableLoader.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/content/ObjectArray.h"

namespace satchel {

PortraitTableLoader::PortraitTableLoader(PictureCheck pictures) : pictures_(std::move(pictures)) {}

std::vector<AllExpressions> PortraitTableLoader::Load(const std::filesystem::path& file,
                                                      const std::string& sourceName,
                                                      std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : std::vector<AllExpressions>{};
}

std::vector<AllExpressions> PortraitTableLoader::Parse(std::string_view text,
                                                       const std::string& sourceName,
                                                       std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : std::vector<AllExpressions>{};
}

std::vector<AllExpressions> PortraitTableLoader::Read(const nlohmann::ordered_json& root,
                                                      const std::string& source,
                                                      std::vector<std::string>& problems) const {
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object with \"characters\"");
        return {};
    }
    FieldReader top(root, source, "the top level", problems);
    std::vector<AllExpressions> table;
    ObjectArray::ForEach(
        top, "characters", source, problems, [&](FieldReader& fields, std::size_t index) {
            // Builds the same "characters[i]" that ForEach uses, so problems in the nested array
            // are located under the right character.
            AllExpressions character =
                ReadCharacter(fields, Format("characters[{0}]", index), source, problems);
            // Compares with the characters read so far, so it must run before the push below or
            // each one would match itself.
            bool repeated = std::ranges::any_of(table, [&](const auto& other) {
                return other.characterName == character.characterName;
            });
            if (repeated)
                fields.Problem("characterName", "'" + character.characterName + "' is given twice");
            table.push_back(std::move(character));
        });
    top.ReportUnknownFields();
    return table;
}

AllExpressions PortraitTableLoader::ReadCharacter(FieldReader& fields, const std::string& where,
                                                  const std::string& source,
                                                  std::vector<std::string>& problems) const {
    AllExpressions character;
    fields.Read("characterName", character.characterName);
    if (character.characterName.empty()) fields.Problem("characterName", "missing or empty");
    ObjectArray::ForEach(
        fields, "expressions", source, problems,
        [&](FieldReader& face, std::size_t) {
            Expression expression;
            face.Read("expression", expression.expression);
            face.Read("img", expression.img);
            // Runs whether or not "img" was given, so the check also sees the value a missing
            // field leaves in place.
            if (auto why = pictures_(expression.img)) face.Problem("img", *why);
            // Uniqueness holds within one character; two characters may share an expression name.
            // A third copy matches both earlier ones and gets two lines.
            for (const Expression& other : character.expressions) {
                if (other.expression == expression.expression)
                    face.Problem("expression", "'" + expression.expression + "' is given twice");
            }
            character.expressions.push_back(std::move(expression));
        },
        where);
    // ForEach has already reported a missing key, hence the Has test. An array whose elements were
    // all skipped as non-objects counts as empty too.
    if (character.expressions.empty() && fields.Has("expressions"))
        fields.Problem("expressions", "empty");
    return character;
}

}  // namespace satchel
