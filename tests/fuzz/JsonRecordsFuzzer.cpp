// Feeds arbitrary bytes to every JSON reader: the plain parser, the item catalogue, the records
// a rotated save file holds, and a story's saved state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/JsonRecord.h"
#include "engine/story/Story.h"
#include "src/content/ItemCatalogueLoader.h"

namespace {

struct StoredItem {
    std::string itemName;
    int positionX = 0;
    int positionY = 0;
    bool isRotated = false;
};
SATCHEL_JSON_RECORD(StoredItem, itemName, positionX, positionY, isRotated)

struct SaveRecord {
    std::string lastSaveTimeStr;
    int64_t lastSaveTimeTicks = 0;
    double money = 0;
    std::vector<StoredItem> items;
};
SATCHEL_JSON_RECORD_WITH_DEFAULTS(SaveRecord, lastSaveTimeStr, lastSaveTimeTicks, money, items)

// A story with variables of every kind, a list, a thread, a tunnel and a function, whose saved
// states the fuzzer mutates.
const std::string& StoryWithState() {
    static const std::string text = [] {
        satchel::Result<std::string> bytes =
            satchel::Files::ReadAll(SATCHEL_FIXTURES "/story/state.json");
        return bytes.Ok() ? bytes.Value() : std::string();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    satchel::Result<nlohmann::ordered_json> value = satchel::Json::Parse(text, "fuzz.json");
    if (value.Ok()) {
        (void)satchel::Json::Print(value.Value());
        satchel::Result<SaveRecord> save =
            satchel::Json::Decode<SaveRecord>(value.Value(), "fuzz.json");
        if (save.Ok()) (void)satchel::Json::Print(nlohmann::ordered_json(save.Value()));
    }
    satchel::ItemCatalogueLoader items(
        [](std::string_view) { return std::optional<satchel::Template>(); });
    std::vector<std::string> problems;
    (void)items.Parse(text, "items.json", problems);
    satchel::story::Story story(StoryWithState(), [](const std::string&) {});
    if (story.LoadState(text)) {
        for (int line = 0; line < 64 && story.canContinue(); ++line) (void)story.Continue();
    }
    return 0;
}
