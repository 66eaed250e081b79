#pragma once

#include "client/item_leveling/level_parameter_changes.h"
#include "platform/base/callback.h"
#include "platform/canvas/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/declarations.h"

namespace Orvane::Client::Tooltips {
class ItemInfoTooltipParametersContainerUIComponent;
}

namespace Orvane::Client::ItemLeveling {

using ParameterClick = Callback<void(const Ref<UI::ITooltipData>&, const Canvas::RectTransform&)>;

struct ItemLevelUpgradeParameterElementCurrentState {
    int Index = 0;
    ItemLevelUpgradeParameterChange Parameter;
    ParameterClick OnClick;
};

// A parameter with its value now and, when it changes, the value to come.
class ItemLevelUpgradeParameterElementUIComponent final
    : public UI::UIComponent<ItemLevelUpgradeParameterElementCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> currentValueRoot;
    Handle<Canvas::Text> currentValueText;
    Handle<SceneObject> deltaValueRoot;
    Handle<Canvas::Text> currentDeltaValueText;
    Handle<Canvas::Text> nextValueText;
    Handle<SceneObject> separator;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, icon, labelText, currentValueRoot, currentValueText, deltaValueRoot, currentDeltaValueText,
                  nextValueText, separator, button)
};

struct ItemLevelUpgradeParameterElementsContainerCurrentState {
    UI::EquatableList<ItemLevelUpgradeParameterChange> Parameters;
    ParameterClick OnClick;
};

class ItemLevelUpgradeParameterElementsContainerUIComponent final
    : public UI::ContainerUIComponent<ItemLevelUpgradeParameterElementsContainerCurrentState, UI::None,
                                      ItemLevelUpgradeParameterElementUIComponent> {
    void OnStateChanges() override;
};

// The three lists of a window that shows what an upgrade changed, each hidden while it has no row.
struct ItemLevelUpgradeChangeLists {
    SceneObject& ParameterChangesRoot;
    ItemLevelUpgradeParameterElementsContainerUIComponent& ParameterChanges;
    SceneObject& StatChangesRoot;
    ItemLevelUpgradeParameterElementsContainerUIComponent& StatChanges;
    SceneObject& ParametersRoot;
    Tooltips::ItemInfoTooltipParametersContainerUIComponent& ParametersContainer;

    // The rows take the revision given, which must be new for each computation of them.
    void Show(const ItemLevelUpgradeParametersGroupChanges& rows, std::int64_t revision,
              const Ref<Configuration::ILocalizationProvider>& localizationProvider) const;
};

} // namespace Orvane::Client::ItemLeveling
