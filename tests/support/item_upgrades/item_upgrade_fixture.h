#pragma once

#include "support/player_items/test_player.h"

namespace Orvane::Testing {

// A player in local play before the shop of exchange_shops.h (shop 1): its trades, the embedded backend, the client's
// upgrade services and the order of items. Nothing is in the pockets yet; Equip(player) fills them.
class ItemUpgradeTest : public PlayerItemsTest {
protected:
    ItemUpgradeTest();

    // While the tutorial makes the screen free.
    void MakeFree(Rules::ScreenType screen) const;
};

} // namespace Orvane::Testing
