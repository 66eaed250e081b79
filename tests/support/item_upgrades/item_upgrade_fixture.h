#pragma once

#include "support/player_items/test_player.h"

namespace Orvane::Testing {

// A player in local play before the shop of exchange_shops.h (shop 1): its trades, the embedded backend, the client's
// upgrade services and the order of items. Nothing is in the pockets yet; Equip(player) fills them. Without the
// embedded backend a test defines the backend interfaces that it needs itself, then installs the client services
// that it needs.
class ItemUpgradeTest : public PlayerItemsTest {
protected:
    explicit ItemUpgradeTest(bool embeddedBackend = true);

    void InstallClientServices();

    // While the tutorial makes the screen free.
    void MakeFree(Rules::ScreenType screen) const;
};

} // namespace Orvane::Testing
