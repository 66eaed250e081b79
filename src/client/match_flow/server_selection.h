/*
 * Declares the data centre selection as three nested components: a root window, a container and
 * one element for each data centre. Data passes downwards through their current states, the list,
 * the selected value and the localization, and clicks come back up through the OnClick callbacks.
 * The root alone talks to the store.
 */
#pragma once

#include <string>

#include "configuration/localization/localization_state.h"
#include "configuration/localization/localized_strings.h"
#include "model/match/server_selection_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::MatchFlow {

namespace DataCenterExtensions {

// The name of the data centre in the language, or the name of the number for one that is no data centre.
std::string GetDisplayName(Core::DataCenter dataCenter, Configuration::Locale locale);

} // namespace DataCenterExtensions

// DataCenter is the one this element stands for and SelectedDataCenter the one chosen in the whole
// list. The element compares the two to decide whether it can be clicked.
struct ServerSelectionElementCurrentState {
    Core::DataCenter DataCenter = Core::DataCenter::EU;
    Core::DataCenter SelectedDataCenter = Core::DataCenter::EU;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Callback<void(Core::DataCenter)> OnClick;
};

// One data centre to choose; the chosen one stays pressed in.
class ServerSelectionElementUIComponent final : public UI::UIComponent<ServerSelectionElementCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Text> labelText;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(labelText, button)
};

// The callback receives the data centre that was clicked. The root sets it once at creation, while
// the other fields are rewritten on updates.
struct ServerSelectionElementsCurrentState {
    Core::DataCenter SelectedDataCenter = Core::DataCenter::EU;
    UI::SharedList<Core::DataCenter> DataCenters;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Callback<void(Core::DataCenter)> OnClick;
};

// Holds no choice of its own: it hands the selected value to the elements and passes their clicks
// on.
class ServerSelectionElementsContainerUIComponent final
    : public UI::ContainerUIComponent<ServerSelectionElementsCurrentState, UI::None,
                                      ServerSelectionElementUIComponent> {
    void OnStateChanges() override;
};

struct ServerSelectionCurrentState {
    Snapshot<Model::ServerSelectionState> ServerSelection;
    Snapshot<Configuration::LocalizationState> LocalizationState;
};

// SelectedDataCenter is the choice that is still open; it reaches the store only through OnAccept.
// IsActive remembers the last seen activity, so that opening and closing can be told from other
// state changes.
struct ServerSelectionInternalState {
    bool IsActive = false;
    Core::DataCenter SelectedDataCenter = Core::DataCenter::EU;
    UI::SharedList<Core::DataCenter> DataCenters;
};

// Lets a player outside Russia choose the data centre at the first start.
class ServerSelectionRootUIComponent final
    : public UI::RootUIComponent<ServerSelectionCurrentState, ServerSelectionInternalState> {
public:
    // Changes the pending choice only; the window stays open.
    void OnSelection(Core::DataCenter dataCenter);
    void OnAccept();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // English when there is no localization state.
    Configuration::Locale CurrentLocale() const;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ServerSelectionElementsContainerUIComponent> servers;
    Handle<Canvas::Button> acceptButton;
    Handle<Canvas::Text> headerText;
    // This text and buttonLocalization hold their translations in the component itself, so they
    // need no localization provider and are picked by locale at each render of the open window.
    Configuration::UILocalizedString headerLocalization;
    Handle<Canvas::Text> buttonText;
    Configuration::UILocalizedString buttonLocalization;

    ORVANE_FIELDS(viewToggler, servers, acceptButton, headerText, headerLocalization, buttonText, buttonLocalization)
    ORVANE_METHODS(OnAccept)
};

} // namespace Orvane::Client::MatchFlow
