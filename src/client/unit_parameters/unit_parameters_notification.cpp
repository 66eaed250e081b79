/*
 * Fills the window of the player's parameters by passing data down a chain of views. When the
 * notification turns active, the root collects the groups and gives them to a container, which
 * updates one view per group. Each group view passes its parameters to a second container with one
 * view per parameter. The localization provider travels down beside the data, because the last
 * view needs it to format a cap. Opening and closing both follow the notification state, so going
 * back only dispatches an event.
 */
#include "client/unit_parameters/unit_parameters_notification.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/unit_parameters/unit_parameter_groups.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::UnitParameters {

using Rules::NotificationType;

void UnitParameterInfoUIComponent::OnRender() {
    const UnitInfoParameter& parameter = currentState.UnitInfoParameter;
    icon->SetReference(parameter.Icon);
    labelText->SetText(parameter.Label);
    valueText->SetText(parameter.ValueText);
    limitToggler->SetVisible(parameter.Limit.IsLimited);
    // The cap's text is written only for a limited parameter and needs the provider, since the
    // mask that LimitText is put into is a localized string.
    if (parameter.Limit.IsLimited && currentState.LocalizationProvider) {
        limitValueText->SetText(
            FormatText(currentState.LocalizationProvider->GetLocalizedString(limitMaskId), parameter.LimitText));
    }
}

void UnitParameterInfoContainerUIComponent::OnStateChanges() {
    const std::span<const UnitInfoParameter> parameters = currentState.Parameters.Elements();
    // The views are requested for the whole count before the loop indexes them: three parameters
    // use views 0 to 2, and an empty list updates none.
    GetOrCreateItemViews(CountOf(parameters));
    for (int index = 0; index < CountOf(parameters); ++index) {
        UpdateComponent(views[index], {.UnitInfoParameter = parameters[static_cast<std::size_t>(index)],
                                       .LocalizationProvider = currentState.LocalizationProvider});
    }
}

void UnitParametersGroupUIComponent::OnStateChanges() {
    // The container gets its data here and the label is set in OnRender, so a new group has to
    // pass through both.
    UpdateComponent(container, {.Parameters = currentState.Group.Parameters,
                                .LocalizationProvider = currentState.LocalizationProvider});
}

void UnitParametersGroupUIComponent::OnRender() {
    labelText->SetText(currentState.Group.Label);
}

void UnitParametersGroupsContainerUIComponent::OnStateChanges() {
    const std::span<const UnitInfoParametersGroup> groups = currentState.Groups.Elements();
    GetOrCreateItemViews(CountOf(groups));
    for (int index = 0; index < CountOf(groups); ++index) {
        UpdateComponent(views[index], {.Group = groups[static_cast<std::size_t>(index)],
                                       .LocalizationProvider = currentState.LocalizationProvider});
    }
}

void UnitParametersNotificationRootUIComponent::OnCreate() {
    backButton->OnClick.Subscribe(this, &UnitParametersNotificationRootUIComponent::Back);
    // IsActive starts out false, and OnStateChanges returns early while the window stays closed,
    // so the view is hidden here without waiting for a change.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void UnitParametersNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.NotificationState->ActiveNotification == NotificationType::PlayerInfo;
    // A change in any of the snapshots may lead here, but only a switch between open and closed
    // goes further. With the window already open, a new unit state finds true equal to true and
    // the groups are not collected again.
    if (isActive == internalState.IsActive) {
        return;
    }
    if (isActive) {
        // On closing, the groups keep their last content; the next opening replaces it.
        UpdateComponent(parameterGroups, {.Groups = CollectGroups(), .LocalizationProvider = localizationProvider});
    }
    UpdateInternalState()->IsActive = isActive;
    // The same flag sets and withdraws the window as a back target, so both transitions have to
    // reach this line.
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
}

void UnitParametersNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// A unit or items state that the battle has not copied yet stands empty.
UI::SharedList<UnitInfoParametersGroup> UnitParametersNotificationRootUIComponent::CollectGroups() const {
    // Without a player state the default id is looked up below.
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    const Battle::UnitState unit =
        currentState.UnitStates ? currentState.UnitStates->GetOrDefault(playerId) : Battle::UnitState();
    const Battle::UnitItemsState items =
        currentState.UnitItemsStates ? currentState.UnitItemsStates->GetOrDefault(playerId) : Battle::UnitItemsState();
    // These parameters belong to the local player already, so unlike the unit and its items they
    // need no lookup by id.
    const Battle::UnitBattleParametersState parameters = currentState.PlayerBattleParametersState
                                                             ? currentState.PlayerBattleParametersState->Parameters()
                                                             : Battle::UnitBattleParametersState();
    // The sources hold references and a pointer to what the root's own fields refer to, and the
    // struct lives only for this call.
    const UnitParametersInfoUtils::ParameterGroupSources sources{.ItemInfoVisuals = *itemInfoVisualRegistry,
                                                                 .Provider = *unitParametersProvider,
                                                                 .FractionVisuals = *fractionVisualRegistry,
                                                                 .Classes = *classConfigRegistry,
                                                                 .RoleVisuals = *roleVisualRegistry,
                                                                 .Weapons = *weaponRegistry,
                                                                 .BattleConfig = battleConfigRegistry.Get(),
                                                                 .Texts = *localizationProvider};
    return UI::SharedList<UnitInfoParametersGroup>(
        UnitParametersInfoUtils::CollectParameters(unit, parameters, items.WeaponPreset, sources));
}

void UnitParametersNotificationRootUIComponent::Back() {
    // The view is not touched here: it hides once the notification state arrives with something
    // other than PlayerInfo, and OnStateChanges then clears IsActive.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::UnitParameters

ORVANE_DESCRIBE_HERE(Orvane::Client::UnitParameters::UnitParameterInfoUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::UnitParameters::UnitParametersGroupUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::UnitParameters::UnitParametersNotificationRootUIComponent)
