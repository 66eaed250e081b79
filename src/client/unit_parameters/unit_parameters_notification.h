/*
 * Declares the views of the parameter window and the state each one takes, nested from the root
 * through the groups to a single parameter. Below the root, each level gets its state from the
 * level above through UpdateComponent. Only the root reads snapshots of the model and the battle
 * and holds the registries, so the inner views depend on nothing but what they are handed.
 */
#pragma once

#include "battle/declarations.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Battle {
class PlayerBattleParametersState;
class UnitItemsStates;
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct BattleConfigRegistry;
struct ItemInfoVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::UnitParameters {

struct UnitParameterInfoCurrentState {
    UnitInfoParameter UnitInfoParameter;
    // May be null: the view checks it before formatting the cap, while the icon, label and value
    // do without it.
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// One parameter: its icon, name and value, and its cap where it has one.
class UnitParameterInfoUIComponent final : public UI::UIComponent<UnitParameterInfoCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Text> valueText;
    Handle<UI::ViewToggler> limitToggler;
    Handle<Canvas::Text> limitValueText;
    // The id of the localized format string into which the parameter's LimitText is inserted.
    Core::UILocalizationId limitMaskId;

    ORVANE_FIELDS(icon, labelText, valueText, limitToggler, limitValueText, limitMaskId)
};

struct UnitParameterInfoContainerCurrentState {
    // Each element gets the view of the same index, so the order of this list is the order of the
    // views.
    UI::SharedList<UnitInfoParameter> Parameters;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Has no data of its own: on a state change it requests as many item views as there are parameters
// and updates each of them.
class UnitParameterInfoContainerUIComponent final
    : public UI::ContainerUIComponent<UnitParameterInfoContainerCurrentState, UI::None, UnitParameterInfoUIComponent> {
    void OnStateChanges() override;
};

struct UnitParametersGroupCurrentState {
    UnitInfoParametersGroup Group;
    // Not used by the group's own label; it is carried along for the parameter views inside the
    // container.
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// A group's name over its parameters.
class UnitParametersGroupUIComponent final : public UI::UIComponent<UnitParametersGroupCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> labelText;
    Handle<UnitParameterInfoContainerUIComponent> container;

    ORVANE_FIELDS(labelText, container)
};

struct UnitParametersGroupsContainerCurrentState {
    UI::SharedList<UnitInfoParametersGroup> Groups;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// Repeats the pattern of the parameter container one level up, with a whole group as the item.
class UnitParametersGroupsContainerUIComponent final
    : public UI::ContainerUIComponent<UnitParametersGroupsContainerCurrentState, UI::None,
                                      UnitParametersGroupUIComponent> {
    void OnStateChanges() override;
};

struct UnitParametersNotificationCurrentState {
    // Decides whether the window is open: it is while ActiveNotification equals PlayerInfo.
    Snapshot<Model::NotificationState> NotificationState;
    // This snapshot and the three after it may be empty; CollectGroups then puts a default value
    // in place of each.
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Battle::UnitItemsStates> UnitItemsStates;
    Snapshot<Battle::PlayerBattleParametersState> PlayerBattleParametersState;
};

struct UnitParametersNotificationInternalState {
    // The open state applied last. OnStateChanges compares the new one with it to find a
    // transition, and OnRender shows the view by it.
    bool IsActive = false;
};

// The window of the local player's parameters in a battle, in three groups. The list is taken when the window opens;
// what changes while it is open shows at the next opening.
class UnitParametersNotificationRootUIComponent final
    : public UI::RootUIComponent<UnitParametersNotificationCurrentState, UnitParametersNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    // Reached both from the back button, subscribed in OnCreate, and through the back trace target
    // interface, so both ways close the window alike.
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Builds a new list on each call from the current snapshots and changes nothing in the
    // component; it is called only on opening.
    UI::SharedList<UnitInfoParametersGroup> CollectGroups() const;

    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ItemInfoVisualRegistry> itemInfoVisualRegistry;
    // Handed on as a pointer, unlike the other registries, which go into the group sources as
    // references.
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<UnitParametersProvider> unitParametersProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<UnitParametersGroupsContainerUIComponent> parameterGroups;
    Handle<Canvas::Button> backButton;

    ORVANE_FIELDS(classConfigRegistry, classVisualRegistry, weaponRegistry, roleVisualRegistry, fractionVisualRegistry,
                  itemInfoVisualRegistry, battleConfigRegistry, unitParametersProvider, localizationProvider,
                  viewToggler, parameterGroups, backButton)
};

} // namespace Orvane::Client::UnitParameters

// The same three types are described in the source file, and they are the ones here with an
// ORVANE_FIELDS list; the two containers have neither.
ORVANE_DESCRIBED_ONCE(Orvane::Client::UnitParameters::UnitParameterInfoUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::UnitParameters::UnitParametersGroupUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::UnitParameters::UnitParametersNotificationRootUIComponent)
