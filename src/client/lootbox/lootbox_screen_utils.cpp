/*
 * Reports who asked for the lootbox screen and then opens it through the store. The box and the
 * pack are dispatched before the active screen changes, so that the selection is already in place
 * when the screen becomes the active one.
 */
#include "client/lootbox/lootbox_screen_utils.h"

#include "core/container/static_group.h"
#include "model/rewards/reward_events.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::LootboxScreenUtils {

using namespace Model;

void OpenLootBoxScreen(IStore& store, ObjectComponent& objectComponent, Core::LootBoxPackId lootBoxPackId,
                       Core::LootBoxId selectedLootBox, std::string source) {
    objectComponent.Send<StaticGroup>(LootBoxScreenOpened::WithValue(std::move(source)));
    store.Dispatch(LootBoxSelectedChanged{.Id = selectedLootBox});
    store.Dispatch(LootBoxPackSelectedChanged{.PackId = lootBoxPackId});
    store.Dispatch(ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::LootBox});
}

} // namespace Orvane::Client::LootboxScreenUtils
