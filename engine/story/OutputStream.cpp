/*
 * Keeps story output as a list of typed pieces and settles whitespace in two stages. While pieces
 * are pushed, the newline and glue rules look back over the tail of the list to refuse or remove
 * line breaks; spaces stay raw until text or tags are read out, which is when they are trimmed and
 * collapsed. Finished string captures and function returns cut pieces off the end again.
 * PushGlue(), EndString(), TrimFunctionOutput() and Clear() call Shrunk() right after cutting, so
 * that lowWater() reveals a removal that later pushes would hide.
 */
#include "engine/story/OutputStream.h"

namespace satchel::story {

namespace {

using Kind = OutputStream::Item::Kind;

bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// Empty text counts as blank too, since the loop finds no character to object to.
bool IsBlank(const std::string& text) {
    for (char c : text) {
        if (!IsSpaceOrTab(c)) return false;
    }
    return true;
}

bool IsBlankString(const OutputStream::Item& item) {
    return item.kind == Kind::Newline || (item.kind == Kind::Text && IsBlank(item.text));
}

// Appends the line text[start, end) trimmed of spaces and tabs, inner runs collapsed.
void AppendCleanLine(const std::string& text, std::size_t start, std::size_t end,
                     std::string& out) {
    bool pendingSpace = false;
    bool any = false;
    for (std::size_t i = start; i < end; ++i) {
        const char c = text[i];
        if (IsSpaceOrTab(c)) {
            // Leading whitespace leaves this false because nothing was written yet, and trailing
            // whitespace never meets a character that would write it out: "  a \t b " gives "a b".
            pendingSpace = any;
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        any = true;
        out += c;
    }
}

std::string CleanText(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const auto newline = text.find('\n', start);
        // The last stretch has no newline after it and ends the loop, so "a \n  b" gives "a\nb"
        // and a closing newline is kept.
        AppendCleanLine(text, start, newline == std::string::npos ? text.size() : newline, cleaned);
        if (newline == std::string::npos) break;
        cleaned += '\n';
        start = newline + 1;
    }
    return cleaned;
}

}  // namespace

void OutputStream::Push(Item::Kind kind, std::string text) {
    items.push_back(Item{kind, std::move(text)});
    ++changes;
}

bool OutputStream::PushText(const std::string& text, bool functionPrintedNothing) {
    // These rules apply to a text that is exactly one newline; "a\n" is stored below as an
    // ordinary text piece.
    if (text == "\n") {
        if (glueWaiting || functionPrintedNothing || !HoldsAnyString() || EndsInNewline()) {
            return false;
        }
        Push(Kind::Newline, text);
        return false;
    }
    Push(Kind::Text, text);
    // Spaces leave glue waiting, so after glue and " " a newline is still dropped.
    if (IsBlank(text)) return false;
    glueWaiting = false;
    return true;
}

void OutputStream::PushGlue() {
    // Stays at the end when no newline is found, which makes the erase below remove nothing.
    std::size_t firstNewline = items.size();
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (item.kind == Kind::Newline) {
            // The walk goes on after a hit, so the earliest newline of the trailing blank run
            // decides: "a", "\n", " " is cut back to "a".
            firstNewline = i;
        } else if (item.kind != Kind::Glue && !IsBlankString(item)) {
            break;
        }
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(firstNewline), items.end());
    // Has to come before the push: "a", "\n" shrinks to one piece and grows back to two, and
    // without this call the size would look untouched.
    Shrunk();
    Push(Kind::Glue);
    glueWaiting = true;
}

void OutputStream::PushTag(const std::string& text) {
    Push(Kind::Tag, text);
}

void OutputStream::EndString(std::string& text, std::vector<std::string>& tags) {
    // Without a BeginString piece this reaches 0 and the whole output is taken.
    std::size_t start = items.size();
    while (start > 0 && items[start - 1].kind != Kind::BeginString) --start;
    int tagDepth = 0;
    std::string tagText;
    for (std::size_t i = start; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Kind::BeginTag) {
            ++tagDepth;
            tagText.clear();
        } else if (item.kind == Kind::EndTag) {
            tagDepth = tagDepth > 0 ? tagDepth - 1 : 0;
            if (const std::string tag = CleanLine(tagText); !tag.empty()) tags.push_back(tag);
        } else if (item.kind == Kind::Tag) {
            tags.push_back(item.text);
        } else if (item.kind == Kind::Text || item.kind == Kind::Newline) {
            (tagDepth > 0 ? tagText : text) += item.text;
        }
    }
    // The BeginString marker sits at start - 1 and goes out together with the captured pieces.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(start > 0 ? start - 1 : 0),
                items.end());
    openStrings = openStrings > 0 ? openStrings - 1 : 0;
    Shrunk();
    ++changes;
}

// Glue and tag markers are not blank pieces, so trimming stops at them.
void OutputStream::TrimFunctionOutput(std::size_t start) {
    while (items.size() > start && IsBlankString(items.back())) items.pop_back();
    Shrunk();
    ++changes;
}

bool OutputStream::EndsInNewline() const {
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (item.kind == Kind::Newline) return true;
        if (item.kind != Kind::Glue && !IsBlankString(item)) return false;
    }
    return false;
}

bool OutputStream::HoldsAnyString() const {
    for (const Item& item : items) {
        if (item.kind == Kind::Text || item.kind == Kind::Newline) return true;
    }
    return false;
}

std::string OutputStream::Text() const {
    std::string text;
    int tagDepth = 0;
    for (const Item& item : items) {
        if (item.kind == Kind::BeginTag) {
            ++tagDepth;
        } else if (item.kind == Kind::EndTag) {
            tagDepth = tagDepth > 0 ? tagDepth - 1 : 0;
        } else if (tagDepth == 0 && (item.kind == Kind::Text || item.kind == Kind::Newline)) {
            text += item.text;
        }
    }
    // Cleaning waits until the pieces are joined, so "a " followed by " b" gives "a b" with one
    // space.
    return CleanText(text);
}

std::vector<std::string> OutputStream::TagsFrom(std::size_t start) const {
    std::vector<std::string> tags;
    std::string tagText;
    int tagDepth = 0;
    for (std::size_t i = start; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Kind::BeginTag) {
            // Nested tags fold into the outermost one: its text keeps growing until the depth is
            // back at 0, and a tag still open at the end yields nothing.
            if (tagDepth++ == 0) tagText.clear();
        } else if (item.kind == Kind::EndTag && tagDepth > 0) {
            if (--tagDepth > 0) continue;
            if (const std::string tag = CleanLine(tagText); !tag.empty()) tags.push_back(tag);
        } else if (item.kind == Kind::Tag) {
            tags.push_back(item.text);
        } else if (tagDepth > 0 && (item.kind == Kind::Text || item.kind == Kind::Newline)) {
            tagText += item.text;
        }
    }
    return tags;
}

void OutputStream::Restore(std::vector<Item> pieces, bool gluePending) {
    items = std::move(pieces);
    glueWaiting = gluePending;
    openStrings = 0;
    // EndString() removes its marker, so the BeginString pieces present are the captures still
    // open.
    for (const Item& item : items) openStrings += item.kind == Kind::BeginString ? 1 : 0;
    ++changes;
}

bool OutputStream::AddsContentFrom(std::size_t start) const {
    int tagDepth = 0;
    for (std::size_t i = start; i < items.size(); ++i) {
        const Item& item = items[i];
        switch (item.kind) {
            case Kind::BeginTag:
                ++tagDepth;
                break;
            case Kind::EndTag:
                tagDepth = tagDepth > 0 ? tagDepth - 1 : 0;
                break;
            case Kind::Tag:
                return true;
            case Kind::Newline:
                if (tagDepth == 0) return true;
                break;
            case Kind::Text:
                if (tagDepth == 0 && !IsBlank(item.text)) return true;
                break;
            default:
                break;
        }
    }
    // A tag counts once it is closed and holds text.
    return !TagsFrom(start).empty();
}

void OutputStream::Clear() {
    items.clear();
    Shrunk();
    glueWaiting = false;
    openStrings = 0;
    // Counts on instead of starting over, so a reader comparing version() notices the clearing.
    ++changes;
}

std::string OutputStream::CleanLine(const std::string& line) {
    std::string cleaned;
    AppendCleanLine(line, 0, line.size(), cleaned);
    return cleaned;
}

}  // namespace satchel::story
