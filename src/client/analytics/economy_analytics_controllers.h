#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/item_upgrades/item_modifier_change_state.h"
#include "model/items/storage_mine_events.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/rewards/reward_events.h"
#include "model/screens/screen_state.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/node_registry.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::Analytics {

// Reports the player's move to another location tier, up or down.
class EconomicTierAnalyticsController final : public AnalyticsControllerBase {
    void OnFirstFrame() override { economicTier = GetTier(); }
    void OnGlobalMapChanged(const StateChanged<State::GlobalMapState>&);
    int GetTier() const;

    Need<State::GlobalMapState> globalMapState;
    Need<State::DiariesState> diariesState;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    int economicTier = 0;

    ORVANE_FIELDS(globalMapState, diariesState, globalMapNodeRegistry, reputationRestrictionsProvider)
    ORVANE_HANDLERS(OnGlobalMapChanged)
};

// Reports every legendary item that the player receives, and where from.
class LegendaryItemReceivedAnalyticsController final : public AnalyticsControllerBase {
public:
    static constexpr std::uint16_t LegendaryRarity = 300;

private:
    void OnLootBoxOpened(const Model::LootBoxOpenCompleted& opened);
    void OnStorageMineOpened(const Model::StorageMineOpenedEvent& opened);
    void OnModifierChanged(const Model::ItemModifierChangeCompleteEvent&);
    void SendLegendaryItems(const State::ItemList& items);
    void SendItem(const State::Item& item);

    Optional<Model::ItemModifierChangeState> itemModifierChangeState;
    Core::ItemId itemId;
    std::uint16_t itemLevel = 0;
    std::string_view source;

    ORVANE_FIELDS(itemModifierChangeState)
    ORVANE_HANDLERS(OnLootBoxOpened, OnStorageMineOpened, OnModifierChanged)
};

// Reports the opening of the NPC screens that improve items. The three fractions are set in the scene.
class UIOpenedAnalyticsController final : public AnalyticsControllerBase {
    void OnScreenChanged(const StateChanged<Model::ScreenState>& change);
    void SendShopEvent(std::string_view eventId);
    void SendFractionEvent(std::string_view eventId, Core::FractionId fractionId);
    // Read from the store rather than waited for: the shop state is made at its first change, and no shop screen opens
    // before that.
    int SelectedShopId() const;

    Need<Model::ScreenState> screenState;
    Need<State::DiariesState> diariesState;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Core::FractionId forestFractionId;
    Core::FractionId southFractionId;
    Core::FractionId northFractionId;

    ORVANE_FIELDS(screenState, diariesState, diaryRegistry, forestFractionId, southFractionId, northFractionId)
    ORVANE_HANDLERS(OnScreenChanged)
};

} // namespace Orvane::Client::Analytics
