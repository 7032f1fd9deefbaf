/*
 * Turns raw bytes into text for a message. The text is first cut to the limit, then read from the
 * front one UTF-8 sequence at a time: a valid sequence is copied whole, while a control byte or a
 * byte that starts no valid sequence is escaped alone and reading resumes at the next byte.
 */
#include "engine/io/PrintableText.h"

namespace satchel {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting the text, 0 when it is not one.
size_t SequenceLength(std::string_view text) {
    auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    // Leads 0x80..0xC1 and 0xF5..0xFF match no branch and keep length 0.
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
    }
    if (length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    auto second = static_cast<unsigned char>(length > 1 ? text[1] : 0);
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0xF];
}

}  // namespace

// The limit counts bytes of the input, so the result can be longer: each escaped byte takes four
// characters.
std::string PrintableText::Of(std::string_view raw, size_t limit) {
    bool cut = raw.size() > limit;
    std::string_view kept = raw.substr(0, limit);
    // A cut inside a character drops the whole character.
    while (cut && !kept.empty() && IsContinuation(static_cast<unsigned char>(raw[kept.size()]))) {
        kept.remove_suffix(1);
    }
    std::string out;
    while (!kept.empty()) {
        size_t length = SequenceLength(kept);
        auto byte = static_cast<unsigned char>(kept[0]);
        if (length == 0 || (length == 1 && IsControl(byte))) {
            AppendEscaped(out, byte);
            length = 1;
        } else {
            out.append(kept.substr(0, length));
        }
        kept.remove_prefix(length);
    }
    if (cut) out += "...";
    return out;
}

}  // namespace satchel
