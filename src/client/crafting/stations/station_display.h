/*
 * Declares the plate over a station as a root component with two children, one for the craft and
 * one for the lock. Each child has a state struct that the root fills in, so the children look up
 * no station themselves. The root reads the station through its injected providers and registries.
 * The handles listed in ORVANE_FIELDS point to scene objects and widgets.
 */
#pragma once

#include "client/item_widgets/item_preview_state.h"
#include "configuration/declarations.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/ids.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/items/interactable_object_id_provider.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipment_craft.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/progress/cooldown_ui_component.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Crafting {

// Filled in by EquipmentRootUIComponent: the registry, Preview and TimeProvider once,
// CraftProgress and PlayerState again at each state change. Until the registry and TimeProvider
// are set, the indicator does not update its timer or preview.
struct EquipmentCraftIndicatorCurrentState {
    State::EquipmentCraftProgress CraftProgress;
    Ref<Rules::RecipeRegistry> RecipeRegistry;
    // Serves as a template: the indicator copies it and sets Item from the recipe.
    ItemWidgets::ItemPreviewCurrentState Preview;
    Handle<Core::ITimeProvider> TimeProvider;
    Snapshot<State::PlayerState> PlayerState;
};

// What a station is crafting: the result, the progress of the craft under way, and the items ready out of those
// still to collect.
class EquipmentCraftIndicatorUIComponent final : public UI::UIComponent<EquipmentCraftIndicatorCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;
    // Items made by one craft, by which OnRender multiplies the craft counts.
    std::uint32_t ResultCount() const;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::ProgressTimerUIComponent> timerUIComponent;
    Handle<SceneObject> progressRoot;
    // {0} takes the items ready to collect and {1} all items not yet collected, including those
    // still to be made.
    std::string progressMask = "{0}/{1}";
    Handle<Canvas::Text> progressText;
    Handle<SceneObject> completeRoot;
    Handle<Canvas::Image> progressFill;
    Color progressColor{1, 0.78f, 0.35f, 1};
    Color completeColor{0.45f, 0.85f, 0.4f, 1};
    // Tinted with progressColor until the whole order ends, then with completeColor. Empty entries
    // are skipped.
    std::vector<Handle<Canvas::Graphic>> coloredElements;

    ORVANE_FIELDS(viewToggler, itemPreview, timerUIComponent, progressRoot, progressMask, progressText, completeRoot,
                  progressFill, progressColor, completeColor, coloredElements)
};

struct EquipmentLockedTimeCurrentState {
    // End of the cooldown; a moment that is not in the future means unlocked.
    DateTime UnlockTime;
    Handle<Core::ITimeProvider> TimeProvider;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// How long the station stays locked after its effect was used.
class EquipmentLockedTimeUIComponent final : public UI::UIComponent<EquipmentLockedTimeCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;
    // Computed from the clock at each call rather than stored, so OnStateChanges and OnRender each
    // ask anew.
    bool IsLocked() const;

    Handle<SceneObject> timeRoot;
    Handle<UI::TimerUIComponent> timerComponent;

    ORVANE_FIELDS(timeRoot, timerComponent)
};

// The station's own data is read through equipmentStateProvider, not through EquipmentsState here.
// That snapshot and LocalizationState are part of the state so that a change in them wakes the
// component.
struct EquipmentRootCurrentState {
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
};

struct EquipmentRootInternalState {
    // Points to an entry obtained from the registry and is not owned here. It is null before
    // OnDefined, and after it if the registry does not know the station.
    const Rules::EquipmentItemEntry* Config = nullptr;
};

// The plate over a station in its location. It wakes when its states change and when the next craft or the lock ends,
// never to poll.
class EquipmentRootUIComponent final
    : public UI::RootUIComponent<EquipmentRootCurrentState, EquipmentRootInternalState> {
    void OnDefined() override;
    void OnStateChanges() override;
    // Call it with the same `now` that `progress` was calculated from, since the delays are
    // measured from it.
    void ScheduleNextRefresh(const State::EquipmentCraftProgress& progress, DateTime now);

    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Need<Model::IInteractableObjectIdProvider> interactableObjectIdProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<EquipmentLockedTimeUIComponent> equipmentLockedTimeUIComponent;
    Handle<EquipmentCraftIndicatorUIComponent> craftIndicator;
    // Optional. Shown only when the station is repaired and also has a notifier.
    Handle<SceneObject> upgradeIndicatorVFX;
    // Names the notifier section to search, not the station; the station's id comes from
    // interactableObjectIdProvider.
    Core::NotifierSectionId equipmentId;

    ORVANE_FIELDS(equipmentStateProvider, interactableObjectIdProvider, timeProvider, equipmentItemRegistry,
                  recipeRegistry, itemPreviewRegistries, localizationProvider, equipmentLockedTimeUIComponent,
                  craftIndicator, upgradeIndicatorVFX, equipmentId)
};

} // namespace Orvane::Client::Crafting
