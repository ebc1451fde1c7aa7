#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Runtime;
}

namespace content {

// The kinds of things a level may place; anything else is skipped with a warning.
//   wall      a concrete wall, Size (x, y, z); costs a chance
//   barrier   a red-and-white road barrier, Size x is its length; costs a chance
//   cone      a traffic cone; costs a chance
//   van       a parked van, Heading; costs a chance
//   ramp      a drivable slope, Size (width, rise, length), rising along its heading; no chance
//   platform  a raised deck to drive on, Size (x, y, z); its sides cost no chance
//   gate      a barrier arm that opens for coins: Price, Name (store key), Size x its width
//   line      a painted lane line, Size (x, z); no collider
struct LevelProp {
    std::string Kind;
    engine::Vector3 Position;
    // Degrees about the vertical, 0 facing +z.
    float Heading = 0.0f;
    engine::Vector3 Size{1.0f, 1.0f, 1.0f};
    int Price = 0;
    std::string Name;
};

// One record of Levels.json: the LevelInfo values, the start pose, the bay and the props.
struct LevelRecord {
    std::string Title;
    std::string Objective;
    int CashReward = 0;
    int NoOfChances = 0;
    // Timer units, 60 per second of play.
    float Time = 0.0f;
    engine::Vector3 StartPosition;
    float StartHeading = 0.0f;
    engine::Vector3 BayPosition;
    float BayHeading = 0.0f;
    // Painted width and length of the bay, metres.
    engine::Vector2 BaySize{3.2f, 6.5f};
    std::vector<LevelProp> Props;
    // The complete screen waits for a gift card picked by the player.
    bool GiftCard = false;
};

struct LevelTable {
    // Damage bonus by band (GameplayController's coins1..3).
    int Bonus1 = 0;
    int Bonus2 = 0;
    int Bonus3 = 0;
    std::vector<LevelRecord> Levels;
};

inline constexpr const char* kLevelTableResource = "Levels";

// Reads resources/Levels.json. A missing or malformed file gives an empty table with an error; a
// record with a missing or wrong-kind field keeps that field's default with a warning naming the
// level and field.
LevelTable LoadLevelTable(engine::Runtime& runtime);
// The same from text (for tests); `where` names it in warnings.
LevelTable ParseLevelTable(const std::string& text, engine::Runtime& runtime);

}  // namespace content
