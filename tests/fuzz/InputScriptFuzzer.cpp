// Reads arbitrary bytes as an input script.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    satchel::Result<satchel::InputScript> script = satchel::InputScript::Parse(text, "fuzz.txt");
    // A refused script must say why in one line.
    if (!script.Ok() && script.Error().find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
