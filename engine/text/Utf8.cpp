/*
 * Decodes UTF-8 one code point at a time, replacing malformed input instead of failing. Decode and
 * Count both advance through Next, so they agree on the number of code points even for broken
 * text.
 */
#include "engine/text/Utf8.h"

namespace satchel::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this lead byte has, 0 for a bad lead byte.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 could only encode values that fit in one byte, so they are refused.
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// The table is indexed by sequence length and rejects values that a shorter sequence could hold.
bool IsValidScalar(char32_t codepoint, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
    return codepoint >= kSmallest[length] && codepoint <= 0x10FFFF && !surrogate;
}

}  // namespace

// `pos` must be below the text's size; each path moves it by at least one byte.
char32_t Utf8::Next(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = SequenceLength(lead);
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    if (length == 1) {
        ++pos;
        return lead;
    }
    // The shift keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and the value grows
    // from 0x2 to 0x82 to 0x20AC.
    char32_t codepoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            // The offending byte is not consumed, as it may start the next character.
            pos += i;
            return kReplacement;
        }
        codepoint = (codepoint << 6) | (byte & 0x3F);
    }
    pos += length;
    return IsValidScalar(codepoint, length) ? codepoint : kReplacement;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codepoints;
    for (size_t pos = 0; pos < text.size();) codepoints += Next(text, pos);
    return codepoints;
}

int Utf8::Count(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
    return count;
}

}  // namespace satchel::text
