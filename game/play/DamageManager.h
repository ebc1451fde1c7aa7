#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace game {

class DamageManager;

// The damage of the current level, kept for the process (it outlives the level scene).
struct DamageManagerState {
    // 0 to 100.
    float damageScore = 0.0f;
    engine::Ref<DamageManager> Instance;
};

// Keeps the damage score of the current level; breakable parts add to it, completion turns it
// into a coin bonus.
class DamageManager : public engine::Behaviour {
  public:
    static constexpr const char* kTag = "DamageManager";

    // The inner bar of the damage meter; unset, only the score is kept.
    engine::Ref<engine::SceneObject> innerHealthImage;
    // Shows the damage as a whole percentage followed by "%".
    engine::Ref<engine::Text> healthPercentage;
    // Damage that fills the meter. 0 or less is treated as 100 (with a warning), never divided by.
    int totalHealthValue = 100;

    static DamageManagerState& State(engine::Runtime& runtime);
    // The current runtime's score; 0 without a runtime.
    static float damageScore();
    static void SetDamageScore(float score);
    // The current runtime's manager, or nullptr.
    static DamageManager* Instance();

    void Awake() override;
    void increaseDamageScore(float amount);
};

}  // namespace game
