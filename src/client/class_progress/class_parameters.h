/*
 * Declares the item for one class parameter and the container that picks which parameters get one.
 * The container's state holds all the sources needed for the calculation, while an item receives
 * just a finished UnitInfoParameter and a callback. The container hands its items its own
 * OnParameterClick, which passes the tap on to the callback in its state.
 */
#pragma once

#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/core/item_registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ClassProgress {

using UnitParameters::UnitInfoParameter;
using ParameterClick = Callback<void(const UnitInfoParameter&, Canvas::RectTransform&)>;

struct ClassParameterCurrentState {
    UnitInfoParameter UnitInfoParameter;
    // Receives the tapped button's rectangle along with the parameter, so the receiver knows where
    // on the screen the tap belongs. It may be left unset.
    ParameterClick OnClick;
};

// One parameter of a class: its icon and value; a tap opens what it means.
class ClassParameterUIComponent final : public UI::UIComponent<ClassParameterCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> text;
    Handle<Canvas::Button> button;
    // The parameter's name under its value, where the layout has room for it.
    Handle<Canvas::Text> label;

    ORVANE_FIELDS(icon, text, button, label)
};

struct ClassParametersContainerCurrentState {
    Core::ClassId ClassId;
    ParameterClick OnParameterClick;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    // Needed because the weapons held decide which talent bonuses to the upper limits are
    // collected.
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::BattleConfigRegistry> BattleConfigRegistry;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Rules::ClassTalentConfigRegistry> ClassTalentConfigRegistry;
    Ref<Rules::WeaponRegistry> WeaponRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemModifierElementalRegistry> ItemModifierElementalRegistry;
    Ref<UnitParameters::UnitParametersProvider> UnitParametersProvider;
    Ref<Rules::StatRegistry> StatRegistry;
    Ref<Rules::UnitParameterRegistry> UnitParameterRegistry;
};

// Every parameter in which a class, at the player's rank and stats with it, differs from the game's baseline.
class ClassParametersContainerUIComponent final
    : public UI::ContainerUIComponent<ClassParametersContainerCurrentState, UI::None, ClassParameterUIComponent> {
    void OnStateChanges() override;
    // Runs only while baselineParameters is empty, and fills it.
    void InitInternalState();
    // Must run before FillChangedParameters, which goes through the totals written here.
    void FillClassParameters();
    void FillChangedParameters();
    void OnParameterClick(const UnitInfoParameter& parameter, Canvas::RectTransform& rect);

    // Caches that no render reads.
    OrderedMap<Rules::UnitParameterType, float> classParameters;
    // Empty until the first state change; having a value is also the sign that initialization is
    // done.
    std::optional<OrderedMap<Rules::UnitParameterType, float>> baselineParameters;
    // The element at an index feeds the item view at the same index.
    std::vector<UnitInfoParameter> changedParameters;
};

} // namespace Orvane::Client::ClassProgress
