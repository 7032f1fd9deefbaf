#pragma once
// The game's log: three levels, kept exactly as written (rich-text colour tags included).

#include <string>
#include <string_view>
#include <vector>

namespace satchel {

enum class LogLevel { Info, Warning, Error };

/// One line as the game wrote it.
struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The log. Sinks: the console (tags become ANSI colours on a terminal, or are stripped),
/// the file satchel.log (raw lines prefixed "I ", "W " or "E "), and a capture for tests.
class Log {
public:
    /// While one lives, every line is dropped: for dry runs of rules that explain themselves
    /// in the log (a preview asked every frame must not repeat the real attempt's lines).
    class Silence {
    public:
        Silence();
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Writes every later line to this file; a previous file is kept as FILE.1.
    /// Returns false (and logs why) when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    /// Turns the console sink on or off (tests keep it off).
    static void SetConsoleEnabled(bool enabled);
    /// Turns the capture on or off (the program keeps it off, tests on).
    static void SetCaptureEnabled(bool enabled);

    /// Every line since the capture was last cleared.
    static const std::vector<LogEntry>& captured();
    static void ClearCapture();
    /// True when a captured line of that level contains the text.
    static bool Contains(std::string_view text, LogLevel level = LogLevel::Info);
    /// True when any captured line contains the text.
    static bool ContainsAny(std::string_view text);
    /// How many captured lines contain the text.
    static int Count(std::string_view text);

    /// The text with rich-text tags removed.
    static std::string StripTags(std::string_view text);
    /// The text with colour tags turned into ANSI escapes and other tags removed.
    static std::string ToAnsi(std::string_view text);
};

}  // namespace satchel
