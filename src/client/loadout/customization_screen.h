#pragma once

#include <vector>

#include "battle/render/units/preload/assets_preloader.h"
#include "client/loadout/customization_widgets.h"
#include "model/screens/back_trace_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Battle {
class PreviewUIComponent;
}

namespace Orvane::UI {
class PresetPreviewProvider;
}

namespace Orvane::Client::Loadout {

struct CustomizationCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationState;
    Snapshot<State::CustomizationState> CustomizationState;
};

struct CustomizationInternalState {
    bool IsActive = false;
    Rules::CustomizationType SelectedType = Rules::CustomizationType::None;
    bool IsAnimated = false;
};

// The looks tried on the character preview before they are worn. Nothing is stored while the player browses: leaving
// stores each kind that changed to an owned look or to none. The sex changes at once, and the name from here.
class CustomizationRootUIComponent final
    : public UI::RootUIComponent<CustomizationCurrentState, CustomizationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

    void OnTabClick(Rules::CustomizationType type);
    void SelectItem(Core::UnitCustomizationId id);
    void OnSexChange(State::Sex sex);
    void OnNameChange();

private:
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;

    void AskChangeCustomization();
    // The parts of every head and suit start loading as the screen opens, the player's sex first and then the other
    // one that the screen lets it change to: one tapped then reaches the figure at once instead of after its load.
    void PreloadLooks() const;
    void Animate();
    Routine ShowSlotAsync(Handle<CustomizationSlotUIComponent> slot, float slotDelay);

    Need<UI::IScreenInput> screenInput;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<UI::PresetPreviewProvider> previewProvider;
    Need<Battle::UnitCustomizationProvider> unitCustomizationProvider;
    Need<Battle::UnitCustomizationVisualRegistry> unitCustomizationVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Battle::AssetsPreloader> preloader;

    Handle<UI::ViewToggler> viewToggler;
    Handle<CustomizationTypeTabsContainerUIComponent> tabsContainer;
    Handle<CustomizationGroupsContainerUIComponent> groupsContainer;
    Handle<CustomizationDetailsUIComponent> details;
    std::vector<Rules::CustomizationType> tabsOrder;
    Handle<Battle::PreviewUIComponent> previewComponent;
    Handle<Animation::TimelinePlayer> showTimeline;
    float delay = 0.1f;

    Ref<CustomizationVisuals> visuals;
    CustomizationTypeList defaultTypes;
    CustomizationTypeList tabs;
    std::vector<Routine> showRoutines;

    ORVANE_FIELDS(screenInput, rarityProvider, activeNotifiersProvider, previewProvider, unitCustomizationProvider,
                  unitCustomizationVisualRegistry, localizationProvider, preloader, viewToggler, tabsContainer,
                  groupsContainer, details, tabsOrder, previewComponent, showTimeline, delay)
    ORVANE_METHODS(Back)
};

// What the tooltip of a look shows.
struct CustomizationTooltipData final : UI::ITooltipData {
    explicit CustomizationTooltipData(Core::UnitCustomizationId id) : UnitCustomizationId(id) {}

    Core::UnitCustomizationId UnitCustomizationId;
};

struct CustomizationInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
};

struct CustomizationInfoTooltipInternalState {
    Ref<CustomizationTooltipData> TooltipData;
    bool IsActive = false;
};

// The picture, name and description of a look, while the info tooltip is pointed at one.
class CustomizationInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<CustomizationInfoTooltipCurrentState, CustomizationInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::UnitCustomizationVisualRegistry> unitCustomizationVisualRegistry;

    Handle<SceneObject> root;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(localizationProvider, unitCustomizationVisualRegistry, root, icon, nameText, descriptionText)
};

} // namespace Orvane::Client::Loadout
