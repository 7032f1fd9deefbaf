#pragma once
// Reads the schedule of characters on duty at the home base.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/base/NPCScheduleConfig.h"

namespace satchel {

class FieldReader;

/// Reads schedule.json: "characters" ({"actorName", "actorPortrait", "isSequential",
/// "dialogueScripts": [story names]}) and "days" ({"dayNumber", "actorsOnDuty": [names]}).
/// Every story and portrait named must exist, every character on duty must be listed, and
/// each of the 30 days has exactly one entry.
class ScheduleLoader {
public:
    /// The compiled story of a name, or none.
    using StoryLookup = std::function<StoryAssetRef(const std::string&)>;
    /// Why a picture path cannot be shown, or none.
    using PictureCheck = std::function<std::optional<std::string>(std::string_view)>;

    ScheduleLoader(StoryLookup stories, PictureCheck pictures);

    /// The schedule in the file; `sourceName` names it in problem lines.
    std::shared_ptr<NPCScheduleConfig> Load(const std::filesystem::path& file,
                                            const std::string& sourceName,
                                            std::vector<std::string>& problems) const;
    /// The schedule in the text.
    std::shared_ptr<NPCScheduleConfig> Parse(std::string_view text, const std::string& sourceName,
                                             std::vector<std::string>& problems) const;

private:
    using Cast = std::map<std::string, std::shared_ptr<NPCActor>>;
    std::shared_ptr<NPCScheduleConfig> Read(const nlohmann::ordered_json& root,
                                            const std::string& source,
                                            std::vector<std::string>& problems) const;
    std::shared_ptr<NPCActor> ReadActor(FieldReader& fields) const;
    void ReadScripts(FieldReader& fields, NPCActor& actor) const;
    static DaySchedule ReadDay(FieldReader& fields, const Cast& cast);
    static void CheckEveryDay(const NPCScheduleConfig& schedule, const std::string& source,
                              std::vector<std::string>& problems);

    StoryLookup stories_;
    PictureCheck pictures_;
};

}  // namespace satchel
