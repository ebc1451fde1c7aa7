/*
 * Turns the text of the Levels resource into a LevelTable. LoadLevelTable fetches the text and
 * hands it to ParseLevelTable, which reads the bonuses and then passes each entry of the list to
 * ReadLevel, which does the same with ReadProp for its props. Problems are logged and not thrown,
 * with a `where` path that grows on the way down, such as Levels.Levels[2].Props[0].
 */
#include "content/LevelTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"

namespace content {

using nlohmann::json;

namespace {

// Only Kind and Position are marked as required. A cone given just those two keeps heading 0, size
// (1, 1, 1) and price 0. Kind is stored as written and not checked against the known kinds here.
LevelProp ReadProp(const json& object, const std::string& where, engine::Log& log) {
    LevelProp prop;
    engine::JsonFieldReader r(object, where, log);
    r.String("Kind", prop.Kind, true);
    r.Vec3("Position", prop.Position, true);
    r.Float("Heading", prop.Heading);
    r.Vec3("Size", prop.Size);
    r.Int("Price", prop.Price);
    r.String("Name", prop.Name);
    return prop;
}

LevelRecord ReadLevel(const json& object, const std::string& where, engine::Log& log) {
    LevelRecord level;
    engine::JsonFieldReader r(object, where, log);
    r.String("Title", level.Title);
    r.String("Objective", level.Objective);
    r.Int("CashReward", level.CashReward, true);
    r.Int("NoOfChances", level.NoOfChances, true);
    r.Float("Time", level.Time, true);
    r.Vec3("StartPosition", level.StartPosition, true);
    r.Float("StartHeading", level.StartHeading);
    r.Vec3("BayPosition", level.BayPosition, true);
    r.Float("BayHeading", level.BayHeading);
    r.Vec2("BaySize", level.BaySize);
    r.Bool("GiftCard", level.GiftCard);
    // A level without Props is accepted silently; only a Props of the wrong kind is worth a
    // warning.
    auto props = object.find("Props");
    if (props != object.end()) {
        if (!props->is_array()) {
            log.Warning(where + ".Props is not a list; no props");
        } else {
            for (size_t i = 0; i < props->size(); ++i) {
                const std::string at = where + ".Props[" + std::to_string(i) + "]";
                if ((*props)[i].is_object())
                    level.Props.push_back(ReadProp((*props)[i], at, log));
                else
                    log.Warning(at + " is not an object; skipped");
            }
        }
    }
    return level;
}

}  // namespace

LevelTable ParseLevelTable(const std::string& text, engine::Runtime& runtime) {
    engine::Log& log = runtime.GetLog();
    LevelTable table;
    // The false turns off exceptions: bad JSON comes back as a discarded value, which the test
    // below catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.Error(std::string(kLevelTableResource) + ".json is not a JSON object; the level scene has no levels");
        return table;
    }
    engine::JsonFieldReader r(root, kLevelTableResource, log);
    // Read before the list is looked up, so a file with no usable Levels still returns its
    // bonuses.
    r.Int("Bonus1", table.Bonus1, true);
    r.Int("Bonus2", table.Bonus2, true);
    r.Int("Bonus3", table.Bonus3, true);
    auto levels = root.find("Levels");
    if (levels == root.end() || !levels->is_array()) {
        log.Error(std::string(kLevelTableResource) + ".Levels is not a list; the level scene has no levels");
        return table;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
        // The index is the place in the file. A skipped entry leaves no gap in the table, so with
        // a bad entry 1, the level named Levels[2] in warnings ends up as table.Levels[1].
        const std::string where = std::string(kLevelTableResource) + ".Levels[" + std::to_string(i) + "]";
        if ((*levels)[i].is_object())
            table.Levels.push_back(ReadLevel((*levels)[i], where, log));
        else
            log.Warning(where + " is not an object; skipped");
    }
    return table;
}

LevelTable LoadLevelTable(engine::Runtime& runtime) {
    std::optional<std::string> text = runtime.GetAssets().LoadText(kLevelTableResource);
    if (!text) {
        runtime.GetLog().Error(std::string(kLevelTableResource) + ".json not found among the resources; the level "
                               "scene has no levels");
        return {};
    }
    return ParseLevelTable(*text, runtime);
}

}  // namespace content
