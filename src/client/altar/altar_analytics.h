#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/items/storage_mine_events.h"
#include "model/rewards/reward_events.h"
#include "model/rewards/reward_screen_states.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Client::Altar {

// Reports the altar screen opening, each chance bought, each drop an altar steered, and the targets changed on the
// screen, once the player leaves it or turns to another altar.
class AltarDesiresAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnScreenChanged(const Model::ActiveScreenChangedEvent& change);
    void OnChanceIncreased(const Model::AltarChanceIncreased& increase);
    void OnLootBoxOpened(const Model::LootBoxOpenCompleted& opened);
    void OnStorageMineOpened(const Model::StorageMineOpenedEvent& opened);
    void OnTargetItemChanged(const State::AltarTargetItemChangedEvent& change);
    void OnSelectedAltarChanged(const Model::SelectedAltarChangedEvent& change);
    void SendItemDrops(const std::vector<Core::AltarId>& usedAltars, std::string_view dropSource);
    // While the altar screen is open: every altar whose target is no longer what it was when first changed.
    void CheckTargetChanges();

    Need<Model::ScreenState> screenState;
    Need<State::AltarsState> altarsState;
    Need<Model::AltarDesiresUIState> uiState;
    Need<Rules::AltarDesiresRegistry> altarDesiresRegistry;

    std::string source;
    Core::AltarId altarId;
    Core::ItemId itemId;
    int delta = 0;
    OrderedMap<Core::AltarId, Core::ItemId> previousAltarItems;

    ORVANE_FIELDS(screenState, altarsState, uiState, altarDesiresRegistry)
    ORVANE_HANDLERS(OnScreenChanged, OnChanceIncreased, OnLootBoxOpened, OnStorageMineOpened, OnTargetItemChanged,
                    OnSelectedAltarChanged)
};

} // namespace Orvane::Client::Altar
