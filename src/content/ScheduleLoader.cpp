/*
 * Builds the duty schedule from JSON: first the cast of characters, then the days that refer to
 * them by name. ReadActor resolves portraits and stories through the two lookups given to the
 * constructor, ReadDay turns names into shared actors, and CheckEveryDay looks at the finished
 * list for gaps and repeats. Each step appends to the same problem list and carries on, so a
 * schedule comes back even when the content is faulty.
 */
#include "src/content/ScheduleLoader.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/content/ContentFile.h"
#include "src/content/FieldReader.h"
#include "src/content/ObjectArray.h"

namespace satchel {

namespace {

// The texts of an array field, each reported when it is no text.
std::vector<std::string> ReadNames(FieldReader& fields, std::string_view key) {
    std::vector<std::string> names;
    const nlohmann::ordered_json* list = fields.Field(key);
    // The three faults share one exit with an empty result, so callers can loop over it without a
    // test of their own.
    if (!list || !list->is_array() || list->empty()) {
        fields.Problem(key, !list ? "missing" : list->is_array() ? "empty" : "expected an array");
        return names;
    }
    for (const auto& name : *list) {
        if (name.is_string()) {
            // Entries that are no texts are reported and left out, so the result can be shorter
            // than the array.
            names.push_back(name.get<std::string>());
        } else {
            fields.Problem(key, "expected names (texts)");
        }
    }
    return names;
}

}  // namespace

ScheduleLoader::ScheduleLoader(StoryLookup stories, PictureCheck pictures)
    : stories_(std::move(stories)), pictures_(std::move(pictures)) {}

std::shared_ptr<NPCScheduleConfig> ScheduleLoader::Load(const std::filesystem::path& file,
                                                        const std::string& sourceName,
                                                        std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Read(file, sourceName, problems);
    // A failed read gives a default schedule, not a null pointer; failure shows only in the
    // problem lines.
    return root ? Read(*root, sourceName, problems) : std::make_shared<NPCScheduleConfig>();
}

std::shared_ptr<NPCScheduleConfig> ScheduleLoader::Parse(std::string_view text,
                                                         const std::string& sourceName,
                                                         std::vector<std::string>& problems) const {
    std::optional<nlohmann::ordered_json> root = ContentFile::Parse(text, sourceName, problems);
    return root ? Read(*root, sourceName, problems) : std::make_shared<NPCScheduleConfig>();
}

std::shared_ptr<NPCScheduleConfig> ScheduleLoader::Read(const nlohmann::ordered_json& root,
                                                        const std::string& source,
                                                        std::vector<std::string>& problems) const {
    auto schedule = std::make_shared<NPCScheduleConfig>();
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object with \"characters\" and \"days\"");
        return schedule;
    }
    FieldReader top(root, source, "the top level", problems);
    // Lives only for this call. The days share ownership of the actors they list, so a character
    // who is never on duty is released when Read returns.
    Cast cast;
    // Must come before the days, since ReadDay looks names up in the cast. The order of the two
    // keys in the file does not matter.
    ObjectArray::ForEach(top, "characters", source, problems, [&](FieldReader& fields, size_t) {
        std::shared_ptr<NPCActor> actor = ReadActor(fields);
        // On a repeated name emplace keeps the first actor, so days refer to that one and the
        // later actor is dropped.
        if (!cast.emplace(actor->actorName, actor).second)
            fields.Problem("actorName", "'" + actor->actorName + "' is given twice");
    });
    bool hasDays =
        ObjectArray::ForEach(top, "days", source, problems, [&](FieldReader& fields, size_t) {
            schedule->scheduleFor30Days.push_back(ReadDay(fields, cast));
        });
    top.ReportUnknownFields();
    // Skipped when there was no array, which is one problem already; otherwise every day of the
    // run would add a line about 0 entries.
    if (hasDays) CheckEveryDay(*schedule, source, problems);
    return schedule;
}

std::shared_ptr<NPCActor> ScheduleLoader::ReadActor(FieldReader& fields) const {
    auto actor = std::make_shared<NPCActor>();
    fields.Read("actorName", actor->actorName);
    if (actor->actorName.empty()) fields.Problem("actorName", "missing or empty");
    fields.Read("actorPortrait", actor->actorPortrait);
    if (auto why = pictures_(actor->actorPortrait)) fields.Problem("actorPortrait", *why);
    fields.Read("isSequential", actor->isSequential);
    ReadScripts(fields, *actor);
    return actor;
}

void ScheduleLoader::ReadScripts(FieldReader& fields, NPCActor& actor) const {
    // Starts from an empty list, so the actor ends up with only the scripts its field names.
    actor.dialogueScripts.clear();
    for (const std::string& name : ReadNames(fields, "dialogueScripts")) {
        StoryAssetRef story = stories_(name);
        if (!story) fields.Problem("dialogueScripts", "no compiled story named '" + name + "'");
        // An unknown story is kept as an empty reference, so the list stays in step with the
        // names: for three names with the second unknown, it has three entries and the middle one
        // is empty.
        actor.dialogueScripts.push_back(std::move(story));
    }
}

DaySchedule ScheduleLoader::ReadDay(FieldReader& fields, const Cast& cast) {
    DaySchedule day;
    fields.Read("dayNumber", day.dayNumber);
    // A day out of range is reported but still returned, and Read adds it to the schedule.
    if (day.dayNumber < 1 || day.dayNumber > NPCScheduleConfig::kDays)
        fields.Problem("dayNumber", Format("{0} is not a day of the run (1..30)", day.dayNumber));
    for (const std::string& name : ReadNames(fields, "actorsOnDuty")) {
        auto found = cast.find(name);
        if (found == cast.end()) {
            // Unknown names are left out, so actorsOnDuty holds only actors from the cast.
            fields.Problem("actorsOnDuty", "no character named '" + name + "'");
        } else if (std::ranges::count(day.actorsOnDuty, found->second) > 0) {
            fields.Problem("actorsOnDuty", "'" + name + "' is on duty twice");
        } else {
            day.actorsOnDuty.push_back(found->second);
        }
    }
    return day;
}

// Counts the entries for each day in turn, so their order in the file is free. If day 2 is given
// twice and day 3 not at all, the lines say 2 entries for day 2 and 0 for day 3. Entries outside
// the range are not seen here; ReadDay reports them.
void ScheduleLoader::CheckEveryDay(const NPCScheduleConfig& schedule, const std::string& source,
                                   std::vector<std::string>& problems) {
    for (std::int32_t day = 1; day <= NPCScheduleConfig::kDays; ++day) {
        auto entries = std::ranges::count_if(schedule.scheduleFor30Days, [day](const auto& entry) {
            return entry.dayNumber == day;
        });
        if (entries != 1)
            problems.push_back(
                Format("{0}: day {1} has {2} entries (one is needed)", source, day, entries));
    }
}

}  // namespace satchel
