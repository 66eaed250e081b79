/*
 * Shows the choice of a data centre and reports it to the store. The root keeps the choice in its
 * internal state, the container makes one element for each data centre, and a click travels back
 * through the callbacks from element to container to OnSelection. Nothing is dispatched until the
 * player accepts. Texts follow the current locale, with English when there is no localization
 * state.
 */
#include "client/match_flow/server_selection.h"

#include <array>

#include "platform/base/types/scalars.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Configuration::UILocalizedString;
using Core::DataCenter;

// The enum value is used as the index without a check, so the rows must follow the order of
// DataCenter and the caller must check the range first. The table is static, which keeps the
// returned reference valid.
const UILocalizedString& NameOf(DataCenter dataCenter) {
    static const std::array<UILocalizedString, 4> names{{
        {"Russia", "Россия", "Russland", "Russie", "Rússia", "Rusia", "ロシア", "러시아", "Rusya", "Russia", "Nga"},
        {"USA", "США", "USA", "États-Unis", "USA", "Estados Unidos", "アメリカ", "미국", "ABD", "USA", "HOA KỲ"},
        {"Europe", "Европа", "Europa", "L'Europe", "Europa", "Europa", "ヨーロッパ", "유럽", "Avrupa", "Europa",
         "Châu âu"},
        {"Asia", "Азия", "Asien", "Asie", "Ásia", "Asia", "アジア", "아시아", "Asya", "Asia", "Châu á"},
    }};
    return names[static_cast<std::size_t>(dataCenter)];
}

} // namespace

std::string DataCenterExtensions::GetDisplayName(DataCenter dataCenter, Configuration::Locale locale) {
    // Guards the table lookup in NameOf: a value outside RU to ASIA gets its enum text and does
    // not index past the four rows.
    if (dataCenter < DataCenter::RU || dataCenter > DataCenter::ASIA) {
        return EnumToString(dataCenter);
    }
    return NameOf(dataCenter).GetValue(locale);
}

void ServerSelectionElementUIComponent::OnCreate() {
    // Both the callback and the data centre are read at the moment of the click, so a view that is
    // updated with another data centre needs no new subscription.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.DataCenter); });
}

void ServerSelectionElementUIComponent::OnRender() {
    const auto locale =
        currentState.LocalizationState ? currentState.LocalizationState->CurrentLocale : Configuration::Locale::EN;
    labelText->SetText(DataCenterExtensions::GetDisplayName(currentState.DataCenter, locale));
    // The selected element cannot be clicked, so selecting the same data centre twice raises no
    // event.
    button->SetInteractable(currentState.DataCenter != currentState.SelectedDataCenter);
}

void ServerSelectionElementsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.DataCenters.Count());
    // Views and data centres are paired by index, which relies on GetOrCreateItemViews having
    // matched the number of views to the list.
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index],
                        {.DataCenter = currentState.DataCenters[index],
                         .SelectedDataCenter = currentState.SelectedDataCenter,
                         .LocalizationState = currentState.LocalizationState,
                         .OnClick = {this, [this](DataCenter dataCenter) { currentState.OnClick(dataCenter); }}});
    }
}

void ServerSelectionRootUIComponent::OnCreate() {
    acceptButton->OnClick.Subscribe(this, &ServerSelectionRootUIComponent::OnAccept);
    // Set once here; the updates in OnStateChanges write the other fields and leave this callback
    // as it is.
    servers->InitState().OnClick = {this, &ServerSelectionRootUIComponent::OnSelection};
}

void ServerSelectionRootUIComponent::OnStateChanges() {
    const auto& selection = currentState.ServerSelection;
    const bool isActive = selection && selection->IsActive;
    // The list and the preselected data centre are set only when the window opens or closes. If it
    // opens on EU and the player picks ASIA, a later change of language passes through here
    // without putting EU back.
    if (isActive != internalState.IsActive) {
        const auto edit = UpdateInternalState();
        // RU is left out of the choices, although it has a display name.
        edit->DataCenters = UI::SharedList<DataCenter>{DataCenter::USA, DataCenter::EU, DataCenter::ASIA};
        edit->SelectedDataCenter = selection ? selection->DataCenter : DataCenter::EU;
        edit->IsActive = isActive;
    }
    if (internalState.IsActive) {
        const auto edit = UpdateComponent(servers);
        edit->DataCenters = internalState.DataCenters;
        edit->SelectedDataCenter = internalState.SelectedDataCenter;
        edit->LocalizationState = currentState.LocalizationState;
    }
}

void ServerSelectionRootUIComponent::OnSelection(DataCenter dataCenter) {
    UpdateInternalState()->SelectedDataCenter = dataCenter;
    // The choice changes only internal state, with no store event behind it, so the update is
    // triggered by hand to bring the elements in line.
    HandleStateChange();
}

Configuration::Locale ServerSelectionRootUIComponent::CurrentLocale() const {
    return currentState.LocalizationState ? currentState.LocalizationState->CurrentLocale : Configuration::Locale::EN;
}

void ServerSelectionRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive) {
        headerText->SetText(headerLocalization.GetValue(CurrentLocale()));
        buttonText->SetText(buttonLocalization.GetValue(CurrentLocale()));
    }
}

void ServerSelectionRootUIComponent::OnAccept() {
    // The choice is dispatched before the window is switched off, so it is already reported when
    // the selection becomes inactive.
    store->Dispatch(Model::ServerSelectionSelectedEvent{.DataCenter = internalState.SelectedDataCenter});
    store->Dispatch(Model::ServerSelectionNotificationActivityChangedEvent{.IsActive = false});
}

} // namespace Orvane::Client::MatchFlow
