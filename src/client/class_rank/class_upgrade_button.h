#pragma once

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "client/notifiers/notifiers.h"
#include "configuration/core/item_registry.h"
#include "platform/canvas/button.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/screens/screen_type.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ClassRank {

struct ClassUpgradeButtonCurrentState {
    Rules::EquatablePlayerItems PlayerItems;
    const Rules::ClassUpgradeExperienceModifiersPresetEntry* ClassUpgradeModifierEntry = nullptr;
    Ref<Rules::StatLevelUpRegistry> StatLevelUpRegistry;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Callback<void(Rules::ScreenType)> OnClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::PlayerInventoryState> InventoryState;
    Ref<Rules::ClassUpgradeExperienceRegistry> ClassUpgradeExperienceRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ClassUpgradeExperienceModifiersPresetRegistry> ModifiersPresetRegistry;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Rules::StatRegistry> StatRegistry;
    Ref<Rules::IClassRankExperienceService> ClassRankExperienceService;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

struct ClassUpgradeButtonInternalState {
    bool IsUpgradeAvailable = false;
    bool IsStatUpgradable = false;
    bool IsRankUpgradable = false;
};

// The player's class with its rank and level, a dot for news of the class, and a mark while stat points or donations
// can raise it. A tap opens the rank upgrade when only the rank can rise, else the level upgrade.
class ClassUpgradeButtonUIComponent final
    : public UI::UIComponent<ClassUpgradeButtonCurrentState, ClassUpgradeButtonInternalState> {
public:
    void OnClassClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    bool CanClassUpgrade(const Rules::ClassEntry& classEntry, Core::ClassId classId, int classRank);
    void UpdateUpgradeClassAvailableItems(int classRank);

    Handle<Canvas::Button> classButton;
    Handle<Battle::UnitClassUIComponent> classUIComponent;
    Handle<SceneObject> availableUpgradeAlert;
    Handle<SceneObject> upgradableIndicator;
    Core::NotifierSectionId classUpgradesNotifierId;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;
    // What could be donated, gathered for the items of PlayerItemsRevision.
    std::vector<ClassUpgradeItem> availableItems;
    std::uint64_t playerItemsRevision = 0;

    ORVANE_FIELDS(classButton, classUIComponent, availableUpgradeAlert, upgradableIndicator, classUpgradesNotifierId,
                  notifierUIComponent)
};

} // namespace Orvane::Client::ClassRank
