/*
 * Copies the shared registries and the player's current data into the state of a class button,
 * from which the button later works out its flags.
 */
#include "client/class_rank/class_upgrade_button_registries.h"

#include "battle/render/units/config/visual_registries.h"
#include "configuration/core/item_registry.h"
#include "platform/base/types/type_of.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"

namespace Orvane::Client::ClassRank {

// Assigns each field of the button's state except OnClick, which stays as the caller left it. A
// field added to ClassUpgradeButtonCurrentState needs a line here too, or it keeps its former
// value.
void ClassUpgradeButtonRegistries::Feed(ClassUpgradeButtonCurrentState& button, Ref<Rules::IPlayerItems> playerItems,
                                        const Rules::ClassUpgradeExperienceModifiersPresetEntry* modifierEntry,
                                        Handle<Notifiers::ActiveNotifiersProvider> notifiers,
                                        const Snapshot<State::PlayerClassState>& classes,
                                        const Snapshot<State::PlayerClassProgressState>& progress,
                                        const Snapshot<State::PlayerClassStatsState>& stats,
                                        const Snapshot<State::ActiveNotifiersState>& activeNotifiers,
                                        const Snapshot<State::PlayerInventoryState>& inventory) const {
    // The parameter is moved from, so playerItems must not be read below this line. The button
    // compares the revision of these items to decide whether to gather its donations again.
    button.PlayerItems = Rules::EquatablePlayerItems(std::move(playerItems));
    // A plain pointer that owns nothing: the entry has to outlive its use through the button's
    // state.
    button.ClassUpgradeModifierEntry = modifierEntry;
    button.StatLevelUpRegistry = statLevelUpRegistry;
    button.NotifiersProvider = std::move(notifiers);
    // Snapshots may be empty. The button skips its update without the class state, and takes
    // missing progress or stats as not upgradable.
    button.PlayerClassState = classes;
    button.PlayerClassProgressState = progress;
    button.PlayerClassStatsState = stats;
    button.ActiveNotifiersState = activeNotifiers;
    button.InventoryState = inventory;
    button.ClassUpgradeExperienceRegistry = classUpgradeExperienceRegistry;
    button.ItemRegistry = itemRegistry;
    button.ClassVisualRegistry = classVisualRegistry;
    button.ModifiersPresetRegistry = modifiersPresetRegistry;
    button.ClassConfigRegistry = classConfigRegistry;
    button.StatRegistry = statRegistry;
    button.ClassRankExperienceService = classRankExperienceService;
    button.LeaderboardVisualRegistry = leaderboardVisualRegistry;
    button.RankVisualRegistry = rankVisualRegistry;
}

} // namespace Orvane::Client::ClassRank

ORVANE_DESCRIBE_HERE(Orvane::Client::ClassRank::ClassUpgradeButtonRegistries)
