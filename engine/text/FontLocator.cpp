/*
 * Chooses up to two fonts, a primary and a fallback, and finds the styled faces of each. A named
 * file comes first, then a Chinese system font that has every probe character, then a general
 * sans-serif font if there is still room. Each step appends to the shared `chosen` list, whose
 * order is the order of the result, and adds to `problems` instead of stopping. An error can
 * therefore come together with usable sources.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/text/Utf8.h"

namespace satchel::text {

namespace {

// The primary font and one per-glyph fallback.
constexpr size_t kFontCount = 2;

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FcFonts = std::unique_ptr<FcFontSet, FontSetDeleter>;
// A configuration of our own, so nothing of fontconfig outlives a search.
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// A face fontconfig told us about.
struct Described {
    FontFile file;
    std::string family;
    /// Whether it has every probe character.
    bool coversProbe = false;
};

// A pattern without a file path is of no use and gives nothing. The strings belong to the pattern,
// so they are copied and the result can outlive it.
std::optional<Described> Describe(const FcPattern* font) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    return Described{{reinterpret_cast<const char*>(path), index},
                     family ? reinterpret_cast<const char*>(family) : ""};
}

// An empty probe is covered by any font that lists its characters; a font without such a list
// never counts as covering.
bool HasAll(const FcPattern* font, const std::u32string& probe) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return std::all_of(probe.begin(), probe.end(),
                       [chars](char32_t c) { return FcCharSetHasChar(chars, c) == FcTrue; });
}

std::optional<Described> DescribeWithProbe(const FcPattern* font, const std::u32string& probe) {
    auto described = Describe(font);
    if (described) described->coversProbe = HasAll(font, probe);
    return described;
}

bool HasChinese(const FcPattern* font) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
    // Only an exact match counts, so a font that has Chinese for another territory alone is not
    // accepted.
    return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual;
}

// Every system font, best match for `query` first.
FcFonts SortedFonts(FcConfig* config, const char* query) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    if (!pattern) return nullptr;
    // Fontconfig expects both substitutions before sorting; they apply the configured rules and
    // fill in what the query leaves open.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so fonts that add no new characters stay in the list and the
    // searches can test them too.
    return FcFonts(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
}

bool UsesFile(const std::vector<Described>& chosen, const Described& font) {
    // Only the path is compared, so two faces of one collection file count as the same font.
    return std::any_of(chosen.begin(), chosen.end(),
                       [&font](const Described& c) { return c.file.path == font.file.path; });
}

// Takes the first font in match order that passes both tests. Sorting by language only ranks the
// fonts and does not exclude those without Chinese.
std::optional<Described> FindChinese(FcConfig* config, const std::u32string& probe) {
    const FcFonts fonts = SortedFonts(config, ":lang=zh-cn");
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        if (HasChinese(font) && HasAll(font, probe)) return DescribeWithProbe(font, probe);
    }
    return std::nullopt;
}

// The fallback needs no probe test, only a file that is not chosen yet, so that the second place
// adds a different font.
std::optional<Described> FindFallback(FcConfig* config, const std::vector<Described>& chosen) {
    const FcFonts fonts = SortedFonts(config, "sans-serif");
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        auto font = Describe(fonts->fonts[i]);
        if (font && !UsesFile(chosen, *font)) return font;
    }
    return std::nullopt;
}

// The named file when fontconfig can read a face from it.
std::optional<Described> DescribeFile(const std::string& path, const std::u32string& probe) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    int faces = 0;
    // Face 0 of the file is read directly, with no configuration, so a named file can be examined
    // before the system fonts are loaded.
    Pattern font(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces));
    if (!font) return std::nullopt;
    return DescribeWithProbe(font.get(), probe);
}

// The family's own face for a style, when the system has one that is not the regular face.
std::optional<FontFile> StyledFace(FcConfig* config, const Described& regular, bool bold,
                                   bool italic) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(regular.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Fontconfig returns the nearest font it has, even from another family, so the match has to be
    // checked below.
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match) return std::nullopt;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    const auto face = Describe(match.get());
    // Both properties must agree with the request: a family with only a regular face, asked for
    // bold, yields a weight below FC_WEIGHT_BOLD and is refused. Any slant other than roman,
    // oblique included, counts as italic.
    const bool styled = (weight >= FC_WEIGHT_BOLD) == bold && (slant != FC_SLANT_ROMAN) == italic;
    // The family check rejects a substitute from elsewhere, and the file check rejects the regular
    // face itself.
    if (!face || !styled || face->family != regular.family || face->file == regular.file) {
        return std::nullopt;
    }
    return face->file;
}

FontSource WithStyles(FcConfig* config, const Described& regular) {
    FontSource source;
    source.regular = regular.file;
    // Fontconfig takes a null configuration to mean its global one, so the search stops here;
    // without a family name there is nothing to match either.
    if (!config || regular.family.empty()) return source;
    source.bold = StyledFace(config, regular, true, false);
    source.italic = StyledFace(config, regular, false, true);
    source.boldItalic = StyledFace(config, regular, true, true);
    return source;
}

void AddNamedFile(const std::string& path, const std::string& origin, const std::u32string& probe,
                  std::vector<Described>& chosen, std::vector<std::string>& problems) {
    // An earlier named file wins, so the environment's path is tried only when the program gave
    // none or gave one that could not be read.
    if (path.empty() || !chosen.empty()) return;
    if (const auto font = DescribeFile(path, probe)) {
        chosen.push_back(*font);
    } else {
        problems.push_back("font file '" + path + "' " + origin + " is missing or not a font");
    }
}

bool CoversProbe(const std::vector<Described>& chosen) {
    return std::any_of(chosen.begin(), chosen.end(),
                       [](const Described& font) { return font.coversProbe; });
}

// Gives an empty string when there are no problems, which leaves the result's error empty.
std::string Joined(const std::vector<std::string>& problems) {
    std::string line;
    for (const std::string& problem : problems) line += (line.empty() ? "" : "; ") + problem;
    return line;
}

void AddSystemFonts(FcConfig* config, const std::u32string& probe, std::vector<Described>& chosen,
                    std::vector<std::string>& problems) {
    const auto chinese = FindChinese(config, probe);
    // If the named file is itself the Chinese font found, it is not added twice, and its second
    // place stays open for the fallback.
    if (chinese && !UsesFile(chosen, *chinese)) chosen.push_back(*chinese);
    // A named font that covers the probe makes up for a missing Chinese system font, so nothing is
    // reported then.
    if (!chinese && !CoversProbe(chosen)) {
        problems.push_back(
            "no Simplified-Chinese font with every glyph of our texts was found "
            "(install fonts-wqy-microhei or set SATCHEL_FONT)");
    }
    // A named file and a separate Chinese font already fill both places, so the fallback search is
    // skipped.
    if (chosen.size() < kFontCount) {
        if (const auto fallback = FindFallback(config, chosen)) chosen.push_back(*fallback);
    }
}

}  // namespace

FontLocator::Result FontLocator::Locate(const FontRequest& request) {
    const std::u32string probe = Utf8::Decode(request.probe);
    std::vector<Described> chosen;
    std::vector<std::string> problems;
    // The order of these two calls sets the priority: the program's file goes before the
    // environment's.
    AddNamedFile(request.path, "(given by the program)", probe, chosen, problems);
    AddNamedFile(request.environmentPath, "(named by SATCHEL_FONT)", probe, chosen, problems);
    // Without fontconfig (as on phones) only a named file can be used.
    const Config config(FcInitLoadConfigAndFonts());
    if (config) {
        AddSystemFonts(config.get(), probe, chosen, problems);
    } else if (chosen.empty()) {
        problems.push_back("fontconfig could not start and no readable font file was named");
    }
    Result result;
    for (size_t i = 0; i < chosen.size() && i < kFontCount; ++i) {
        // Styles are looked up only for fonts that made the list; the sources hold paths and
        // indexes, so they stay valid after the configuration is destroyed.
        result.sources.push_back(WithStyles(config.get(), chosen[i]));
    }
    result.error = Joined(problems);
    return result;
}

}  // namespace satchel::text
