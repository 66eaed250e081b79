#pragma once

#include "client/class_rank/class_upgrade_button.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Client::ClassRank {

// The registries and the service that the class button reads, gathered once, so that the screens that show it (the
// loadout and the HUD) hand it the same inputs without asking for each. The client core defines it as soon as all of
// them are there.
class ClassUpgradeButtonRegistries final : public Data {
public:
    // The button's inputs: these registries, and what the screen holds of the player.
    void Feed(ClassUpgradeButtonCurrentState& button, Ref<Rules::IPlayerItems> playerItems,
              const Rules::ClassUpgradeExperienceModifiersPresetEntry* modifierEntry,
              Handle<Notifiers::ActiveNotifiersProvider> notifiers, const Snapshot<State::PlayerClassState>& classes,
              const Snapshot<State::PlayerClassProgressState>& progress,
              const Snapshot<State::PlayerClassStatsState>& stats,
              const Snapshot<State::ActiveNotifiersState>& activeNotifiers,
              const Snapshot<State::PlayerInventoryState>& inventory) const;

private:
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;
    Need<Rules::ClassUpgradeExperienceRegistry> classUpgradeExperienceRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::ClassUpgradeExperienceModifiersPresetRegistry> modifiersPresetRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::StatRegistry> statRegistry;
    Need<Rules::IClassRankExperienceService> classRankExperienceService;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;

    ORVANE_FIELDS(statLevelUpRegistry, classUpgradeExperienceRegistry, itemRegistry, classVisualRegistry,
                  modifiersPresetRegistry, classConfigRegistry, statRegistry, classRankExperienceService,
                  leaderboardVisualRegistry, rankVisualRegistry)
};

} // namespace Orvane::Client::ClassRank

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassRank::ClassUpgradeButtonRegistries)
