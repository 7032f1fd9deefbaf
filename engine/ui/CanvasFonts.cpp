/*
 * Holds one process-wide font set and a counter that rises whenever a set is put in place, either
 * by Use or by the discovery in Get.
 */
#include "engine/ui/CanvasFonts.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/FontSet.h"

namespace satchel {

namespace {

struct Fonts {
    const text::FontSet* inUse = nullptr;
    std::unique_ptr<text::FontSet> discovered;
    int generation = 0;
};

Fonts& TheFonts() {
    static Fonts fonts;
    return fonts;
}

}  // namespace

void CanvasFonts::Use(const text::FontSet& fonts) {
    TheFonts().inUse = &fonts;
    ++TheFonts().generation;
}

const text::FontSet& CanvasFonts::Get() {
    Fonts& fonts = TheFonts();
    // Discovery runs only while no set is in use, so a program that calls Use first never pays for
    // it.
    if (!fonts.inUse) {
        fonts.discovered = std::make_unique<text::FontSet>(
            text::FontSet::Discover(text::FontRequest::FromEnvironment()));
        // An error is only logged; the discovered set is still put in use.
        if (!fonts.discovered->Error().empty()) Log::Error(fonts.discovered->Error());
        fonts.inUse = fonts.discovered.get();
        ++fonts.generation;
    }
    return *fonts.inUse;
}

int CanvasFonts::generation() {
    return TheFonts().generation;
}

}  // namespace satchel
