#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/items/player_items_transfers.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {
namespace {

struct RankHandPlay : ClientStartTest {
    RankHandPlay() { ServeTheClient(backend); }

    TestBackend backend;
};

// Serves windows of the game for hand play of the map's ranks: choose a class and a name and close the window; the next
// start comes to the camp past the tutorial with the raid open on the map at its start rank 6. The first player made
// holds 250 gold and no crystals, so that the raid's raise to rank 7 is refused and its dot stays off; each later one
// holds its price, 400 gold and 4 crystals, for rank 7 raised and lowered back to 6.
TEST_F(RankHandPlay, DISABLED_ServesTheRaidsRanksForHandPlay) {
    BackendMetaStore& meta = backend.Get<BackendMetaStore>();
    const Core::GlobalMapNodeId raid = Core::IdOf<Core::GlobalMapNodeId>("ember_crypt");
    ServeForHandPlay(
        backend, device / "online_settings.json", [&](Core::UserId player, const std::vector<Core::UserId>& before) {
            const bool holdsThePrice = !before.empty();
            meta.Change(player, ThroughTheTutorialInTheCamp(), BackendMetaStore::Notice::Withheld);
            meta.Change(player,
                        {State::NodeInitEvent{.NodeId = raid, .StartRank = 6, .IsEnabled = true, .IsFogDisabled = true},
                         State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"),
                                                           .Delta = holdsThePrice ? 400 : 250}},
                        BackendMetaStore::Notice::Withheld);
            if (!holdsThePrice) {
                return;
            }
            BackendOperation supplies(backend.Get<BackendRules>(), player);
            Rules::RouteToInventoryOrStorage(
                supplies.Items(), {State::Item{.Id = Core::IdOf<Core::ItemId>("crystal"), .Count = 4}}, 0, "", "");
            supplies.Commit();
        });
}

} // namespace
} // namespace Orvane::Testing
