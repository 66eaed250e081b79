#pragma once

#include "configuration/core/item_registry.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/declarations.h"
#include "rules/items/player_containers.h"
#include "state/classes/player_class_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Battle {
struct AttackSpeedParameter;
class PlayerBattleParametersState;
class PlayerBlockersState;
class PlayerConsumableState;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct BackpackRegistry;
struct BeltRegistry;
struct ClassEntry;
struct ClassUpgradeExperienceRegistry;
struct ItemGoodsPackRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Tooltips {
class ItemDetailedInfoRegistries;
class ItemDetailedInfoUIComponent;
} // namespace Orvane::Client::Tooltips

namespace Orvane::Client::Tooltips {

// What the actions of an item's tooltip may do, and their doing. Each condition is false without an item.
namespace ItemInfoTooltipUtils {

// A locked item never; one in the preset only when its slot may be emptied and, for a weapon, weapons may change.
bool CanDeleteItem(const UI::ItemInfoTooltipData* data, bool isWeaponChangeBlocked,
                   Rules::IPlayerContainers& containers, const Configuration::ItemRegistry& items);
bool CanLockItem(const UI::ItemInfoTooltipData* data, const Configuration::ItemRegistry& items);
// Into the preset from elsewhere, or out of it into the pockets.
bool CanEquipItem(const UI::ItemInfoTooltipData* data, bool isWeaponChangeBlocked, Rules::IPlayerContainers& containers,
                  const Configuration::ItemRegistry& items, const Rules::BackpackRegistry& backpacks,
                  const Rules::BeltRegistry& belts);

void EquipItem(Rules::IPlayerContainers& containers, const State::SlotReference& slot,
               const Rules::BeltRegistry& belts);
void UseConsumable(Rules::IPlayerContainers& containers, IStore& store, const State::SlotReference& slot);
void UseClassToken(ObjectComponent& sender, const State::SlotReference& slot);
void UseGoodsPackItem(ObjectComponent& sender, const State::SlotReference& slot);

} // namespace ItemInfoTooltipUtils

struct ItemInfoTooltipCurrentState {
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<Battle::PlayerBlockersState> PlayerBlockersState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

struct ItemInfoTooltipInternalState {
    bool IsAlive = true;
    State::Item Item;
    Configuration::ItemEntry ItemEntry;
    Ref<UI::ItemInfoTooltipData> TooltipData;
    bool IsActive = false;
};

// The tooltip of an item: its detailed information and, for an item in one of the player's containers, the buttons
// that delete it (after a question), use, equip or take it off, split its stack and lock it. Every action closes the
// tooltip.
class ItemInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<ItemInfoTooltipCurrentState, ItemInfoTooltipInternalState> {
public:
    void OnDelete();
    void OnDeleteConfirm(const Ref<UI::ItemInfoTooltipData>& confirmed);
    void OnUseEquip();
    void OnSplit();
    void OnLockItem();
    void EnableUse();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateButtons();

    bool IsConsumableOnCooldown() const;
    bool IsWeaponChangeBlocked() const;
    bool HoldsItem() const;
    const State::SlotReference& Slot() const { return internalState.TooltipData->ContainerSlotData.Reference; }
    const Rules::ClassEntry* CurrentClass() const;
    Battle::AttackSpeedParameter PlayerAttackSpeed() const;
    void Close();

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Rules::BackpackRegistry> backpackRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ClassUpgradeExperienceRegistry> classUpgradeExperienceRegistry;
    Need<Rules::ItemGoodsPackRegistry> itemGoodsPackRegistry;
    Need<Rules::IPlayerContainers> playerItems;
    Need<ItemDetailedInfoRegistries> detailedInfoRegistries;

    Handle<SceneObject> root;
    Handle<ItemDetailedInfoUIComponent> detailedInfoUIComponent;
    Handle<SceneObject> buttonsRoot;
    Handle<SceneObject> useDeleteButtonsRoot;
    Handle<SceneObject> splitDeleteButtonsRoot;
    Handle<Canvas::Button> deleteButton;
    Handle<Canvas::Button> additionalDeleteButton;
    Handle<Canvas::Button> lockButton;
    Handle<Canvas::Button> splitButton;
    Handle<Canvas::Button> useButton;
    Handle<SceneObject> lockActiveRoot;
    Handle<SceneObject> lockInactiveRoot;
    Handle<Canvas::Text> useEquipButtonText;
    Core::UILocalizationId useLabelKey;
    Core::UILocalizationId equipLabelKey;
    Core::UILocalizationId unequipLabelKey;
    Core::UILocalizationId deleteMaskLocalizationId;
    // The question for a stack of two or more: {0} the name, {1} how many go with it.
    Core::UILocalizationId deleteStackMaskLocalizationId;
    Core::UILocalizationId cantChangeWeaponWhenActionInProgressId;
    Model::YesNoNotificationLocalizationParameters confirmDeleteItem;

    // Enables the use button when the consumable's cooldown ends; every change of state cancels it.
    Animation::Tween cooldownDelay;

    ORVANE_FIELDS(localizationProvider, timeProvider, itemRegistry, itemVisualRegistry, beltRegistry, backpackRegistry,
                  classConfigRegistry, classUpgradeExperienceRegistry, itemGoodsPackRegistry, playerItems,
                  detailedInfoRegistries, root, detailedInfoUIComponent, buttonsRoot, useDeleteButtonsRoot,
                  splitDeleteButtonsRoot, deleteButton, additionalDeleteButton, lockButton, splitButton, useButton,
                  lockActiveRoot, lockInactiveRoot, useEquipButtonText, useLabelKey, equipLabelKey, unequipLabelKey,
                  deleteMaskLocalizationId, deleteStackMaskLocalizationId, cantChangeWeaponWhenActionInProgressId,
                  confirmDeleteItem)
    ORVANE_METHODS(OnDelete, OnUseEquip, OnSplit, OnLockItem, EnableUse)
};

} // namespace Orvane::Client::Tooltips

ORVANE_DESCRIBED_ONCE(Orvane::Client::Tooltips::ItemInfoTooltipNotificationRootUIComponent)
