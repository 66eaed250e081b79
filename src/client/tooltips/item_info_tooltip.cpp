/*
 * Decides what the player may do with the item shown in a tooltip and carries it out. Free
 * functions hold the rules and the container changes; the root component turns them into button
 * states and click handlers. A state change runs OnStateChanges, which picks the item data, feeds
 * the detail view and starts the cooldown delay, and OnRender sets the buttons from that internal
 * state. Each button handler checks again that the player is alive and that the slot still holds
 * something, then changes a container, sends an event or opens a dialog, and closes the tooltip.
 */
#include "client/tooltips/item_info_tooltip.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/analytics/analytics_sinks.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "client/tooltips/info_tooltip_notification_utils.h"
#include "client/tooltips/item_detailed_info.h"
#include "core/container/static_group.h"
#include "model/battle/player_input_state.h"
#include "model/class_rank/class_token_events.h"
#include "model/items/item_goods_pack_events.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/reward_registries.h"
#include "rules/inventory/preset_moves.h"
#include "rules/inventory/preset_rules.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/items_utils.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"

namespace Orvane::Client::Tooltips {

using Configuration::ItemType;
using State::ContainerReference;

namespace ItemInfoTooltipUtils {

namespace {

// The item of the tooltip, or none for an empty one.
const State::Item* ItemOf(const UI::ItemInfoTooltipData* data) {
    // Id 0 marks an empty item, so callers need just one null test for both a missing tooltip and
    // an empty one. The result points into data and must not outlive it.
    return data && data->Item.Id.Value != 0 ? &data->Item : nullptr;
}

} // namespace

// A locked item is refused wherever it lies. Outside the preset nothing else counts; inside it,
// the weapon block and the preset's own rule on removal must both agree.
bool CanDeleteItem(const UI::ItemInfoTooltipData* data, bool isWeaponChangeBlocked,
                   Rules::IPlayerContainers& containers, const Configuration::ItemRegistry& items) {
    const State::Item* item = ItemOf(data);
    if (!item || State::IsLocked(*item)) {
        return false;
    }
    if (!data->IsPreset()) {
        return true;
    }
    const State::SlotReference& slot = data->ContainerSlotData.Reference;
    return Rules::InventoryPresetContainerExtension::CanMoveWeapon(containers, slot, isWeaponChangeBlocked, items) &&
           Rules::InventoryPresetContainerExtension::CanDeleteItemFromPreset(containers, slot.SlotId);
}

// Asks whether this kind of item can be locked at all, not whether it is locked now, so a locked
// item still passes and can be unlocked.
bool CanLockItem(const UI::ItemInfoTooltipData* data, const Configuration::ItemRegistry& items) {
    const State::Item* item = ItemOf(data);
    return item && Rules::IsLockable(items.Get(item->Id));
}

// Answers for both directions: an item in the preset is tested for a move to the pockets, any
// other for a move into the preset.
bool CanEquipItem(const UI::ItemInfoTooltipData* data, bool isWeaponChangeBlocked, Rules::IPlayerContainers& containers,
                  const Configuration::ItemRegistry& items, const Rules::BackpackRegistry& backpacks,
                  const Rules::BeltRegistry& belts) {
    if (!ItemOf(data)) {
        return false;
    }
    const State::SlotReference& slot = data->ContainerSlotData.Reference;
    const ContainerReference target = data->IsPreset() ? ContainerReference::Pockets : ContainerReference::Preset;
    return Rules::InventoryPresetContainerExtension::CanMoveWeapon(containers, slot, isWeaponChangeBlocked, items) &&
           Rules::InventoryPresetContainerExtension::CanSetItemToContainer(containers, slot, target,
                                                                           {items, backpacks, belts})
               .IsAllowed;
}

// Equips or takes off, depending on where the item lies: from the preset it goes to the pockets,
// from anywhere else into the preset. Source and target are therefore never the same container.
// The caller has to check the weapon block first, since it is not looked at here.
void EquipItem(Rules::IPlayerContainers& containers, const State::SlotReference& slot,
               const Rules::BeltRegistry& belts) {
    // Read before the move, because a swap can leave a different item in this slot and the belt
    // step below still needs the id of the one moved.
    const State::Slot item = Rules::TryGetItem(containers, slot);
    if (State::IsEmpty(item)) {
        return;
    }
    const bool isUnequip = slot.Container == ContainerReference::Preset;
    const Ref<State::IStoreContainerUpdateContext> source = containers.GetContainer(slot.Container);
    const Ref<State::IStoreContainerUpdateContext> target =
        containers.GetContainer(isUnequip ? ContainerReference::Pockets : ContainerReference::Preset);
    State::MoveStackOrSwapItemsToSuitableSlots(*source, slot.SlotId, *target, true);
    // The item id is tried as a belt id; anything that is not a belt finds no entry and skips this
    // step.
    if (const Rules::BeltEntry* belt = belts.TryGet(Core::BeltId(item->Id))) {
        if (isUnequip) {
            // The preset is the first argument in both branches. Taking a belt off passes a
            // capacity of 0, since its slots go with it; putting one on passes its own, so a belt
            // with a Capacity of 4 passes 4.
            Rules::InventoryPresetContainerExtension::CompressOrMoveItemsFromBelt(*source, *target, 0);
        } else {
            Rules::InventoryPresetContainerExtension::CompressOrMoveItemsFromBelt(*target, *source, belt->Capacity);
        }
    }
    // Dispatched after the belt step, so that the move and what it does to the belt's contents go
    // out together.
    source->Dispatch();
    target->Dispatch();
}

// The event goes out while the item still lies in its slot. One unit is then taken, not the stack:
// the copy has a count of 1, so a stack of 5 is left with 4.
void UseConsumable(Rules::IPlayerContainers& containers, IStore& store, const State::SlotReference& slot) {
    const State::Slot item = Rules::TryGetItem(containers, slot);
    if (State::IsEmpty(item)) {
        return;
    }
    store.Dispatch(Model::ItemUsedEvent{.Id = item->Id});
    const Ref<State::IStoreContainerUpdateContext> context = containers.GetContainer(slot.Container);
    State::RemoveByIndex(*context, slot.SlotId, State::Copy(*item, 1));
    context->Dispatch();
}

// Sends the slot and changes no container here, unlike UseConsumable; taking the token is left to
// whoever handles the event.
void UseClassToken(ObjectComponent& sender, const State::SlotReference& slot) {
    sender.Send<StaticGroup>(Model::ClassTokenUsedEvent::WithValues(slot));
}

// Works like UseClassToken: the event carries the slot, and the item is not removed here.
void UseGoodsPackItem(ObjectComponent& sender, const State::SlotReference& slot) {
    sender.Send<StaticGroup>(Model::ItemGoodsPackUsedEvent::WithValues(slot));
}

} // namespace ItemInfoTooltipUtils

// Both delete buttons share one handler and so the same checks; which of them is shown depends on
// the item, as UpdateButtons decides.
void ItemInfoTooltipNotificationRootUIComponent::OnCreate() {
    deleteButton->OnClick.Subscribe(this, &ItemInfoTooltipNotificationRootUIComponent::OnDelete);
    additionalDeleteButton->OnClick.Subscribe(this, &ItemInfoTooltipNotificationRootUIComponent::OnDelete);
    useButton->OnClick.Subscribe(this, &ItemInfoTooltipNotificationRootUIComponent::OnUseEquip);
    splitButton->OnClick.Subscribe(this, &ItemInfoTooltipNotificationRootUIComponent::OnSplit);
    lockButton->OnClick.Subscribe(this, &ItemInfoTooltipNotificationRootUIComponent::OnLockItem);
}

// A delay left from the item shown before would enable the use button of whichever item is shown when it ends.
void ItemInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    cooldownDelay.Stop();
    const auto edit = UpdateInternalState();
    edit->TooltipData =
        UI::InfoTooltipNotificationUtils::GetTooltipData<UI::ItemInfoTooltipData>(*currentState.InfoTooltipState);
    // Without item data the rest is left unfilled, so the other methods must look at IsActive or
    // TooltipData before they use the item.
    edit->IsActive = static_cast<bool>(edit->TooltipData);
    if (!edit->IsActive) {
        return;
    }
    Battle::UnitState unit;
    // The order of the tests matters: the pointers are checked before they are used, and unit is
    // filled only when the lookup succeeds.
    const bool hasUnit = currentState.UnitStates && currentState.PlayerInGameState &&
                         currentState.UnitStates->TryGetValue(currentState.PlayerInGameState->Id, unit);
    // With no unit the player counts as alive, so items can be handled outside a battle. A unit
    // found dead makes the button handlers return at once.
    edit->IsAlive = !hasUnit || unit.LifeCycleType != Battle::LifeCycleType::Dead;

    const UI::ItemInfoTooltipData& data = *edit->TooltipData;
    UpdateComponent(detailedInfoUIComponent, {.Item = data.Item,
                                              .IsPreset = data.IsPreset(),
                                              .IsItemCreated = data.IsCreatedItem,
                                              .PlayerAttackSpeedParameter = PlayerAttackSpeed(),
                                              .ClassEntry = CurrentClass(),
                                              .PlayerInventoryState = currentState.PlayerInventoryState,
                                              .Registries = detailedInfoRegistries.Lock()});
    edit->Item = data.Item;
    edit->ItemEntry = itemRegistry->Get(data.Item.Id);
    // IsConsumableOnCooldown has already checked that PlayerConsumableState is set and that the
    // end lies ahead, so the lines below can read it directly.
    if (edit->ItemEntry.Type == ItemType::Consumable && IsConsumableOnCooldown()) {
        const double end = currentState.PlayerConsumableState->ConsumableCooldown().End;
        // With an end of 125 and a battle time of 122.5 the wait is 2.5 seconds. The subtraction
        // is done in double and only the short result becomes a float, which keeps precision late
        // in a long battle.
        const auto wait = static_cast<float>(end - timeProvider->CurrentBattleTime());
        // UpdateButtons reads the clock only when it runs, so this delay is what enables the
        // button once the time has passed.
        cooldownDelay =
            Animation::Tween::Delay(wait).Call({this, &ItemInfoTooltipNotificationRootUIComponent::EnableUse});
    }
}

// The unit of the battle, else the class chosen on the map.
const Rules::ClassEntry* ItemInfoTooltipNotificationRootUIComponent::CurrentClass() const {
    Battle::UnitState unit;
    // A unit whose class id is 0 falls through to the chosen class. A unit with an id that the
    // registry does not know gives null and does not fall back.
    if (currentState.UnitStates && currentState.PlayerInGameState &&
        currentState.UnitStates->TryGetValue(currentState.PlayerInGameState->Id, unit) &&
        unit.ClassData.Id.Value != 0) {
        return classConfigRegistry->TryGet(unit.ClassData.Id);
    }
    if (currentState.PlayerClassState && currentState.PlayerClassState->CurrentClassId.Value != 0) {
        return classConfigRegistry->TryGet(currentState.PlayerClassState->CurrentClassId);
    }
    return nullptr;
}

// Nothing before the first battle has filled it.
Battle::AttackSpeedParameter ItemInfoTooltipNotificationRootUIComponent::PlayerAttackSpeed() const {
    return currentState.PlayerBattleParametersState ? currentState.PlayerBattleParametersState->AttackSpeed()
                                                    : Battle::AttackSpeedParameter{};
}

void ItemInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (internalState.IsActive) {
        UpdateButtons();
    }
}

// Runs only while the tooltip is active, since it reads TooltipData. The type of the item, its
// stack size and its slot decide which buttons are shown and which can be pressed.
void ItemInfoTooltipNotificationRootUIComponent::UpdateButtons() {
    const UI::ItemInfoTooltipData* data = internalState.TooltipData.Get();
    // A default slot reference means that the item lies in no container, so there is nothing to
    // act on and the buttons are hidden.
    const bool isInContainer = Slot() != State::SlotReference();
    buttonsRoot->SetActive(isInContainer);
    // Switched here so that the early return leaves it hidden; for an item in a container,
    // CanLockItem decides again further down.
    lockButton->Owner().SetActive(isInContainer);
    if (!isInContainer) {
        return;
    }
    const Configuration::ItemEntry& entry = internalState.ItemEntry;
    // Judged by how many may be stacked, not by how many are held: a single item with a StackSize
    // of 20 still counts as a stack.
    const bool isStack = entry.StackSize >= 2;
    const bool isPlain = entry.Type != ItemType::Resource && entry.Type != ItemType::Tool;
    const bool isToken = ClassUpgradeUtils::IsClassToken(internalState.Item, entry, *classUpgradeExperienceRegistry);
    const bool isPack = itemGoodsPackRegistry->ContainsKey(internalState.Item.Id);
    const bool isBlocked = IsWeaponChangeBlocked();

    // A weapon with a StackSize of 1 turns on the first root and the additional delete button. A
    // consumable with a StackSize of 10 turns on both roots and hides that button. A stackable
    // resource that is neither token nor pack turns on the second root alone.
    useDeleteButtonsRoot->SetActive(isPack || isToken || isPlain);
    splitDeleteButtonsRoot->SetActive(isStack || !isPlain);
    additionalDeleteButton->Owner().SetActive(!isStack);
    const bool canDelete = ItemInfoTooltipUtils::CanDeleteItem(data, isBlocked, *playerItems, *itemRegistry);
    deleteButton->SetInteractable(canDelete);
    additionalDeleteButton->SetInteractable(canDelete);

    lockButton->Owner().SetActive(ItemInfoTooltipUtils::CanLockItem(data, *itemRegistry));
    const bool isLocked = State::IsLocked(internalState.Item);
    // Exactly one of the two is shown: lockActiveRoot for an unlocked item, lockInactiveRoot for a
    // locked one.
    lockActiveRoot->SetActive(!isLocked);
    lockInactiveRoot->SetActive(isLocked);

    // Consumables come first and depend on their cooldown alone. Tokens and packs are always
    // enabled, and everything else is judged by the equip rules, with a label that follows from
    // whether it is worn.
    if (entry.Type == ItemType::Consumable) {
        useButton->SetInteractable(!IsConsumableOnCooldown());
        useEquipButtonText->SetText(localizationProvider->GetLocalizedString(useLabelKey));
    } else if (isToken || isPack) {
        useButton->SetInteractable(true);
        useEquipButtonText->SetText(localizationProvider->GetLocalizedString(useLabelKey));
    } else {
        useButton->SetInteractable(ItemInfoTooltipUtils::CanEquipItem(data, isBlocked, *playerItems, *itemRegistry,
                                                                      *backpackRegistry, *beltRegistry));
        useEquipButtonText->SetText(
            localizationProvider->GetLocalizedString(data->IsPreset() ? unequipLabelKey : equipLabelKey));
    }

    splitButton->Owner().SetActive(isStack);
    // A stackable item held once shows the button but cannot be split; from a count of 2 it can.
    splitButton->SetInteractable(isStack && internalState.Item.Count >= 2);
}

// Called when cooldownDelay ends. It checks nothing itself and relies on OnStateChanges to stop
// the delay whenever the state changes.
void ItemInfoTooltipNotificationRootUIComponent::EnableUse() {
    useButton->SetInteractable(true);
}

// The cooldown is over at its end, not after it: with an end of 30, a battle time of 29.9 is still
// on cooldown and 30 is not. Without a consumable state there is no cooldown.
bool ItemInfoTooltipNotificationRootUIComponent::IsConsumableOnCooldown() const {
    if (!currentState.PlayerConsumableState) {
        return false;
    }
    const Battle::CooldownState cooldown = currentState.PlayerConsumableState->ConsumableCooldown();
    return cooldown.HasValue && timeProvider->CurrentBattleTime() < cooldown.End;
}

// A missing blockers state counts as not blocked.
bool ItemInfoTooltipNotificationRootUIComponent::IsWeaponChangeBlocked() const {
    return currentState.PlayerBlockersState && currentState.PlayerBlockersState->IsWeaponChangeBlocked();
}

// Asks the container anew, since the item may have left its slot after the tooltip was filled.
// TooltipData is tested first, so the slot is read only when there is one.
bool ItemInfoTooltipNotificationRootUIComponent::HoldsItem() const {
    return internalState.TooltipData && !State::IsEmpty(Rules::TryGetItem(*playerItems, Slot()));
}

void ItemInfoTooltipNotificationRootUIComponent::Close() {
    InfoTooltipNotificationUtils::CloseInfoTooltip(*store);
}

// The dialog's cancel button does the deleting, so that it is the one that reads as the deletion.
void ItemInfoTooltipNotificationRootUIComponent::OnDelete() {
    // The rules are asked again although the button follows them, because the state may have
    // changed between the last render and the click.
    if (!internalState.IsAlive || !HoldsItem() ||
        !ItemInfoTooltipUtils::CanDeleteItem(internalState.TooltipData.Get(), IsWeaponChangeBlocked(), *playerItems,
                                             *itemRegistry)) {
        return;
    }
    // The whole stack goes: the question of a stack says how many, which the name alone does not.
    const State::Slot held = Rules::TryGetItem(*playerItems, Slot());
    // Can be read without a test, as HoldsItem above has found the slot filled.
    const State::Item& item = *held;
    const Rules::ItemVisualParameters& visual = itemVisualRegistry->Get(item.Id).GetByRank(item.Rank);
    // Five items take the stack mask; a single item, or a stack mask left at 0, takes the plain
    // one. The count is passed to the text in both cases.
    const Core::UILocalizationId mask = item.Count > 1 && deleteStackMaskLocalizationId.Value != 0
                                            ? deleteStackMaskLocalizationId
                                            : deleteMaskLocalizationId;
    const std::string message = FormatText(localizationProvider->GetLocalizedString(mask),
                                           localizationProvider->GetLocalizedString(visual.NameStringId), item.Count);
    // A copy, because the tooltip closes below and internalState may describe another item, or
    // none, by the time the dialog is answered. The callback shares ownership and so keeps it
    // alive.
    const auto confirmed = MakeRef<UI::ItemInfoTooltipData>(*internalState.TooltipData);
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = confirmDeleteItem.GetParameters(
            *localizationProvider, {.DescriptionValue = message,
                                    .OnCancelClick = {this, [this, confirmed] { OnDeleteConfirm(confirmed); }}})});
    Close();
}

// The slot comes from the copy made when the question was asked. It may have been emptied while
// the dialog was open, in which case nothing is removed or reported.
void ItemInfoTooltipNotificationRootUIComponent::OnDeleteConfirm(const Ref<UI::ItemInfoTooltipData>& confirmed) {
    const State::SlotReference& slot = confirmed->ContainerSlotData.Reference;
    // Taken before the removal, since the analytics event afterwards still has to name the item.
    const State::Slot item = Rules::TryGetItem(*playerItems, slot);
    if (State::IsEmpty(item)) {
        return;
    }
    Rules::RemoveByReference(*playerItems, slot);
    Send<StaticGroup>(Analytics::ItemDeleted{.Item = *item});
}

void ItemInfoTooltipNotificationRootUIComponent::OnUseEquip() {
    if (!internalState.IsAlive || !HoldsItem()) {
        return;
    }
    // Held by value, so that it stays the same while the calls below change the state.
    const State::SlotReference slot = Slot();
    switch (internalState.ItemEntry.Type) {
    case ItemType::Armor:
    case ItemType::Backpack:
    case ItemType::Belt:
    case ItemType::Ring:
    case ItemType::Amulet:
        ItemInfoTooltipUtils::EquipItem(*playerItems, slot, *beltRegistry);
        break;
    case ItemType::Weapon:
        // A blocked weapon change gives the player a hint instead of doing nothing; the tooltip
        // closes all the same.
        if (IsWeaponChangeBlocked()) {
            InfoTooltipNotificationUtils::ShowHint(*store, cantChangeWeaponWhenActionInProgressId,
                                                   *localizationProvider);
        } else {
            ItemInfoTooltipUtils::EquipItem(*playerItems, slot, *beltRegistry);
        }
        break;
    case ItemType::Consumable:
        ItemInfoTooltipUtils::UseConsumable(*playerItems, *store, slot);
        break;
    // Tokens are tried before packs. A resource that is neither just closes the tooltip.
    case ItemType::Resource:
        if (ClassUpgradeUtils::IsClassToken(internalState.Item, internalState.ItemEntry,
                                            *classUpgradeExperienceRegistry)) {
            ItemInfoTooltipUtils::UseClassToken(*this, slot);
        } else if (itemGoodsPackRegistry->ContainsKey(internalState.Item.Id)) {
            ItemInfoTooltipUtils::UseGoodsPackItem(*this, slot);
        }
        break;
    default:
        break;
    }
    Close();
}

void ItemInfoTooltipNotificationRootUIComponent::OnSplit() {
    if (!internalState.IsAlive || !HoldsItem()) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> context = playerItems->GetContainer(Slot().Container);
    // The split is made on the context and goes out with the Dispatch that follows.
    State::SplitItem(*context, Slot().SlotId);
    context->Dispatch();
    Close();
}

void ItemInfoTooltipNotificationRootUIComponent::OnLockItem() {
    if (!internalState.IsAlive || !HoldsItem() ||
        !ItemInfoTooltipUtils::CanLockItem(internalState.TooltipData.Get(), *itemRegistry)) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> context = playerItems->GetContainer(Slot().Container);
    // No value is passed, so the flag is flipped: the same button locks and unlocks.
    State::ChangeLockFlag(*context, Slot().SlotId);
    context->Dispatch();
    Close();
}

} // namespace Orvane::Client::Tooltips

// Stands outside the namespace, hence the full name.
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::ItemInfoTooltipNotificationRootUIComponent)
