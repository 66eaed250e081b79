#pragma once

#include <span>
#include <vector>

#include "battle/render/sound/sound_registries.h"
#include "client/analytics/analytics_controller_base.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/items/durability_events.h"
#include "model/npc_shops/npc_shop_events.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/quests/quest_events.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/diaries/diary_events.h"
#include "state/inventory/player_inventory_state.h"
#include "state/npcs/npc_repairs_state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::NpcShops {

// Keeps the recharge of the repair shops' energy in step when a reputation level changes the tier of a shop: the
// point that is recharging is finished at once, and the missing ones recharge at the new speed.
class NpcRepairEnergyController final : public ObjectComponent {
public:
    void UpdateProgress(Core::DiaryId diaryId, int delta);

private:
    // Both heard before the store applies them, so the diaries still hold the level before the change.
    void OnFractionReputationLevelChangedEvent(const State::DiaryStageIndexChangedEvent& changed) {
        UpdateProgress(changed.DiaryId, changed.StageIndexDelta);
    }
    void OnDiaryCreated(const State::DiaryProgressCreatedEvent& created) { UpdateProgress(created.DiaryId, 0); }

    Need<IStore> store;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<Rules::NpcShopRepairRegistry> repairRegistry;
    Need<State::NpcRepairsState> npcRepairsState;
    Need<State::DiariesState> diariesState;
    Need<State::TutorialState> tutorialState;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Need<Core::ITimeProvider> timeProvider;

    ORVANE_FIELDS(store, diariesProvider, repairRegistry, npcRepairsState, diariesState, tutorialState,
                  restrictionsProvider, tutorialRestrictionProvider, timeProvider)
    ORVANE_HANDLERS(OnFractionReputationLevelChangedEvent, OnDiaryCreated)
};

struct VisualConfig {
    int Tier = 0;
    Handle<SceneObject> Visual;

    ORVANE_FIELDS(Tier, Visual)
};

// Shows the look of an NPC shop that goes with its tier.
class NpcShopVisualController final : public ObjectComponent {
public:
    void RefreshVisual();
    const VisualConfig* FindSuitableConfigForTier(int tier) const { return FindSuitableConfig(visualConfigs, tier); }
    // The config of exactly the tier, else the last below it; null when every config is above it.
    static const VisualConfig* FindSuitableConfig(std::span<const VisualConfig> configs, int tier);

private:
    void Init() override { RefreshVisual(); }
    void OnDiariesStateChanged(const StateChanged<State::DiariesState>&) { RefreshVisual(); }
    // The tutorial decides the tier of a shop too, so its end changes the look at once.
    void OnTutorialStateChanged(const StateChanged<State::TutorialState>&) { RefreshVisual(); }

    Need<State::DiariesState> diariesState;
    Need<State::TutorialState> tutorialState;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::ITutorialQuestChainRestrictionProvider> tutorialRestrictionProvider;
    Core::NpcShopId npcShopId;
    std::vector<VisualConfig> visualConfigs;

    ORVANE_FIELDS(diariesState, tutorialState, restrictionsProvider, tutorialRestrictionProvider, npcShopId,
                  visualConfigs)
    ORVANE_HANDLERS(OnDiariesStateChanged, OnTutorialStateChanged)
};

// Tells analytics what an exchange at an NPC shop took and gave.
class NpcShopAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    void OnItemsExchanged(const Model::NpcItemsExchangedEvent& exchanged);

private:
    void SetSpentData(Analytics::AnalyticsEventBuilder& builder) const;
    void SetGotData(Analytics::AnalyticsEventBuilder& builder) const;

    Need<State::PlayerInventoryState> playerInventoryState;
    Core::NpcShopId npcShopId;
    State::Item spentItem;
    State::Item gotItem;

    ORVANE_FIELDS(playerInventoryState)
    ORVANE_HANDLERS(OnItemsExchanged)
};

// The sounds of NPC shops: a shop opening, an exchange, a forge and a repair.
class NPCShopSoundController final : public UI::BaseSoundController {
    void OnOpenNPCShop(const Model::SelectedNpcShopChangedEvent& opened);
    void OnExchange(const Model::NpcItemsExchangedEvent& exchanged);
    void OnNpcResultBlacksmithExchangeQuestEvent(const Model::NpcResultBlacksmithExchangeQuestEvent& forged);
    void OnItemRepaired(const Model::ItemRepaired& repaired);

    Need<Battle::NPCShopSoundRegistry> soundRegistry;

    ORVANE_FIELDS(soundRegistry)
    ORVANE_HANDLERS(OnOpenNPCShop, OnExchange, OnNpcResultBlacksmithExchangeQuestEvent, OnItemRepaired)
};

} // namespace Orvane::Client::NpcShops
