/*
 * Declares the window that asks how much of a stack to donate, together with the state it reads
 * and the state it keeps. The store's snapshots supply the class, its progress, the earlier picks
 * and the stack in question. The internal state holds the figures worked out from them when the
 * window opens, so a slider move needs just a multiplication and a redraw.
 */
#pragma once

#include "client/class_rank/class_rank_screen_registries.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
class IClassRankUpgradeService;
struct ClassUpgradesState;
} // namespace Orvane::Model

namespace Orvane::State {
struct PlayerState;
}

namespace Orvane::UI {
class SliderUIComponent;
}

namespace Orvane::Client::ItemWidgets {
class ItemPreviewUIComponent;
}

namespace Orvane::Client::ClassRank {

class ClassRankUpgradeProgressUIComponent;

struct ClassRankUpgradeSelectionNotificationCurrentState {
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<Model::ClassRankUpgradeState> ClassRankUpgradeState;
    Snapshot<Model::ClassRankUpgradeSelectionNotificationState> SelectionNotificationState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerState> PlayerState;
};

// Filled by Initialise on opening. After that the slider changes SelectedAmount, and the other
// figures stay as they were until the next opening.
struct ClassRankUpgradeSelectionNotificationInternalState {
    bool IsActive = false;
    // Keeps the count of the whole stack; the chosen part is put into copies.
    State::Item SelectedItem;
    int SelectedAmount = 0;
    // Upper end of the slider, limited by both the stack and the experience still needed.
    int MaxSelectedItemsCount = 0;
    Core::UILocalizationId NameStringId;
    ClassRankUpgradeDelta CurrentDelta; // of the picks made before
    // Worth of one item at ClassRank, multiplied by SelectedAmount for the progress bar.
    int SingleItemExperience = 0;
    Core::ClassId ClassId;
    int ClassLevel = 0;
    int ClassRank = 0;
    int ClassRankExperience = 0;
};

// How much of a stack to give to the class: at most what the next rank still needs, and as much at first.
class ClassRankUpgradeSelectionNotificationRootUIComponent final
    : public UI::RootUIComponent<ClassRankUpgradeSelectionNotificationCurrentState,
                                 ClassRankUpgradeSelectionNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    // Picks the chosen amount through the service and then closes the window.
    void OnApply();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Needs IsActive to have just turned true, and must run before the first UpdateView of an
    // opening.
    void Initialise();
    void UpdateView();
    void OnSliderChange(int value);

    Need<Model::IClassRankUpgradeService> service;
    Need<ClassRankScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ClassRankUpgradeProgressUIComponent> progressComponent;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> countText;
    Handle<ItemWidgets::ItemPreviewUIComponent> itemPreview;
    Handle<UI::SliderUIComponent> slider;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> applyButton;

    ORVANE_FIELDS(service, registries, viewToggler, progressComponent, nameText, countText, itemPreview, slider,
                  closeButton, backgroundButton, applyButton)
    ORVANE_METHODS(Back, OnApply)
};

} // namespace Orvane::Client::ClassRank
