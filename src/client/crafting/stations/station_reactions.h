/*
 * Declares the components that answer to what happens at crafting stations: two play sounds, one
 * swaps the station's look and one sends analytics. They do not call each other; each takes events
 * through the methods named in ORVANE_HANDLERS and works from the objects named in ORVANE_FIELDS.
 * The container id that an event carries is what ties it to a station. A new reaction therefore
 * needs both a method and its name in the list of handlers.
 */
#pragma once

#include "battle/render/sound/sound_registries.h"
#include "client/analytics/analytics_controller_base.h"
#include "client/analytics/analytics_sinks.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/equipment_craft_events.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/crafting/equipment_upgrade_events.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/screen_state.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/config/recipe_registries.h"
#include "state/equipment/equipments_state.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Client::MatchFlow {
class GameInGroupAnalyticsProvider;
}

namespace Orvane::Client::Crafting {

class EquipmentConfigProvider;

// The hum of a station at work, a mark at each craft that is done, and another when the whole batch is.
class EquipmentCraftProgressSoundController final : public UI::BaseSoundController {
    void Init() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnCraftChanged(const State::EquipmentCraftChangedEvent& change);
    void OnCraftEndTimeChanged(const State::EquipmentCraftEndTimeChangedEvent& change);
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&);
    const State::EquipmentState* Station() const;
    bool IsCrafting() const;
    void RefreshProgress();
    void StartIdle();
    void StopIdle();

    Need<Battle::EquipmentSoundRegistry> equipmentSoundRegistry;
    Need<Model::IInteractableObjectIdProvider> idProvider;
    Need<EquipmentConfigProvider> equipmentConfigProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::EquipmentsState> equipmentsState;
    // Listed in ORVANE_FIELDS with the dependencies, so the 1 is a default; the fields after it
    // are working state and stay out of that list.
    float updateProgressTimer = 1;
    Audio::EventInstance craftIdleInstance;
    bool shouldStartCraft = false;
    float nextTime = 0;
    State::EquipmentCraftProgress craftProgress;
    // A plain pointer that starts as null and does not own the entry, which has to outlive its use
    // here.
    const Battle::EquipmentSoundEntry* soundConfig = nullptr;

    ORVANE_FIELDS(equipmentSoundRegistry, idProvider, equipmentConfigProvider, timeProvider, equipmentsState,
                  updateProgressTimer)
    ORVANE_HANDLERS(OnCraftChanged, OnCraftEndTimeChanged, OnEquipmentsChanged)
};

// The sounds of what is done at the stations' screens: opening, repairing, upgrading, crafting, collecting, hurrying
// and using.
class EquipmentUISoundController final : public UI::BaseSoundController {
    void OnScreenChanged(const Model::ActiveScreenChangedEvent& change);
    void OnRepaired(const State::EquipmentRepairedEvent& event) {
        PlayFor(event.ContainerId, &Entry::RepairEquipmentRef);
    }
    void OnTierChanged(const State::EquipmentTierChangedEvent& event) {
        PlayFor(event.ContainerId, &Entry::UpgradeEquipmentRef);
    }
    // An upgrade has two sounds from two events: this one when it starts, and UpgradeEquipmentRef
    // once the tier has changed.
    void OnUpgradeStarted(const Model::StartEquipmentUpgrade& event) {
        PlayFor(event.ContainerId, &Entry::UpgradeEquipmentProcessRef);
    }
    void OnCooldownChanged(const State::EquipmentCooldownChangedEvent& event) {
        PlayFor(event.ContainerId, &Entry::EquipmentUseRef);
    }
    void OnCraftChanged(const State::EquipmentCraftChangedEvent& event) {
        PlayFor(event.ContainerId, &Entry::StartCraftRef);
    }
    void OnCrafted(const Model::EquipmentItemCraftedEvent& event) {
        PlayFor(event.ContainerId, &Entry::CollectResultRef);
    }
    // A change of the end time counts as hurrying; the progress sounds above listen to the same
    // event.
    void OnSpedUp(const State::EquipmentCraftEndTimeChangedEvent& event) {
        PlayFor(event.ContainerId, &Entry::SpeedUpRef);
    }

    using Entry = Battle::EquipmentSoundEntry;
    // The container id picks the station and the pointer to member picks which reference of its
    // sound entry to play, so the short handlers above differ in the member they pass and need no
    // lookup of their own.
    void PlayFor(int containerId, Audio::EventReference Entry::* sound);

    Need<Battle::EquipmentSoundRegistry> equipmentSoundRegistry;
    Need<State::EquipmentsState> equipmentsState;
    Need<Model::InteractableObjectSelectionState> selectionState;

    ORVANE_FIELDS(equipmentSoundRegistry, equipmentsState, selectionState)
    ORVANE_HANDLERS(OnScreenChanged, OnRepaired, OnTierChanged, OnUpgradeStarted, OnCooldownChanged, OnCraftChanged,
                    OnCrafted, OnSpedUp)
};

// A station looks idle, or at work while a craft runs.
class EquipmentCraftVisualController final : public ObjectComponent {
    // Reads the state on enabling, so a station that comes into view halfway through a craft shows
    // the work at once instead of waiting for the next change.
    void OnEnabled() override { Show(IsCrafting()); }
    // Falls back to the idle look even while a craft runs; OnEnabled restores the right one.
    void OnDisabled() override { Show(false); }
    // The change itself is not looked at, so a change at another station also leads to a fresh
    // IsCrafting and a Show with its answer.
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) { Show(IsCrafting()); }
    bool IsCrafting() const;
    void Show(bool isCrafting);

    Need<Core::ITimeProvider> timeProvider;
    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Handle<SceneObject> idleVisual;
    Handle<SceneObject> craftingVisual;

    ORVANE_FIELDS(timeProvider, equipmentStateProvider, idleVisual, craftingVisual)
    ORVANE_HANDLERS(OnEquipmentsChanged)
};

// Reports repairs, upgrades and the speed-ups paid for.
class EquipmentAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnUpgraded(const Model::EquipmentUpgraded& upgraded);
    void OnRepaired(const State::EquipmentRepairedEvent& repaired);
    // Takes the analytics event of a speed-up, not the change of the end time that the sound
    // controllers listen to.
    void OnSpedUp(const Analytics::EquipmentCraftSpeedUpEvent& speedUp);
    int StationItemId(int containerId) const;

    static constexpr const char* CurrencyNameHard = "HARD";
    static constexpr const char* CurrencyNameResources = "RESOURCES";

    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    Need<State::EquipmentsState> equipmentsState;

    ORVANE_FIELDS(recipeRegistry, gameInGroupAnalyticsProvider, equipmentsState)
    ORVANE_HANDLERS(OnUpgraded, OnRepaired, OnSpedUp)
};

} // namespace Orvane::Client::Crafting
