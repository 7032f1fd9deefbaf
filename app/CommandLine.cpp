/*
 * Turns argv into an Options through two tables built on each call: one maps an option's name to a
 * setter for its value, the other maps a bare flag to the bool it switches on. Both write into the
 * same local Options, which is returned once the whole line has been read. The first bad argument
 * ends the reading with a Failure instead.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace satchel {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars accepts no leading space or plus sign, and the end check refuses leftovers, so
    // "12" passes while "12x" and an empty text fail.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" in whole pixels, each side within what a GL frame can have.
bool ParseSize(const std::string& text, int& width, int& height) {
    constexpr int kLargest = 8192;
    // For "1280x720" the cross is at 4, giving 1280 and 720; "1280x720x2" fails because "720x2" is
    // not read to its end.
    auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (!ParseNumber(text.substr(0, cross), w) || !ParseNumber(text.substr(cross + 1), h))
        return false;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

Result<Options> ParseCommandLine(int argc, char** argv) {
    Options options;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> withValue = {
        {"--data-dir",
         [&](const std::string& v) {
             options.dataDir = v;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             unsigned seed = 0;
             if (!ParseNumber(v, seed)) return false;
             options.seed = seed;
             return true;
         }},
        {"--scene",
         [&](const std::string& v) {
             options.scene = v;
             return true;
         }},
        {"--size",
         [&](const std::string& v) { return ParseSize(v, options.width, options.height); }},
        {"--frames",
         [&](const std::string& v) {
             // Zero is accepted and runs no frame; a negative count, which GameLoop takes as no
             // limit, is refused.
             return ParseNumber(v, options.frames) && options.frames >= 0;
         }},
        {"--screenshot",
         [&](const std::string& v) {
             options.screenshot = v;
             return true;
         }},
        {"--input",
         [&](const std::string& v) {
             options.input = v;
             return true;
         }},
        {"--days",
         [&](const std::string& v) { return ParseNumber(v, options.days) && options.days >= 1; }},
        {"--play-story",
         [&](const std::string& v) {
             options.playStory = v;
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &options.headless},
        {"--autoplay", &options.autoplay},
        {"--careless", &options.careless},
        {"--check-data", &options.checkData},
    };
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        // Flags are looked up first and take no value, so the next argument is read as an option
        // of its own.
        if (auto flag = flags.find(name); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        auto setter = withValue.find(name);
        if (setter == withValue.end()) {
            return Failure{"unknown option " + name + " (see README.md for the options)"};
        }
        // An empty value would read as "not given" and quietly pick a default.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            return Failure{"option " + name + " needs a value"};
        }
        // Steps past the value so the loop does not read it as a name. When an option is repeated,
        // the last value wins.
        std::string value = argv[++i];
        if (!setter->second(value)) return Failure{"option " + name + " has a bad value: " + value};
    }
    return options;
}

}  // namespace satchel
