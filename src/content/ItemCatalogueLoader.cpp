/*
 * Turns item catalogue JSON into item definitions and rarity colours, adding a line to the
 * caller's problem list for what is wrong and carrying on where it can. Load and Parse differ only
 * in where the JSON comes from; both hand the root to Read, which takes the colours, then the
 * items, then builds the database index and last compares items with one another. An item goes
 * through ReadItem and CheckItem on one FieldReader, so its problems carry its place in the file.
 * Faulty items stay in the catalogue, so a caller must look at the problem list before using it.
 */
#include "src/content/ItemCatalogueLoader.h"

#include <map>
#include <memory>
#include <set>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/inventory/ItemData.h"
#include "src/inventory/PlayerGrids.h"

namespace satchel {

namespace {

// Gives -1 for a character that is no hex digit, which ParseHexColor must test before it combines
// two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
    // Seven or nine characters mean '#' and three or four whole pairs, so the loop below always
    // has a second digit to read and never writes past channels[3].
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays at 255, fully opaque, when the text has no fourth pair.
    int channels[4] = {0, 0, 0, 255};
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "#1E90FF" this gives 1 * 16 + 14 = 30, 9 * 16 + 0 = 144 and 15 * 16 + 15 = 255.
        channels[channel] = high * 16 + low;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

// Writes `value` only when the name parses, so an absent key or an unknown name leaves the default
// the caller's field already had. The parser is passed in so that rarity and item type share this
// code.
template <class Enum>
void ReadEnum(FieldReader& fields, std::string_view key, Enum& value,
              std::optional<Enum> (*parse)(std::string_view)) {
    std::optional<std::string> name = fields.ReadText(key);
    if (!name) return;
    if (std::optional<Enum> parsed = parse(*name)) {
        value = *parsed;
    } else {
        fields.Problem(key, Format("unknown value '{0}'", *name));
    }
}

}  // namespace

ItemCatalogueLoader::ItemCatalogueLoader(TemplateLookup weaponModels, PictureCheck iconCheck)
    : weaponModels_(std::move(weaponModels)), iconCheck_(std::move(iconCheck)) {}

ItemCatalogue ItemCatalogueLoader::Load(const std::filesystem::path& file,
                                        const std::string& sourceName,
                                        std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    // Without a root the result has no rarity colours at all, not even the white ones
    // ReadRarityColors starts with.
    return root ? Read(*root, sourceName, problems) : ItemCatalogue{};
}

ItemCatalogue ItemCatalogueLoader::Parse(std::string_view text, const std::string& sourceName,
                                         std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : ItemCatalogue{};
}

ItemCatalogue ItemCatalogueLoader::Read(const nlohmann::ordered_json& root,
                                        const std::string& sourceName,
                                        std::vector<std::string>& problems) const {
    ItemCatalogue catalogue;
    if (!root.is_object()) {
        problems.push_back(sourceName + ": expected an object with \"rarityColors\" and \"items\"");
        return catalogue;
    }
    FieldReader top(root, sourceName, "the top level", problems);
    const nlohmann::ordered_json* colors = top.Field("rarityColors");
    const nlohmann::ordered_json* items = top.Field("items");
    // Must come after both Field calls: the reader learns which keys are known from what has been
    // asked of it.
    top.ReportUnknownFields();
    // A fault in the colours does not stop the items from being read, so one run reports on both.
    // A null pointer means the key is absent; otherwise the value has the wrong type.
    if (!colors || !colors->is_object()) {
        top.Problem("rarityColors", colors ? "expected an object" : "missing");
    } else {
        ReadRarityColors(*colors, sourceName, catalogue, problems);
    }
    if (!items || !items->is_array()) {
        top.Problem("items", items ? "expected an array" : "missing");
    } else if (items->empty()) {
        top.Problem("items", "the catalogue is empty");
    } else {
        ReadItems(*items, sourceName, catalogue, problems);
    }
    // Has to follow ReadItems, which appends to allItems directly and leaves the index alone.
    catalogue.database.OnEnable();
    // Needs the complete list, because a firearm may stand before its ammunition in the file.
    CheckCalibres(catalogue, sourceName, problems);
    return catalogue;
}

void ItemCatalogueLoader::ReadRarityColors(const nlohmann::ordered_json& colors,
                                           const std::string& source, ItemCatalogue& catalogue,
                                           std::vector<std::string>& problems) const {
    // Starting from white gives every rarity an entry, so indexing by rarity stays in range even
    // when a colour is missing or malformed.
    catalogue.rarityColors.assign(ItemRarityCount, Color::white());
    FieldReader fields(colors, source, "rarityColors", problems);
    for (int i = 0; i < ItemRarityCount; ++i) {
        std::string_view rarity = ItemRarityName(static_cast<ItemRarity>(i));
        if (!fields.Has(rarity)) {
            fields.Problem(rarity, "missing");
            continue;
        }
        std::optional<std::string> text = fields.ReadText(rarity);
        if (!text) continue;
        if (std::optional<Color> color = ParseHexColor(*text)) {
            catalogue.rarityColors[i] = *color;
        } else {
            fields.Problem(rarity, Format("'{0}' is not a colour like #RRGGBB", *text));
        }
    }
    // Catches keys the loop did not ask for, such as a misspelt rarity name.
    fields.ReportUnknownFields();
}

void ItemCatalogueLoader::ReadItems(const nlohmann::ordered_json& items, const std::string& source,
                                    ItemCatalogue& catalogue,
                                    std::vector<std::string>& problems) const {
    // Remembers where each name first stood. try_emplace leaves an existing entry alone, so with
    // one name at 2, 5 and 9 both later items are reported against items[2].
    std::map<std::string, size_t> firstIndexOfName;
    for (size_t index = 0; index < items.size(); ++index) {
        std::string where = Format("items[{0}]", index);
        if (!items[index].is_object()) {
            problems.push_back(Format("{0} at {1}: expected an object", source, where));
            // Skipping makes list positions differ from file positions: if items[1] is no object,
            // items[2] becomes allItems[1]. Problem lines use the file position.
            continue;
        }
        FieldReader fields(items[index], source, where, problems);
        ItemData item = ReadItem(fields);
        CheckItem(fields, item);
        fields.ReportUnknownFields();
        auto [first, isNew] = firstIndexOfName.try_emplace(item.itemName, index);
        // Nameless items are left out here because CheckItem has already reported them.
        if (!isNew && !item.itemName.empty())
            fields.ObjectProblem(Format("duplicate item name '{0}' (first at items[{1}])",
                                        item.itemName, first->second));
        // Comes last because the move empties `item`, whose name the duplicate message still
        // needs.
        catalogue.database.allItems.push_back(std::make_shared<const ItemData>(std::move(item)));
    }
}

// Fills an item that starts with the defaults of ItemData. Only what cannot be parsed or resolved
// is reported here; ranges and rules between fields are left to CheckItem, which needs the
// finished item.
ItemData ItemCatalogueLoader::ReadItem(FieldReader& fields) const {
    ItemData item;
    fields.Read("itemName", item.itemName);
    fields.Read("description", item.description);
    fields.Read("value", item.value);
    ReadEnum(fields, "rarity", item.rarity, &ParseItemRarity);
    fields.Read("isSpecial", item.isSpecial);
    fields.Read("isUsable", item.isUsable);
    fields.Read("isSellable", item.isSellable);
    ReadEnum(fields, "itemType", item.itemType, &ParseItemType);
    fields.Read("ammoType", item.ammoType);
    fields.Read("maxAmmo", item.maxAmmo);
    fields.Read("bulletDamage", item.bulletDamage);
    ReadWeaponModel(fields, item);
    fields.Read("width", item.width);
    fields.Read("height", item.height);
    fields.Read("itemIcon", item.itemIcon);
    fields.Read("revealTime", item.revealTime);
    if (iconCheck_) {
        // Runs on whatever itemIcon holds after the read, so an item without that key is checked
        // as well.
        if (std::optional<std::string> problem = iconCheck_(item.itemIcon))
            fields.Problem("itemIcon", *problem);
    }
    return item;
}

void ItemCatalogueLoader::ReadWeaponModel(FieldReader& fields, ItemData& item) const {
    std::optional<std::string> name = fields.ReadText("weaponModel");
    // No model is fine at this point; CheckFirearm decides whether the item needs one.
    if (!name) return;
    // Calling an empty std::function throws, so without a lookup every named model counts as
    // unknown.
    std::optional<Template> model = weaponModels_ ? weaponModels_(*name) : std::nullopt;
    if (model) {
        item.weaponModelTemplate = *model;
    } else {
        fields.Problem("weaponModel", Format("unknown weapon model '{0}'", *name));
    }
}

// Checks one item by itself, reporting but never correcting, so an out-of-range value stays in the
// item. That is why the loadout loader tests item sizes again before it places anything.
void ItemCatalogueLoader::CheckItem(FieldReader& fields, const ItemData& item) {
    if (item.itemName.empty()) fields.Problem("itemName", "missing or empty");
    CheckRange(fields, "width", item.width, 1, kMaxItemSide);
    CheckRange(fields, "height", item.height, 1, kMaxItemSide);
    CheckRange(fields, "value", item.value, 0, kMaxValue);
    CheckRange(fields, "maxAmmo", item.maxAmmo, 0, kMaxMagazine);
    CheckRange(fields, "bulletDamage", item.bulletDamage, 0.0f, kMaxDamage);
    CheckRange(fields, "revealTime", item.revealTime, 0.0f, kMaxRevealSeconds);
    if (item.itemType == ItemType::Firearm) CheckFirearm(fields, item);
    if (item.ammoType.empty() && item.itemType == ItemType::Ammunition)
        fields.Problem("ammoType", "ammunition needs a calibre");
}

// Adds to the ranges of CheckItem: a magazine of 0 is within range for other items but is reported
// for a firearm, and one of -1 gets both lines.
void ItemCatalogueLoader::CheckFirearm(FieldReader& fields, const ItemData& item) {
    if (item.maxAmmo <= 0)
        fields.Problem("maxAmmo",
                       Format("a firearm needs a positive magazine (is {0})", item.maxAmmo));
    if (item.bulletDamage <= 0.0f)
        fields.Problem("bulletDamage",
                       Format("a firearm needs a positive damage (is {0})", item.bulletDamage));
    // A model that was named but not found already has its line from ReadWeaponModel, so only an
    // absent key is reported here.
    if (!item.weaponModelTemplate && !fields.Has("weaponModel"))
        fields.Problem("weaponModel", "a firearm needs a weapon model");
    if (item.ammoType.empty()) fields.Problem("ammoType", "a firearm needs a calibre");
    const PlayerGridShape& slot = PlayerGridShapeOf(PlayerGrid::WeaponSlot);
    std::string slotSize = Format("the {0} × {1} weapon slot", slot.width, slot.height);
    // The sides are compared unturned, because the loadout accepts a firearm in this slot only
    // unturned.
    if (item.width > slot.width)
        fields.Problem("width", Format("a firearm must fit {0} (is {1})", slotSize, item.width));
    if (item.height > slot.height)
        fields.Problem("height", Format("a firearm must fit {0} (is {1})", slotSize, item.height));
}

// Both ends are allowed: a width of 1 or 10 passes, 0 or 11 is reported. Value and bounds share
// one type, so float fields need float bounds such as 0.0f.
template <class Number>
void ItemCatalogueLoader::CheckRange(FieldReader& fields, std::string_view key, Number value,
                                     Number least, Number most) {
    if (value < least || value > most)
        fields.Problem(key, Format("must be between {0} and {1} (is {2})", least, most, value));
}

void ItemCatalogueLoader::CheckCalibres(const ItemCatalogue& catalogue, const std::string& source,
                                        std::vector<std::string>& problems) {
    // Collected in a pass of its own, so the order of firearms and ammunition in the file does not
    // matter.
    std::set<std::string> boxCalibres;
    for (const auto& item : catalogue.database.allItems) {
        if (item->itemType == ItemType::Ammunition) boxCalibres.insert(item->ammoType);
    }
    for (const auto& item : catalogue.database.allItems) {
        // A firearm without a calibre was reported by CheckFirearm, so it is passed over here.
        if (item->itemType == ItemType::Firearm && !item->ammoType.empty() &&
            !boxCalibres.contains(item->ammoType))
            problems.push_back(
                Format("{0}: firearm '{1}' takes '{2}', but no ammunition item has that calibre",
                       source, item->itemName, item->ammoType));
    }
}

}  // namespace satchel
