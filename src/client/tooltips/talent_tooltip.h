/*
 * Declares the talent kind of the info tooltip, which turns the tooltip's snapshot into a typed
 * reference and a flag. The registries and the localization provider held here are passed on to
 * the talent widget together with the ids from the data.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Battle {
// Named here only as the argument of Need, so a declaration is enough for this header.
struct ClassTalentVisualRegistry;
}

namespace Orvane::Client::ClassProgress {
class ClassTalentInfoUIComponent;
}

namespace Orvane::Client::Tooltips {

struct TalentTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
    Snapshot<State::PlayerClassState> PlayerClassState;
};

struct TalentTooltipInternalState {
    // Empty while the tooltip holds nothing or data of another class. IsActive is set from it in
    // the same edit, so the two agree.
    Ref<UI::TalentTooltipData> TooltipData;
    bool IsActive = false;
};

// A class's talent, as the talent widget of the class screens explains it.
class TalentTooltipRootUIComponent final
    : public UI::RootUIComponent<TalentTooltipCurrentState, TalentTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassTalentVisualRegistry> classTalentVisualRegistry;
    Need<Rules::ClassTalentConfigRegistry> classTalentConfigRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    // Switched on or off by IsActive at each render, with everything the tooltip shows below it.
    Handle<SceneObject> root;
    Handle<ClassProgress::ClassTalentInfoUIComponent> talentInfo;

    ORVANE_FIELDS(classConfigRegistry, classTalentVisualRegistry, classTalentConfigRegistry, itemCategoryVisualRegistry,
                  localizationProvider, root, talentInfo)
};

} // namespace Orvane::Client::Tooltips
