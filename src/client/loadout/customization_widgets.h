/*
 * Declares the widgets that show the looks a player can wear, each with the state struct it is
 * fed. One CustomizationVisuals is shared by Ref from the groups down to the slots, while the data
 * that changes travels beside it as snapshots. A tap leaves a widget through a callback in its
 * state, so the owner decides what it does. The notifier, tab and sex selection widgets are only
 * forward-declared, so code that uses them has to include their headers.
 */
#pragma once

#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "configuration/localization/localization_provider.h"
#include "model/items/preview_customization_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/declarations.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "state/player/customization_state.h"
#include "state/player/player_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Tabs {
class TabButtonUIComponent;
}

namespace Orvane::Client::ClassSelection {
class SexSelectionUIComponent;
}

namespace Orvane::Client::Loadout {

// What every widget of a look reads, made once by the screen that shows the looks.
struct CustomizationVisuals final : Object {
    // Widgets that hold a CustomizationVisuals dereference LocalizationProvider,
    // UnitCustomizationProvider and VisualRegistry without testing them, so these have to be set
    // before the object is handed out.
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Battle::UnitCustomizationProvider> UnitCustomizationProvider;
    Ref<Battle::UnitCustomizationVisualRegistry> VisualRegistry;
    // May be empty; the slots then leave their notifier widget as it is.
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
};

using CustomizationTypeList = UI::SharedList<Rules::CustomizationType>;
using OnCustomizationClick = Callback<void(Core::UnitCustomizationId)>;

struct GoodsPackCustomizationPreviewCurrentState {
    Core::UnitCustomizationId UnitCustomizationId;
    Ref<Rules::RarityProvider> RarityProvider;
    Ref<Battle::UnitCustomizationVisualRegistry> UnitCustomizationVisualRegistry;
};

// The result of the last lookup, kept so that rendering needs no registry. The id tells which look
// the two pointers belong to, and both are null until the first lookup.
struct GoodsPackCustomizationPreviewInternalState {
    Core::UnitCustomizationId UnitCustomizationId;
    // Not owned: the registry has to keep the entry in place for as long as this widget may render
    // it.
    const Battle::UnitCustomizationVisualEntry* UnitCustomizationVisualEntry = nullptr;
    const Rules::RarityVisualEntry* RarityVisualEntry = nullptr;
};

// The picture of a look on the colour of its rarity.
class GoodsPackCustomizationPreviewUIComponent final
    : public UI::UIComponent<GoodsPackCustomizationPreviewCurrentState, GoodsPackCustomizationPreviewInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Image> rarityBackground;

    ORVANE_FIELDS(icon, rarityBackground)
};

struct CustomizationSlotCurrentState {
    // The three flags are independent of each other: a locked look can be selected, and a worn one
    // need not be.
    bool IsSelected = false;
    bool IsEquipped = false;
    bool IsUnlocked = false;
    Core::UnitCustomizationId UnitCustomizationId;
    // Called with the id above whatever the flags say, so the receiver has to expect locked looks
    // too.
    OnCustomizationClick OnClick;
    Ref<CustomizationVisuals> Visuals;
};

// One look to try on: worn, owned or locked, and framed while it is tried on. A locked one is tried on like any other.
class CustomizationSlotUIComponent final : public UI::UIComponent<CustomizationSlotCurrentState> {
public:
    // The appearance of the slot: hidden first, then brought in by its timeline.
    void HideForShow() const;
    void PlayShow() const;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Optional. Without it HideForShow does nothing, and the slot stays visible until its timeline
    // plays.
    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<Canvas::Button> button;
    Handle<GoodsPackCustomizationPreviewUIComponent> preview;
    Handle<SceneObject> equippedMarker;
    Handle<SceneObject> lockedRoot;
    // The section the notifier is looked up in; the look's id is the element within it.
    Core::NotifierSectionId customizationElementId;
    Handle<Notifiers::NotifierUIComponent> notifierUIComponent;
    Handle<Canvas::CanvasGroup> selectionBorder;
    float defaultBorderAlpha = 0.25f;
    float selectedBorderAlpha = 1;
    // When set, PlayShow restarts it and leaves rootGroup alone, so the timeline itself has to
    // bring the alpha back from 0.
    Handle<Animation::TimelinePlayer> showTimeline;

    ORVANE_FIELDS(rootGroup, button, preview, equippedMarker, lockedRoot, customizationElementId, notifierUIComponent,
                  selectionBorder, defaultBorderAlpha, selectedBorderAlpha, showTimeline)
};

struct CustomizationSlotsContainerCurrentState {
    // Used both to list the ids and to test which of them is selected or worn, so one container
    // shows a single kind.
    Rules::CustomizationType SelectedType = Rules::CustomizationType::None;
    OnCustomizationClick OnViewClick;
    Snapshot<State::CustomizationState> CustomizationState;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationState;
    Ref<CustomizationVisuals> Visuals;
};

// Every look of one kind, owned or not, in the order of its registry, under the kind's name.
class CustomizationSlotsContainerUIComponent final
    : public UI::ContainerUIComponent<CustomizationSlotsContainerCurrentState, UI::None, CustomizationSlotUIComponent> {
public:
    // The live list, refilled on a state change, through which an owner can call HideForShow and
    // PlayShow on the slots.
    const UI::ViewList<CustomizationSlotUIComponent>& Slots() const { return views; }

private:
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> headerRoot;
    Handle<Canvas::Text> headerText;
    // One label for each kind that has a heading; a further kind needs a field here and a case in
    // OnRender.
    Core::UILocalizationId headLabelId;
    Core::UILocalizationId suitLabelId;
    Core::UILocalizationId backpackLabelId;

    ORVANE_FIELDS(headerRoot, headerText, headLabelId, suitLabelId, backpackLabelId)
};

struct CustomizationGroupsContainerCurrentState {
    // Views are matched to this list by index. If it goes from Head, Suit to Suit alone, the first
    // view turns from Head to Suit; no view moves.
    CustomizationTypeList SelectedTypes;
    OnCustomizationClick OnViewClick;
    Snapshot<State::CustomizationState> CustomizationState;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationState;
    Ref<CustomizationVisuals> Visuals;
};

// One group of slots for each kind shown.
class CustomizationGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<CustomizationGroupsContainerCurrentState, UI::None,
                                      CustomizationSlotsContainerUIComponent> {
public:
    // Together with Slots() this is the way from outside to the single slots, group by group.
    const UI::ViewList<CustomizationSlotsContainerUIComponent>& Groups() const { return views; }

private:
    void OnStateChanges() override;
};

struct CustomizationTypeTabsContainerCurrentState {
    Rules::CustomizationType SelectedType = Rules::CustomizationType::None;
    CustomizationTypeList CustomizationTypes;
    // Receives the kind of the tapped tab. The selected tab changes only when the owner feeds a
    // new SelectedType back.
    Callback<void(Rules::CustomizationType)> OnTabClick;
    Snapshot<Model::ScreenState> ScreenState;
};

// A tab for each kind, in the screen's order; the tab of no kind shows them all.
class CustomizationTypeTabsContainerUIComponent final
    : public UI::ContainerUIComponent<CustomizationTypeTabsContainerCurrentState, UI::None,
                                      Tabs::TabButtonUIComponent> {
    void OnStateChanges() override;
    const AssetReference& IconOf(Rules::CustomizationType type) const;

    // Stands for None and for a kind that has no icon of its own below.
    AssetReference defaultIcon;
    AssetReference headIcon;
    AssetReference suitIcon;
    AssetReference backpackIcon;

    ORVANE_FIELDS(defaultIcon, headIcon, suitIcon, backpackIcon)
};

struct CustomizationInfoCurrentState {
    // An id that VisualRegistry does not know switches the whole widget's toggler off. Id 0 is no
    // exception: it skips the unlock test but still needs an entry to be shown.
    Core::UnitCustomizationId UnitCustomizationId;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationState;
    Snapshot<State::CustomizationState> CustomizationState;
    Ref<CustomizationVisuals> Visuals;
};

// The name of a look tried on, with its description when owned and where to get it when not.
class CustomizationInfoUIComponent final : public UI::UIComponent<CustomizationInfoCurrentState> {
    void OnRender() override;

    Handle<UI::ViewToggler> toggler;
    Handle<SceneObject> lockRoot;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(toggler, lockRoot, nameText, descriptionText)
};

struct CustomizationDetailsCurrentState {
    Callback<void(State::Sex)> OnSexChanged;
    // Shared by the two name buttons below.
    Action OnNameChange;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::CustomizationState> CustomizationState;
    Snapshot<Model::PreviewCustomizationState> PreviewCustomizationState;
    Ref<CustomizationVisuals> Visuals;
};

// The side panel: the looks tried on, the choice of sex and the name with the way to change it.
class CustomizationDetailsUIComponent final : public UI::UIComponent<CustomizationDetailsCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Gives one of the three info widgets its id with the panel's own snapshots, so the three
    // differ in nothing but the id.
    void UpdateInfo(const Handle<CustomizationInfoUIComponent>& info, Core::UnitCustomizationId id);

    Handle<CustomizationInfoUIComponent> headInfo;
    Handle<CustomizationInfoUIComponent> suitInfo;
    Handle<CustomizationInfoUIComponent> backpackInfo;
    Handle<ClassSelection::SexSelectionUIComponent> selectionUIComponent;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Button> nameChangeButton;
    Handle<Canvas::Button> nameChangeSectionButton;

    ORVANE_FIELDS(headInfo, suitInfo, backpackInfo, selectionUIComponent, nameText, nameChangeButton,
                  nameChangeSectionButton)
};

} // namespace Orvane::Client::Loadout
