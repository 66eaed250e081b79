/*
 * Turns the player's snapshots into what the class button shows and where its tap leads. Each
 * state change passes through OnStateChanges, which feeds the class widget and the news dot and
 * has CanClassUpgrade work out the upgrade flags. OnRender and OnClassClick then only read those
 * flags from internalState, so they hold the answer of the last state change that got past the
 * first check.
 */
#include "client/class_rank/class_upgrade_button.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "client/notifiers/notifiers.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/notifiers/active_notifiers_state.h"

namespace Orvane::Client::ClassRank {

void ClassUpgradeButtonUIComponent::OnCreate() {
    classButton->OnClick.Subscribe(this, [this] { OnClassClick(); });
}

void ClassUpgradeButtonUIComponent::OnStateChanges() {
    // Without the class snapshot or its registry nothing is touched: child widgets and flags stay
    // as they were. CanClassUpgrade relies on this check when it dereferences both.
    if (!currentState.PlayerClassState || !currentState.ClassConfigRegistry) {
        return;
    }
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const Core::ClassId classId = classes.CurrentClassId;
    const int classRank = Rules::ClassUtils::GetClassRank(classes, classId);
    const int classLevel = Rules::ClassUtils::GetClassLevel(classes, classId);
    const Rules::ClassEntry& classEntry = currentState.ClassConfigRegistry->Get(classId);
    {
        // The inner block ends the life of edit before the notifier and the flags are handled.
        const auto edit = UpdateComponent(classUIComponent);
        edit->ClassId = classId;
        edit->ClassRank = classRank;
        edit->ClassLevel = classLevel;
        edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
        edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = currentState.RankVisualRegistry;
    }
    // Without a provider there is no news, so the dot is switched off rather than left as it was.
    const bool hasNews = currentState.NotifiersProvider &&
                         currentState.NotifiersProvider->IsNotifierActive(classUpgradesNotifierId, classId.Value);
    if (notifierUIComponent) {
        UpdateComponent(notifierUIComponent, {.IsActive = hasNews});
    }
    internalState.IsUpgradeAvailable = CanClassUpgrade(classEntry, classId, classRank);
}

bool ClassUpgradeButtonUIComponent::CanClassUpgrade(const Rules::ClassEntry& classEntry, Core::ClassId classId,
                                                    int classRank) {
    // Must come first, as the rank check below reads availableItems.
    UpdateUpgradeClassAvailableItems(classRank);
    // Both flags are worked out even when the first is true, because OnClassClick has to tell them
    // apart. A missing stats snapshot makes this one false.
    internalState.IsStatUpgradable =
        currentState.PlayerClassStatsState &&
        Rules::PlayerClassStatUtils::IsStatsUpgradable(
            *currentState.PlayerClassStatsState, classId, *currentState.PlayerClassState,
            *currentState.ClassConfigRegistry, *currentState.StatLevelUpRegistry, *currentState.StatRegistry, true);
    internalState.IsRankUpgradable =
        currentState.PlayerClassProgressState &&
        ClassUpgradeUtils::IsClassRankUpgradable(classId, classRank, classEntry, availableItems,
                                                 *currentState.PlayerClassProgressState, *currentState.ItemRegistry);
    return internalState.IsStatUpgradable || internalState.IsRankUpgradable;
}

// Gathered again only when the player's items changed; a new rank alone keeps the list.
void ClassUpgradeButtonUIComponent::UpdateUpgradeClassAvailableItems(int classRank) {
    if (!currentState.PlayerItems.Value || playerItemsRevision == currentState.PlayerItems->Revision()) {
        return;
    }
    availableItems = ClassUpgradeUtils::GetUpgradeClassItems(*currentState.PlayerItems, classRank,
                                                             *currentState.ClassUpgradeExperienceRegistry,
                                                             *currentState.ClassRankExperienceService);
    // Stored only after gathering, so the next call with the same revision returns early.
    playerItemsRevision = currentState.PlayerItems->Revision();
}

// Draws from the stored flag alone; the alert object is kept hidden whatever the flags say.
void ClassUpgradeButtonUIComponent::OnRender() {
    if (availableUpgradeAlert) {
        availableUpgradeAlert->SetActive(false);
    }
    if (upgradableIndicator) {
        upgradableIndicator->SetActive(internalState.IsUpgradeAvailable);
    }
}

void ClassUpgradeButtonUIComponent::OnClassClick() {
    // With both flags set, or neither, the tap goes to the level upgrade; only rank true and stat
    // false leads to the rank upgrade.
    const bool rankOnly = internalState.IsRankUpgradable && !internalState.IsStatUpgradable;
    currentState.OnClick(rankOnly ? Rules::ScreenType::ClassRankUpgrade : Rules::ScreenType::ClassLevelUpgrade);
}

} // namespace Orvane::Client::ClassRank

ORVANE_DESCRIBE_HERE(Orvane::Client::ClassRank::ClassUpgradeButtonUIComponent)
