#pragma once

#include <cstdint>
#include <vector>

#include "battle/declarations.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/callback.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/containers/player_items_interface.h"
#include "rules/declarations.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "ui/core/ui_component.h"

// The class button holds its parts by handle and its registries by reference, so that what includes it (the HUD's
// root) needs their classes declared only; class_upgrade_button.cpp knows them in full.

namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerClassStatsState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassEntry;
struct ClassUpgradeExperienceModifiersPresetEntry;
struct ClassUpgradeExperienceModifiersPresetRegistry;
struct ClassUpgradeExperienceRegistry;
struct StatLevelUpRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
class UnitClassUIComponent;
} // namespace Orvane::Battle

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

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

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassRank::ClassUpgradeButtonUIComponent)
