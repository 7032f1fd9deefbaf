/*
 * Turns a content file or a text into JSON and appends a line to the caller's list for each
 * problem. Read checks the kind of file, fetches the text and hands it to Parse, so both entry
 * points apply the same JSON rules.
 */
#include "src/content/ContentFile.h"

#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "src/content/DuplicateKeyFinder.h"

namespace satchel {

std::optional<nlohmann::ordered_json> ContentFile::Read(const std::filesystem::path& file,
                                                        const std::string& sourceName,
                                                        std::vector<std::string>& problems) {
    // Opening a pipe would wait for a writer, so anything but a plain file is refused first.
    std::error_code error;
    std::filesystem::file_type kind = std::filesystem::status(file, error).type();
    // A missing file is let through on purpose, so that ReadAll supplies the error line for it.
    if (kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::not_found) {
        problems.push_back(sourceName + ": not a regular file");
        return std::nullopt;
    }
    Result<std::string> text = Files::ReadAll(file);
    if (!text.Ok()) {
        problems.push_back(text.Error());
        return std::nullopt;
    }
    return Parse(text.Value(), sourceName, problems);
}

std::optional<nlohmann::ordered_json> ContentFile::Parse(std::string_view text,
                                                         const std::string& sourceName,
                                                         std::vector<std::string>& problems) {
    Result<nlohmann::ordered_json> root = Json::Parse(text, sourceName);
    if (!root.Ok()) {
        problems.push_back(root.Error());
        return std::nullopt;
    }
    // Parses the text a second time, since the finished value no longer shows repeated keys. This
    // runs only after a successful parse and does not stop the value from being returned.
    for (std::string& repeated : DuplicateKeyFinder::Find(text, sourceName))
        problems.push_back(std::move(repeated));
    return std::move(root).Value();
}

}  // namespace satchel
