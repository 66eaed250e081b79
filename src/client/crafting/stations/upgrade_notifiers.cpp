/*
 * Adds and removes the marks for stations that can be upgraded. Changes of items or tier set
 * isDirty, and OnLateFrame does the work once, however many changes a frame brought. Update first
 * has Split sort the stations, then goes through the two ordered lists; the sets hold the same ids
 * for quick lookup, which OnScreenChanged uses between updates.
 */
#include "client/crafting/stations/upgrade_notifiers.h"

#include "client/notifiers/notifiers.h"
#include "core/store/store.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/reputation/reputation_restriction_service.h"

namespace Orvane::Client::Crafting {

void EquipmentUpgradeNotifiersController::Init() {
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    isLocationSuitable = !playerLocationState->IsGlobalMapActive && location && Rules::IsHome(*location);
    // A location missing from the registry counts as unsuitable, and then no first pass is made.
    isDirty = isLocationSuitable;
}

void EquipmentUpgradeNotifiersController::OnTierChanged(const State::EquipmentTierChangedEvent& change) {
    // Forgotten before the recompute, so the mark can come back for the tier after this one.
    viewedUpgradeEquipmentIds.erase(change.ContainerId);
    isDirty = true;
}

void EquipmentUpgradeNotifiersController::OnScreenChanged(const StateChanged<Model::ScreenState>& change) {
    if (!isLocationSuitable || change.State->ActiveScreen != Rules::ScreenType::EquipmentUpgrade || !selectionState) {
        return;
    }
    const int id = selectionState->InteractableObjectId;
    // A station that had no mark to give is not remembered as viewed, so its first mark can still
    // appear later.
    if (!upgradableIdsBuffer.contains(id)) {
        return;
    }
    viewedUpgradeEquipmentIds.insert(id);
    Notifiers::NotifiersUtil::RemoveNotifier(*store, *notifiersState, upgradeAvailableNotifierId, id);
}

void EquipmentUpgradeNotifiersController::OnLateFrame() {
    if (!isDirty) {
        return;
    }
    Update();
    isDirty = false;
}

void EquipmentUpgradeNotifiersController::Update() {
    Split();
    for (const int id : upgradableOrder) {
        if (!viewedUpgradeEquipmentIds.contains(id)) {
            store->Dispatch(State::NotifierAddedEvent::Of(upgradeAvailableNotifierId, id));
        }
    }
    for (const int id : notUpgradableOrder) {
        // The state of notifiers changes with each removal.
        Notifiers::NotifiersUtil::RemoveNotifier(*store, *store->Get<State::ActiveNotifiersState>(),
                                                 upgradeAvailableNotifierId, id);
    }
}

void EquipmentUpgradeNotifiersController::Split() {
    upgradableIdsBuffer.clear();
    notUpgradableIdsBuffer.clear();
    upgradableOrder.clear();
    notUpgradableOrder.clear();
    for (const auto& [id, station] : equipmentsState->Equipments) {
        const Rules::EquipmentItemEntry& entry =
            equipmentItemRegistry->Get(Rules::EquipmentItemRegistryUtils::GetEquipmentId(station));
        // A station skipped here lands in neither list, so Update neither adds nor removes a mark
        // for it.
        if (entry.Fraction.Value == 0 || !station.IsRepaired) {
            continue;
        }
        // With three tier configs, a station at tier 2 gives next = 3 and is at its top; the size
        // test comes first because the later ones index TierConfigs with next.
        const std::size_t next = std::size_t{station.Tier} + 1;
        const bool isUpgradable =
            next < entry.TierConfigs.size() &&
            Rules::IsEnoughReputation(*diariesState, entry.Fraction, entry.TierConfigs[next].RequiredReputation,
                                      *diaryRegistry) &&
            Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, entry.TierConfigs[next].UpgradeRecipeId,
                                                  *recipeRegistry, 1);
        (isUpgradable ? upgradableIdsBuffer : notUpgradableIdsBuffer).insert(id);
        (isUpgradable ? upgradableOrder : notUpgradableOrder).push_back(id);
    }
}

} // namespace Orvane::Client::Crafting
