/*
 * Delivers each log line to three optional sinks and turns rich-text tags into terminal colours.
 * Info, Warning and Error lead to Write, which hands the raw text to the capture and the file, and
 * a rendered copy to standard error. Render does the tag work for the console as well as for
 * StripTags and ToAnsi. The search functions read only the capture, so lines logged while it is
 * off are not found.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace satchel {

namespace {

struct LogSinks {
    bool consoleEnabled = true;
    bool captureEnabled = true;
    std::ofstream file;
    std::vector<LogEntry> capture;
    // A count rather than a flag, so nested Silence objects work: logging resumes when the last
    // one ends.
    int silences = 0;
};

LogSinks& sinks() {
    static LogSinks s;
    return s;
}

const char* LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I ";
        case LogLevel::Warning:
            return "W ";
        case LogLevel::Error:
            return "E ";
    }
    return "? ";
}

// One rich-text tag at the start of `text`: its length and, for colours, the value.
struct Tag {
    // Zero means that no tag starts here and the character is plain text.
    size_t length = 0;
    bool isColorOpen = false;
    bool isColorClose = false;
    std::string value;
};

Tag ReadTag(std::string_view text) {
    static const char* simple[] = {"<b>", "</b>", "<i>", "</i>", "</size>"};
    for (const char* s : simple) {
        if (text.starts_with(s)) return {std::char_traits<char>::length(s), false, false, {}};
    }
    if (text.starts_with("</color>")) return {8, false, true, {}};
    for (std::string_view open : {std::string_view("<color="), std::string_view("<size=")}) {
        if (!text.starts_with(open)) continue;
        size_t end = text.find('>');
        // An unclosed tag such as "<color=red" counts as plain text and is printed as it stands.
        if (end == std::string_view::npos) return {};
        std::string value(text.substr(open.size(), end - open.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // end is the index of '>', so the length is one more: "<size=20>" has it at 8 and is 9
        // long.
        return {end + 1, open == "<color=", false, value};
    }
    return {};
}

std::string AnsiColor(const std::string& value) {
    static const std::map<std::string, std::string> named = {
        {"red", "\x1b[31m"},   {"green", "\x1b[32m"},        {"yellow", "\x1b[33m"},
        {"blue", "\x1b[34m"},  {"magenta", "\x1b[35m"},      {"cyan", "\x1b[36m"},
        {"white", "\x1b[37m"}, {"orange", "\x1b[38;5;208m"}, {"grey", "\x1b[90m"},
        {"gray", "\x1b[90m"},  {"lime", "\x1b[92m"},         {"purple", "\x1b[35m"},
    };
    if (auto it = named.find(value); it != named.end()) return it->second;
    if (value.size() >= 7 && value[0] == '#') {
        unsigned rgb = 0;
        // Reads at most six hex digits, so "#FF8000" gives 255;128;0 and further digits after them
        // are ignored.
        if (std::sscanf(value.c_str() + 1, "%6x", &rgb) == 1) {
            return "\x1b[38;2;" + std::to_string(rgb >> 16) + ";" +
                   std::to_string((rgb >> 8) & 0xFF) + ";" + std::to_string(rgb & 0xFF) + "m";
        }
    }
    return "";
}

std::string Render(std::string_view text, bool ansi) {
    std::string out;
    std::vector<std::string> colours;
    for (size_t i = 0; i < text.size();) {
        Tag tag = text[i] == '<' ? ReadTag(text.substr(i)) : Tag{};
        if (tag.length == 0) {
            out += text[i++];
            continue;
        }
        if (ansi && tag.isColorOpen) {
            // An unknown colour is pushed too, as an empty string, so that its closing tag pops
            // its own entry and not the outer colour.
            colours.push_back(AnsiColor(tag.value));
            out += colours.back();
        } else if (ansi && tag.isColorClose) {
            if (!colours.empty()) colours.pop_back();
            // The ANSI reset ends every colour at once, so the enclosing one has to be sent again.
            out += "\x1b[0m";
            if (!colours.empty()) out += colours.back();
        }
        i += tag.length;
    }
    // Keeps a colour left open from running on into the next terminal output.
    if (ansi && !colours.empty()) out += "\x1b[0m";
    return out;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogSinks& s = sinks();
    if (s.silences > 0) return;
    if (s.captureEnabled) s.capture.push_back({level, std::string(text)});
    if (s.file.is_open()) {
        s.file << LevelPrefix(level) << text << '\n';
        // Flushed line by line, so the lines survive if the program then crashes.
        s.file.flush();
    }
    if (s.consoleEnabled) {
        bool terminal = isatty(STDERR_FILENO) != 0;
        std::cerr << LevelPrefix(level) << Render(text, terminal) << '\n';
    }
}

Log::Silence::Silence() {
    ++sinks().silences;
}

Log::Silence::~Silence() {
    --sinks().silences;
}

bool Log::OpenFile(const std::string& path) {
    LogSinks& s = sinks();
    // Closed before the rename so that buffered lines reach the old file, and because open() fails
    // on a stream that is already open.
    s.file.close();
    std::error_code kept;
    if (std::filesystem::exists(path, kept)) std::filesystem::rename(path, path + ".1", kept);
    // A previous log that cannot be moved is added to rather than overwritten.
    s.file.open(path, std::ios::out | (kept ? std::ios::app : std::ios::trunc));
    if (!s.file.is_open()) {
        Error("cannot open the log file " + path);
        return false;
    }
    // Said once the file is open, so the line also lands in it.
    if (kept) {
        Warning("cannot keep the previous log as " + path + ".1 (" + kept.message() +
                "); adding to it instead");
    }
    return true;
}

void Log::CloseFile() {
    sinks().file.close();
}

void Log::SetConsoleEnabled(bool enabled) {
    sinks().consoleEnabled = enabled;
}

void Log::SetCaptureEnabled(bool enabled) {
    sinks().captureEnabled = enabled;
}

// Returns the live list, so a later Write or ClearCapture can invalidate references to its
// entries.
const std::vector<LogEntry>& Log::captured() {
    return sinks().capture;
}

void Log::ClearCapture() {
    sinks().capture.clear();
}

bool Log::Contains(std::string_view text, LogLevel level) {
    for (const auto& entry : sinks().capture) {
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool Log::ContainsAny(std::string_view text) {
    return Count(text) > 0;
}

int Log::Count(std::string_view text) {
    int count = 0;
    for (const auto& entry : sinks().capture) {
        // Matches the raw text: "Hi there" is not found in "<b>Hi</b> there".
        if (entry.text.find(text) != std::string::npos) ++count;
    }
    return count;
}

std::string Log::StripTags(std::string_view text) {
    return Render(text, false);
}

std::string Log::ToAnsi(std::string_view text) {
    return Render(text, true);
}

}  // namespace satchel
