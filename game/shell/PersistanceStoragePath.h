#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Exposes the platform's persistent data folder, set on the first frame.
class PersistanceStoragePath : public engine::Behaviour {
public:
    std::string PPath;

    void Start() override;
};

}  // namespace game
