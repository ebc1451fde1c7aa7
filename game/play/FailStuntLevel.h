#pragma once

#include <string>

namespace engine {
class Log;
}

namespace game {

// Fails the current stunt level through its GameController; without one (the level scene was left,
// or this is a depot level) logs a warning naming `zone` and does nothing.
void FailStuntLevel(engine::Log& log, const std::string& zone);

}  // namespace game
