/*
 * Declares the root of the loadout screen: two state structs and the component that turns
 * snapshots of the game and the screen into what its children show. Taps, drags and drops come in
 * through the public handlers, which receive the slot, cell or preview concerned where there is
 * one. The private overrides and update methods are the way out to the slots, the showcase, the
 * class button and the backpack load. Collaborators are held as Need and parts of the layout as
 * Handle, and both kinds are named again in the field list that closes the class.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/inventory/inventory_slot.h"
#include "client/inventory/slot_handling.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

// The loadout holds its parts by declared classes; preset_root.cpp and the module that describes it know them in full.

namespace Orvane::Battle {
// A name is enough for these types: this header uses them only as arguments of Snapshot, Need and
// Handle or, for UnitHealthState, behind a reference. Code that reaches into one of them needs its
// full definition.
struct ClassTalentVisualRegistry;
class PlayerBattleParametersState;
class PlayerBlockersState;
class PlayerConsumableState;
class PreviewUIComponent;
struct SkillVisualRegistry;
class UnitItemsStates;
class UnitStates;
class UnitStatusRegistries;
class UnitStatusUIComponent;
struct UnitHealthState;
} // namespace Orvane::Battle

namespace Orvane::Model {
struct ActiveUIContainerState;
} // namespace Orvane::Model

namespace Orvane::State {
struct ActiveNotifiersState;
struct CustomizationState;
struct PlayerClassProgressState;
struct PlayerClassStatsState;
struct PlayerPresentationState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ArmorRegistry;
struct BackpackRegistry;
struct BattleConfigEntry;
struct BattleConfigRegistry;
struct BeltRegistry;
struct ClassUpgradeExperienceModifiersPresetEntry;
struct ClassUpgradeExperienceModifiersPresetRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::ClassProgress {
class ClassTalentsContainerUIComponent;
}

namespace Orvane::Client::ClassRank {
class ClassUpgradeButtonRegistries;
class ClassUpgradeButtonUIComponent;
} // namespace Orvane::Client::ClassRank

namespace Orvane::UI {
class IScreenInput;
class PresetPreviewProvider;
class TwoStateButtonUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
}

namespace Orvane::Client::Skills {
class SkillPreviewUIComponent;
class SkillPreviewsContainerUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::Loadout {

class PresetResourceUIComponent;
class PresetShowcaseParametersUIComponent;
class PresetSlotsUIComponent;

// Several members share the name of their type, so the types must keep their namespace prefix; an
// unqualified name would change its meaning inside the struct. For the slots the inventory and the
// class state are essential: PresetSlotsUIComponent updates nothing while either is missing,
// whereas without a consumable state it hands out a default cooldown.
struct PresetCurrentState {
    Snapshot<State::PlayerInventoryState> InventoryState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Model::InventorySelectionState> SelectionState;
    Snapshot<UI::DragAndDropState> DragAndDropState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<State::PlayerPresentationState> PlayerPresentationState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Battle::UnitItemsStates> UnitItems;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParameters;
    Snapshot<Battle::PlayerBlockersState> PlayerBlockersState;
    Snapshot<State::CustomizationState> CustomizationState;
    Snapshot<Model::ActiveUIContainerState> ActiveUIContainerState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct PresetInternalState {
    bool IsActive = false;
    // Starts at zero, so zero alone does not tell a value that was never written from a character
    // without health.
    float CurrentHealth = 0;
    UI::SharedList<Core::ClassTalentId> ClassTalentIds;
    // Refers to an entry that lives elsewhere: copying or dropping this state neither copies nor
    // frees it. It is null until set, as is BattleConfigEntry, so both need a check before use.
    const Rules::ClassUpgradeExperienceModifiersPresetEntry* ClassUpgradeModifierEntry = nullptr;
    const Rules::BattleConfigEntry* BattleConfigEntry = nullptr;
};

// The loadout: the fifteen slots of what the character wears and carries into battle beside the pockets, the character
// in 3D, its status, the four numbers of its gear, its class with its talents and skills, and the ways to the
// customization and the player's parameters. Items move by drag and drop and by a double tap, under the preset's rules.
class PresetRootUIComponent final : public UI::RootUIComponent<PresetCurrentState, PresetInternalState>,
                                    public Model::IBackTraceTarget {
public:
    // Comes from IBackTraceTarget and is the one method named in ORVANE_METHODS, so a rename has
    // to reach that list too.
    void Back() override;

    // Has the shape of the callbacks in PresetSlotsUIComponent, which pass on the tapped slot
    // component itself, not its index or its item.
    void OnClick(Inventory::InventorySlotUIComponent& slot);
    void OnDoubleClick(Inventory::InventorySlotUIComponent& slot);
    void OnDrag(UI::DragCellUIComponent& cell);
    void OnDragEnd(UI::DragCellUIComponent& cell);
    void OnDrop(UI::DropCellUIComponent& dropCell);
    // Takes the same kind of cell as OnDrop, so the argument's type does not tell the two apart;
    // what matters is which handler a cell is bound to.
    void OnDropZone(UI::DropCellUIComponent& dropCell);
    void OnClassClick(Rules::ScreenType targetScreen);
    void OnShowHideBackpackClick();
    void OnInfoClick();
    void OnCustomizationClick();
    // The rectangle comes along because the id alone does not say where on the canvas the talent
    // stands.
    void OnTalentClicked(Canvas::RectTransform& rect, Core::ClassTalentId talentId);
    void OnSkillClicked(Skills::SkillPreviewUIComponent& preview);

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Slots are matched by position: entry 0 of the preset belongs to the head slot and entry 14
    // to the amulet. The preset's list therefore has to reach the slots in its own order, with
    // empty entries kept.
    void UpdateSlots();
    // Health is needed because PresetShowcaseUtils::CalculateArmor weighs the armour multiplier by
    // the share of health left, so the armour shown can change while the gear stays the same.
    void UpdateShowcase(const Battle::UnitHealthState& health);
    void UpdateClassButton();
    void UpdateBackpackLoad();
    // The required rank arrives ready made. PresetSlotUIComponent gets its own from
    // ClassUtils::GetRequiredRankForSlot, and the two should agree, or the message and the lock on
    // the slot would name different ranks.
    void ShowSlotLockMessage(const Inventory::InventorySlotUIComponent& slot, int requiredRank,
                             const State::PlayerClassState& classState);
    // Returned by value and kept in no field, so a caller holds its own object for the move at
    // hand.
    Inventory::SlotMoves Moves();
    Core::ClassId CurrentClassId() const;

    Need<UI::IScreenInput> screenInput;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Rules::IPlayerItems> playerItems;
    Need<UI::PresetPreviewProvider> presetPreviewProvider;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::BackpackRegistry> backpackRegistry;
    // The belt's capacity helps decide which slots are open, so PresetSlotsUIComponent leaves its
    // slots as they were when it is given no belt registry.
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Rules::ClassUpgradeExperienceModifiersPresetRegistry> classUpgradeExperienceModifiersPresetRegistry;
    Need<ClassRank::ClassUpgradeButtonRegistries> classUpgradeButtonRegistries;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::UnitStatusRegistries> unitStatusRegistries;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    // Needed to judge where a dragged item fits: PresetSlotUIComponent finds nothing suitable
    // while its registries lack this one.
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<Battle::ClassTalentVisualRegistry> classTalentVisualRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Battle::UnitStatusUIComponent> unitStatusComponent;
    Handle<PresetSlotsUIComponent> presetSlotsComponent;
    Handle<UI::DropCellUIComponent> dropZone;
    Handle<Battle::PreviewUIComponent> previewComponent;
    Handle<Canvas::Button> playerParametersButton;
    Handle<PresetShowcaseParametersUIComponent> presetShowcaseComponent;
    Handle<ClassRank::ClassUpgradeButtonUIComponent> classUpgradeButton;
    Handle<UI::TwoStateButtonUIComponent> showHideBackpackButton;
    Core::UILocalizationId cantChangeWeaponWhenActionInProgressId;
    Core::UILocalizationId weaponLockedByClassRankId;
    Handle<ClassProgress::ClassTalentsContainerUIComponent> classTalentsContainer;
    Handle<UI::ViewToggler> classTalentToggler;
    Handle<Skills::SkillPreviewsContainerUIComponent> classSkillPreviews;
    Handle<Canvas::Button> customizationButton;
    // How much of what the backpack holds is taken; absent on a layout without it.
    Handle<PresetResourceUIComponent> backpackLoadComponent;

    // The one field left out of ORVANE_FIELDS, so it has to be filled by code. That must happen
    // before the slots are updated, since PresetSlotsUIComponent returns early without registries.
    Ref<Inventory::InventorySlotRegistries> slotRegistries;

    // Repeats the names of the fields above, so adding, renaming or removing one means changing
    // this list as well.
    ORVANE_FIELDS(screenInput, weaponRegistry, playerItems, presetPreviewProvider, activeNotifiersProvider,
                  itemPreviewRegistries, itemRegistry, battleConfigRegistry, fractionVisualRegistry,
                  classConfigRegistry, backpackRegistry, beltRegistry, classUpgradeExperienceModifiersPresetRegistry,
                  classUpgradeButtonRegistries, localizationProvider, timeProvider, classVisualRegistry,
                  unitStatusRegistries, leaderboardVisualRegistry, armorRegistry, classTalentVisualRegistry,
                  skillVisualRegistry, viewToggler, unitStatusComponent, presetSlotsComponent, dropZone,
                  previewComponent, playerParametersButton, presetShowcaseComponent, classUpgradeButton,
                  showHideBackpackButton, cantChangeWeaponWhenActionInProgressId, weaponLockedByClassRankId,
                  classTalentsContainer, classTalentToggler, classSkillPreviews, customizationButton,
                  backpackLoadComponent)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Loadout

ORVANE_DESCRIBED_ONCE(Orvane::Client::Loadout::PresetRootUIComponent)
