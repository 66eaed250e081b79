#pragma once

#include "core/store/state.h"
#include "model/declarations.h"
#include "platform/audio/event_reference.h"
#include "ui/declarations.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::State {
struct EquipmentContainerStateChangedEvent;
struct LocationContainerStateChangedEvent;
struct PlayerPocketsStateChangedEvent;
struct PlayerPresetStateChangedEvent;
struct PlayerStorageItemCountChangedEvent;
} // namespace Orvane::State

namespace Orvane::Model {
struct RuntimeLocationContainerStateChangedEvent;
} // namespace Orvane::Model

namespace Orvane::Client::Analytics {
struct ItemDeleted;
} // namespace Orvane::Client::Analytics

namespace Orvane::Client::Inventory {

// The sounds of putting items on and taking them off, of moving them, of taking them out of the storage and of
// deleting them. Each change of a container sounds once, whatever the operation that made it; over a window only
// the loot containers and the storage still sound.
class PlayerInventorySoundController final : public UI::BaseSoundController {
    void OnPlayerPresetStateChangedEvent(const State::PlayerPresetStateChangedEvent& event);
    void OnPlayerPocketsStateChangedEvent(const State::PlayerPocketsStateChangedEvent& event);
    void OnEquipmentContainerStateChangedEvent(const State::EquipmentContainerStateChangedEvent& event);
    void OnLocationContainerStateChangedEvent(const State::LocationContainerStateChangedEvent& event);
    void OnRuntimeLocationContainerStateChangedEvent(const Model::RuntimeLocationContainerStateChangedEvent& event);
    void OnPlayerStorageItemCountChangedEvent(const State::PlayerStorageItemCountChangedEvent& event);
    void OnItemDeleted(const Analytics::ItemDeleted& event);

    bool IsNotificationOpen() const;

    Need<UI::UIScreensLoaded> loaded;
    Need<Model::NotificationState> notificationState;
    Need<Model::ScreenState> screenState;
    Audio::EventReference equipWeaponRef;
    Audio::EventReference equipArmorRef;
    Audio::EventReference unEquipWeaponRef;
    Audio::EventReference unEquipArmorRef;
    Audio::EventReference moveRef;
    Audio::EventReference takeFromStorageRef;
    Audio::EventReference deleteItemRef;

    ORVANE_FIELDS(loaded, notificationState, screenState, equipWeaponRef, equipArmorRef, unEquipWeaponRef,
                  unEquipArmorRef, moveRef, takeFromStorageRef, deleteItemRef)
    ORVANE_HANDLERS(OnPlayerPresetStateChangedEvent, OnPlayerPocketsStateChangedEvent,
                    OnEquipmentContainerStateChangedEvent, OnLocationContainerStateChangedEvent,
                    OnRuntimeLocationContainerStateChangedEvent, OnPlayerStorageItemCountChangedEvent, OnItemDeleted)
};

} // namespace Orvane::Client::Inventory
