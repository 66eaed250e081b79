#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/tooltips/tooltip_data.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/declarations.h"

namespace Orvane::UI {
class ContentIconsContainerUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::Tooltips {

// One share of a parameter's value: its label, its value with an optional cap, and the shares it is made of in turn.
struct UnitParameterValueTooltipSource {
    Core::UILocalizationId LabelId;
    std::string Label;
    float Value = 0;
    Rules::UnitParameterLimit Limit;
    std::string LimitText;
    // None for a source that is not broken down further.
    std::optional<std::vector<UnitParameterValueTooltipSource>> DetailedSources;

    bool operator==(const UnitParameterValueTooltipSource&) const = default;
};

using ValueTooltipSources = UI::SharedList<UnitParameterValueTooltipSource>;

// A unit parameter as its row showed it, with the sources of its value added by the opener.
struct UnitParameterTooltipInfo final : UI::ITooltipData {
    explicit UnitParameterTooltipInfo(const UnitParameters::UnitInfoParameter& parameter)
        : Type(parameter.ParameterType),
          Value(parameter.Value),
          Limit(parameter.Limit),
          LimitText(parameter.LimitText) {}

    void AddSource(UnitParameterValueTooltipSource source) { Sources.push_back(std::move(source)); }

    Rules::UnitParameterType Type{};
    float Value = 0;
    Rules::UnitParameterLimit Limit;
    std::string LimitText;
    std::vector<UnitParameterValueTooltipSource> Sources;
};

struct StatInfoTooltipBonusDescriptionCurrentState {
    const Rules::StatBonusDescription* BonusDescription = nullptr;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::UnitParameterVisualRegistry> UnitParameterVisualRegistry;
};

// What each point of a stat gives to some parameters, with their pictures.
class StatInfoTooltipBonusDescriptionUIComponent final
    : public UI::UIComponent<StatInfoTooltipBonusDescriptionCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ContentIconsContainerUIComponent> iconsContainer;
    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(iconsContainer, descriptionText)
};

struct StatInfoTooltipBonusDescriptionsContainerCurrentState {
    const Rules::StatVisualEntry* StatVisualEntry = nullptr;
    Ref<Rules::UnitParameterVisualRegistry> UnitParameterVisualRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// A line for each bonus of a stat, in order.
class StatInfoTooltipBonusDescriptionsContainerUIComponent final
    : public UI::ContainerUIComponent<StatInfoTooltipBonusDescriptionsContainerCurrentState, UI::None,
                                      StatInfoTooltipBonusDescriptionUIComponent> {
    void OnStateChanges() override;
};

struct StatInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
};

struct StatInfoTooltipInternalState {
    Ref<StatTooltipData> TooltipData;
    bool IsActive = false;
};

// A stat: its names, what it does, whether the class recommends it, and what each point of it gives.
class StatInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<StatInfoTooltipCurrentState, StatInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::StatVisualRegistry> statVisualRegistry;
    Need<Rules::UnitParameterVisualRegistry> unitParameterVisualRegistry;

    Handle<SceneObject> root;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    std::string nameMask = "{0} ({1})";
    Handle<Canvas::Text> descriptionText;
    Handle<StatInfoTooltipBonusDescriptionsContainerUIComponent> bonuses;
    Handle<SceneObject> recommendedRoot;

    ORVANE_FIELDS(localizationProvider, statVisualRegistry, unitParameterVisualRegistry, root, icon, nameText, nameMask,
                  descriptionText, bonuses, recommendedRoot)
};

class UnitParameterValueSourceUIComponent;

struct UnitParameterValueSourcesContainerCurrentState {
    const Rules::UnitParameterVisualEntry* UnitParameterVisualEntry = nullptr;
    ValueTooltipSources Sources;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// The sources of a parameter's value, one row each; without any, the block is off.
class UnitParameterValueSourcesContainerUIComponent final
    : public UI::ContainerUIComponent<UnitParameterValueSourcesContainerCurrentState, UI::None,
                                      UnitParameterValueSourceUIComponent> {
    void OnStateChanges() override;

    Handle<SceneObject> contentRoot;

    ORVANE_FIELDS(contentRoot)
};

struct UnitParameterValueSourceCurrentState {
    const Rules::UnitParameterVisualEntry* UnitParameterVisualEntry = nullptr;
    UnitParameterValueTooltipSource ValueTooltipSource;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

// One source of a value, with its cap; its nested list, where the layout has one, shows the sources it is made of.
class UnitParameterValueSourceUIComponent final : public UI::UIComponent<UnitParameterValueSourceCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> labelText;
    Handle<Canvas::Text> valueText;
    Handle<UI::ViewToggler> limitToggler;
    Handle<Canvas::Text> limitValueText;
    Core::UILocalizationId limitMaskId;
    Handle<UnitParameterValueSourcesContainerUIComponent> sources;

    ORVANE_FIELDS(labelText, valueText, limitToggler, limitValueText, limitMaskId, sources)
};

struct UnitParameterInfoTooltipCurrentState {
    Snapshot<UI::InfoTooltipState> InfoTooltipState;
};

struct UnitParameterInfoTooltipInternalState {
    const Rules::UnitParameterVisualEntry* UnitParameterVisualEntry = nullptr;
    Ref<UnitParameterTooltipInfo> TooltipData;
    bool IsActive = false;
};

// A unit parameter: its name, what it does, and where its value comes from.
class UnitParameterInfoTooltipNotificationRootUIComponent final
    : public UI::RootUIComponent<UnitParameterInfoTooltipCurrentState, UnitParameterInfoTooltipInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;

    Handle<SceneObject> root;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    Handle<Canvas::Text> descriptionText;
    Handle<UnitParameterValueSourcesContainerUIComponent> sources;

    // The list of the sources, kept while the same data is shown.
    Ref<UnitParameterTooltipInfo> shownData;
    ValueTooltipSources shownSources;

    ORVANE_FIELDS(localizationProvider, unitParametersProvider, root, icon, nameText, descriptionText, sources)
};

using UnitParameterClick = Callback<void(Ref<UnitParameterTooltipInfo>, Canvas::RectTransform&)>;

struct StatParameterCurrentState {
    UnitParameters::UnitInfoParameter UnitInfoParameter;
    UnitParameterClick OnClick;
};

// A parameter's row on the class level-up screen: its value or its cap, and what the next level adds. A press opens
// the parameter's tooltip.
class StatParameterUIComponent final : public UI::UIComponent<StatParameterCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> valueText;
    Handle<SceneObject> nextRoot;
    Handle<Canvas::Text> nextValueText;
    Color nextColor = Colors::White;
    Color nextUpperLimitColor = Colors::White;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(rootRect, icon, valueText, nextRoot, nextValueText, nextColor, nextUpperLimitColor, button)
};

} // namespace Orvane::Client::Tooltips
