/*
 * Declares the root component of the skill tooltip and the two states it works on. The store
 * snapshots come in as the current state; from the tooltip snapshot the component derives an
 * internal state with the tooltip data and the registry entries of its skill, and rendering works
 * from that derived state. The registries turn ids into entries, and the handles lead to the scene
 * objects and child components that are filled from them.
 */
#pragma once

#include <string>

#include "battle/declarations.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/declarations.h"
#include "rules/battle/skill_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemWidgets {
class ItemCategoryUIComponent;
}

namespace Orvane::Client::Skills {
class SkillUIComponent;
}

namespace Orvane::Client::Tooltips {

class DamageTypeUIComponent;
class ItemInfoTooltipParametersContainerUIComponent;

struct SkillTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

// Updated on state changes. While IsActive is false TooltipData is null, but the other members can
// still hold the previous skill's values, so check IsActive before reading the entries.
struct SkillTooltipInternalState {
    Ref<UI::SkillTooltipData> TooltipData;
    // Survives the closing of the tooltip, so opening the same skill again leaves Parameters and
    // its revision alone.
    Core::SkillId LastSkill;
    // This pointer and SkillEntry are borrowed from the registries and must not be deleted here;
    // both are null until a first skill has been shown.
    const Battle::SkillVisualEntry* SkillVisualEntry = nullptr;
    const Rules::SkillEntry* SkillEntry = nullptr;
    UI::EquatableList<ItemInfoParameter> Parameters;
    bool IsActive = false;
};

// A skill: its picture in the colours of its class's fraction, its name and description, the weapon it needs, its
// kind of damage and its cooldown. Its list of parameters stays empty.
class SkillTooltipRootUIComponent final
    : public UI::RootUIComponent<SkillTooltipCurrentState, SkillTooltipInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::SkillRegistry> skillRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<Rules::DamageTypeVisualRegistry> damageTypeVisualRegistry;

    Handle<SceneObject> root;
    Handle<Skills::SkillUIComponent> skillComponent;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<ItemWidgets::ItemCategoryUIComponent> itemCategory;
    Handle<ItemInfoTooltipParametersContainerUIComponent> parametersUIComponent;
    Handle<UI::ViewToggler> cooldownToggler;
    Handle<Canvas::Text> skillCooldown;
    // Pattern passed to FormatNumber when the cooldown text is written.
    std::string cooldownMask = "N0";
    Handle<DamageTypeUIComponent> damageTypeUIComponent;

    ORVANE_FIELDS(localizationProvider, fractionVisualRegistry, skillRegistry, skillVisualRegistry, classConfigRegistry,
                  itemCategoryVisualRegistry, damageTypeVisualRegistry, root, skillComponent, nameText, descriptionText,
                  itemCategory, parametersUIComponent, cooldownToggler, skillCooldown, cooldownMask,
                  damageTypeUIComponent)
};

} // namespace Orvane::Client::Tooltips
