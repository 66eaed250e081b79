#pragma once

#include "support/backend/test_backend.h"

namespace Orvane::Testing {

// The shop's purchases for in-game currency, lootbox openings, the wheel's turns, the altars' gem steps and the daily
// enter rewards, by the game's own rules on the states that the backend holds (BackendRules).
class BackendShop {
public:
    explicit BackendShop(TestBackend& backend);

    int Purchases = 0;
    int Openings = 0;
    int Spins = 0;
    int EnterRewards = 0;
    int AltarSteps = 0;

private:
    void ServePurchases();
    void ServeLootBoxes();
    void ServeEnterRewards();
    void ServeAltars();

    TestBackend& backend;
};

} // namespace Orvane::Testing
