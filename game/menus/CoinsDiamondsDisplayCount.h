#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The player's coins ("TotalCoins") and diamonds ("TotalDiamonds") as plain integers, refreshed on
// the frame they change, whoever changed them (a purchase, a reward, a scenario). Either text may be
// unset.
class CoinsDiamondsDisplayCount : public engine::Behaviour {
  public:
    static constexpr const char* kCoinsKey = "TotalCoins";
    static constexpr const char* kDiamondsKey = "TotalDiamonds";

    engine::Ref<engine::Text> CoinsCountDisplay;
    engine::Ref<engine::Text> DiamondsCountDisplay;

    void Start() override;
    // After the other behaviours, so a purchase made this frame shows this frame.
    void LateUpdate() override;

  private:
    void Refresh(bool force);
    int shownCoins_ = 0;
    int shownDiamonds_ = 0;
};

}  // namespace game
