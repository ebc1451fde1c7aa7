#pragma once

#include <string>

namespace game {

// The player record of the developer save file: a position and a name.
struct DemoData {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::string name;
};

}  // namespace game
