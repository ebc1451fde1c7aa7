#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace game {

class ProductInfo;

// One tier of gift cards: the products, diamond amounts and coin amounts a card may pay.
struct RandomCardTier {
    // Into the settings asset's products; ids outside the list are skipped.
    std::vector<int> ProductIds;
    std::vector<int> Diamonds;
    std::vector<int> Coins;
    int TierId = 0;
    bool GiveProduct = true;
    bool GiveCoins = true;
    bool GiveDiamonds = true;

    void Init() {}
    // Pays one gift, uniform over the kinds that can still pay (a kind that is off or has an empty
    // list cannot; products only while one can still be bought), and answers its message: "No Gift"
    // when every kind is off, "No Gift Left" when none can pay any more. Draws from the game's
    // random source.
    std::string GiveRandomGift(engine::Runtime& runtime, std::vector<ProductInfo>& products) const;
    std::string GiveRandomGift() const;
};

}  // namespace game
