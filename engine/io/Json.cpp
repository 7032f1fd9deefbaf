#include "engine/io/Json.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/PrintableText.h"

namespace satchel {

namespace {

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Line and column (in characters, both from 1) of the byte at a 1-based offset; an offset past
// the end points just after the last character.
TextPosition PositionOf(std::string_view text, size_t byteOffset) {
    std::string_view before = text.substr(0, std::min(byteOffset - 1, text.size()));
    size_t lineStart = before.rfind('\n');
    std::string_view lastLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    TextPosition position;
    position.line += static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    position.column += static_cast<size_t>(std::count_if(
        lastLine.begin(), lastLine.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
    return position;
}

// nlohmann's message without its exception id and its own byte-based position.
std::string_view DescriptionOf(std::string_view what) {
    size_t idEnd = what.find("] ");
    if (idEnd != std::string_view::npos) what.remove_prefix(idEnd + 2);
    size_t column = what.find("column ");
    size_t positionEnd = what.find(": ", column == std::string_view::npos ? 0 : column);
    if (what.starts_with("parse error") && positionEnd != std::string_view::npos) {
        what.remove_prefix(positionEnd + 2);
    }
    return what;
}

// Reads events without building a value, only to learn where the parser gave up; nlohmann's
// errors other than syntax errors (a number too large for a double) carry no position.
class ErrorLocator : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    size_t byte = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(size_t position, const std::string& token,
                     const nlohmann::detail::exception&) override {
        // The parser stands on the token's last byte; its first one is where the fault begins.
        byte = position + 1 - std::min(token.size(), position);
        return false;
    }
};

size_t ErrorByte(std::string_view text) {
    ErrorLocator locator;
    nlohmann::ordered_json::sax_parse(text, &locator);
    return locator.byte;
}

Failure MalformedAt(std::string_view text, std::string_view sourceName, size_t byte,
                    const std::exception& error) {
    TextPosition position = PositionOf(text, std::max<size_t>(byte, 1));
    return Failure{std::string(sourceName) + ": malformed JSON at line " +
                   std::to_string(position.line) + ", column " + std::to_string(position.column) +
                   ": " + PrintableText::Of(DescriptionOf(error.what()))};
}

}  // namespace

Result<nlohmann::ordered_json> Json::Parse(std::string_view text, std::string_view sourceName) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        return MalformedAt(text, sourceName, error.byte, error);
    } catch (const nlohmann::ordered_json::exception& error) {
        return MalformedAt(text, sourceName, ErrorByte(text), error);
    }
}

std::string Json::Print(const nlohmann::ordered_json& value) {
    // Invalid UTF-8 in a string becomes U+FFFD rather than an exception.
    return value.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Result<nlohmann::ordered_json> Json::ReadFile(const std::filesystem::path& path) {
    Result<std::string> text = Files::ReadAll(path);
    if (!text.Ok()) return Failure{text.Error()};
    return Parse(text.Value(), path.string());
}

Status Json::WriteFile(const std::filesystem::path& path, const nlohmann::ordered_json& value) {
    return Files::WriteAll(path, PrintedFile(value));
}

std::string Json::PrintedFile(const nlohmann::ordered_json& value) {
    return Print(value) + "\n";
}

Failure Json::DecodeFailure(std::string_view sourceName, const std::exception& error) {
    return Failure{std::string(sourceName) + ": " + std::string(DescriptionOf(error.what()))};
}

}  // namespace satchel
