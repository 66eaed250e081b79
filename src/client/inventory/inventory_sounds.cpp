/*
 * Turns container events into interface sounds, at most one for each event. Handlers first check
 * which notification or screen is open, then the kind of event, and play a sound chosen by the
 * slot or the container.
 */
#include "client/inventory/inventory_sounds.h"

#include "client/analytics/analytics_sinks.h"
#include "model/locations/runtime_location_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/inventory/preset_slot.h"
#include "state/locations/locations_state.h"

namespace Orvane::Client::Inventory {

namespace {

constexpr auto WeaponSlot = static_cast<std::uint16_t>(State::PresetSlot::Weapon);

// Both ends are included, which relies on the four pocket values being consecutive in PresetSlot.
bool IsBeltPocket(std::uint16_t slot) {
    return slot >= static_cast<std::uint16_t>(State::PresetSlot::Pocket1) &&
           slot <= static_cast<std::uint16_t>(State::PresetSlot::Pocket4);
}

// Tells a move from other container events, such as a count change, which stay silent in the
// handlers that use this test.
bool IsMove(const State::AnyContainerEvent& event) {
    return event.As<State::ItemMovedEvent>() != nullptr;
}

} // namespace

bool PlayerInventorySoundController::IsNotificationOpen() const {
    return notificationState->ActiveNotification != Rules::NotificationType::None;
}

// Only the first weapon slot sounds as a weapon; the second sounds as armour. A potion used from the belt is silent.
void PlayerInventorySoundController::OnPlayerPresetStateChangedEvent(
    const State::PlayerPresetStateChangedEvent& event) {
    if (IsNotificationOpen() || screenState->ActiveScreen != Rules::ScreenType::Preset) {
        return;
    }
    // The weapon slot is tested first and sounds on a change in either direction. For a belt
    // pocket only a Delta of exactly -1 is silent: +1 or -2 plays the armour sound, as does -1 in
    // another slot.
    if (const auto* counted = event.ContainerEvent.As<State::ItemCountChangedEvent>()) {
        if (counted->SlotId == WeaponSlot) {
            Play(equipWeaponRef);
        } else if (!IsBeltPocket(counted->SlotId) || counted->Delta != -1) {
            Play(equipArmorRef);
        }
    } else if (const auto* moved = event.ContainerEvent.As<State::ItemMovedEvent>()) {
        // The belt has no exception here, so a move reported for a belt pocket plays
        // unEquipArmorRef.
        Play(moved->SlotId == WeaponSlot ? unEquipWeaponRef : unEquipArmorRef);
    }
}

void PlayerInventorySoundController::OnPlayerPocketsStateChangedEvent(
    const State::PlayerPocketsStateChangedEvent& event) {
    if (!IsNotificationOpen() && IsMove(event.ContainerEvent)) {
        Play(moveRef);
    }
}

void PlayerInventorySoundController::OnEquipmentContainerStateChangedEvent(
    const State::EquipmentContainerStateChangedEvent& event) {
    if (!IsNotificationOpen() && IsMove(event.ContainerEvent)) {
        Play(moveRef);
    }
}

void PlayerInventorySoundController::OnLocationContainerStateChangedEvent(
    const State::LocationContainerStateChangedEvent& event) {
    // Unlike the pockets and equipment handlers, this one plays with a notification open too.
    if (IsMove(event.ContainerEvent)) {
        Play(moveRef);
    }
}

void PlayerInventorySoundController::OnRuntimeLocationContainerStateChangedEvent(
    const Model::RuntimeLocationContainerStateChangedEvent& event) {
    if (IsMove(event.ContainerEvent)) {
        Play(moveRef);
    }
}

void PlayerInventorySoundController::OnPlayerStorageItemCountChangedEvent(
    const State::PlayerStorageItemCountChangedEvent& /*event*/) {
    // Needs the storage notification to be open, which is when the pockets handler is silent, so
    // the two sounds do not overlap. The event is not examined: a rise and a fall in the count
    // sound the same.
    if (notificationState->ActiveNotification == Rules::NotificationType::PlayerStorage) {
        Play(takeFromStorageRef);
    }
}

void PlayerInventorySoundController::OnItemDeleted(const Analytics::ItemDeleted& /*event*/) {
    if (!IsNotificationOpen()) {
        Play(deleteItemRef);
    }
}

} // namespace Orvane::Client::Inventory
