/*
 * Fills two tooltips, one for a stat and one for a unit parameter, and the clickable parameter row
 * whose click builds the data of the second. Each tooltip root takes its own kind of data out of
 * the shared tooltip state and hides itself when there is none. The stat tooltip passes its visual
 * entry down to a list of bonus descriptions, each with parameter icons. The parameter tooltip
 * passes down a list of value sources, where a source can carry a further list of detailed
 * sources, so container and row nest in each other until a source has no details.
 */
#include "client/tooltips/stat_parameter_tooltips.h"

#include "client/tooltips/info_tooltip_notification_utils.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/images/content_icons_container.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Tooltips {

using UnitParameters::UnitParametersInfoUtils::GetMaskedValue;

// Builds one icon for each referenced parameter, in the order of the references; the text of the
// same description is set in OnRender. With no description both methods leave the view as it is.
void StatInfoTooltipBonusDescriptionUIComponent::OnStateChanges() {
    if (!currentState.BonusDescription) {
        return;
    }
    std::vector<AssetReference> icons;
    icons.reserve(currentState.BonusDescription->ParameterReferences.size());
    for (const Core::UnitParameterId parameter : currentState.BonusDescription->ParameterReferences) {
        icons.push_back(currentState.UnitParameterVisualRegistry->Get(parameter).Icon);
    }
    UpdateComponent(iconsContainer)->Icons = UI::SharedList<AssetReference>(std::move(icons));
}

void StatInfoTooltipBonusDescriptionUIComponent::OnRender() {
    if (currentState.BonusDescription) {
        descriptionText->SetText(
            currentState.LocalizationProvider->GetLocalizedString(currentState.BonusDescription->DescriptionId));
    }
}

void StatInfoTooltipBonusDescriptionsContainerUIComponent::OnStateChanges() {
    const Rules::StatVisualEntry* entry = currentState.StatVisualEntry;
    // A null entry asks for 0 views. The loop takes addresses inside entry for each view, so it
    // relies on the view count matching the number requested here.
    GetOrCreateItemViews(entry ? CountOf(entry->BonusDescriptions) : 0);
    for (int index = 0; index < views.Count(); ++index) {
        // Passes a pointer into the entry's own vector, so the entry has to outlive the views that
        // show it.
        UpdateComponent(views[index], {.BonusDescription = &entry->BonusDescriptions[static_cast<std::size_t>(index)],
                                       .LocalizationProvider = currentState.LocalizationProvider,
                                       .UnitParameterVisualRegistry = currentState.UnitParameterVisualRegistry});
    }
}

void StatInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData = InfoTooltipNotificationUtils::GetTooltipData<StatTooltipData>(*currentState.InfoTooltipState);
    edit->IsActive = static_cast<bool>(edit->TooltipData);
}

void StatInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const Rules::StatVisualEntry& entry = statVisualRegistry->Get(internalState.TooltipData->StatId);
    icon->SetReference(entry.Icon);
    // The full name is the first argument of the mask and the short name the second; a changed
    // nameMask has to keep that order.
    nameText->SetText(FormatText(nameMask, localizationProvider->GetLocalizedString(entry.FullNameId),
                                 localizationProvider->GetLocalizedString(entry.ShortNameId)));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.DescriptionId));
    recommendedRoot->SetActive(internalState.TooltipData->IsRecommended);
    UpdateComponent(bonuses, {.StatVisualEntry = &entry,
                              .UnitParameterVisualRegistry = unitParameterVisualRegistry,
                              .LocalizationProvider = localizationProvider});
}

void UnitParameterValueSourcesContainerUIComponent::OnStateChanges() {
    const int count = currentState.Sources.Count();
    // An empty list hides the content and returns before the views are touched, which also ends
    // the nesting of sources within sources. The root is switched on again below as soon as there
    // is a source.
    if (count < 1) {
        if (contentRoot) {
            contentRoot->SetActive(false);
        }
        return;
    }
    if (contentRoot) {
        contentRoot->SetActive(true);
    }
    GetOrCreateItemViews(count);
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.UnitParameterVisualEntry = currentState.UnitParameterVisualEntry,
                                       .ValueTooltipSource = currentState.Sources[index],
                                       .LocalizationProvider = currentState.LocalizationProvider});
    }
}

// A source without detailed sources gives its nested list none, which switches that list off.
void UnitParameterValueSourceUIComponent::OnStateChanges() {
    // A row without a nested list shows just its own value, even if its source has details.
    if (!sources) {
        return;
    }
    const auto& detailed = currentState.ValueTooltipSource.DetailedSources;
    UpdateComponent(sources, {.UnitParameterVisualEntry = currentState.UnitParameterVisualEntry,
                              .Sources = detailed ? ValueTooltipSources(*detailed) : ValueTooltipSources(),
                              .LocalizationProvider = currentState.LocalizationProvider});
}

void UnitParameterValueSourceUIComponent::OnRender() {
    const UnitParameterValueTooltipSource& source = currentState.ValueTooltipSource;
    labelText->SetText(source.Label);
    // The number format belongs to the parameter's visual entry, so without one the value text is
    // left unchanged.
    if (currentState.UnitParameterVisualEntry) {
        valueText->SetText(GetMaskedValue(source.Value, currentState.UnitParameterVisualEntry->CurrentValueFormat));
    }
    limitToggler->SetVisible(source.Limit.IsLimited);
    limitValueText->SetText(
        FormatText(currentState.LocalizationProvider->GetLocalizedString(limitMaskId), source.LimitText));
}

void UnitParameterInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const Ref<UnitParameterTooltipInfo> data =
        InfoTooltipNotificationUtils::GetTooltipData<UnitParameterTooltipInfo>(*currentState.InfoTooltipState);
    {
        // The inner block destroys edit before internalState is read further down for the sources.
        const auto edit = UpdateInternalState();
        edit->TooltipData = data;
        edit->IsActive = static_cast<bool>(data);
        // May be null for a type without a visual; the tooltip then still becomes active and gets
        // its sources, while OnRender leaves the icon, name and description alone.
        edit->UnitParameterVisualEntry = data ? unitParametersProvider->TryGetVisualByType(data->Type) : nullptr;
    }
    if (!data) {
        return;
    }
    // Compares addresses, not contents: other state changes pass the same shownSources on, and
    // changed sources have to arrive in a new data object to be picked up.
    if (data.Get() != shownData.Get()) {
        shownData = data;
        shownSources = ValueTooltipSources(data->Sources);
    }
    UpdateComponent(sources, {.UnitParameterVisualEntry = internalState.UnitParameterVisualEntry,
                              .Sources = shownSources,
                              .LocalizationProvider = localizationProvider});
}

void UnitParameterInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive || !internalState.UnitParameterVisualEntry) {
        return;
    }
    const Rules::UnitParameterVisualEntry& entry = *internalState.UnitParameterVisualEntry;
    icon->SetReference(entry.Icon);
    nameText->SetText(localizationProvider->GetLocalizedString(entry.NameId));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.DescriptionId));
}

void StatParameterUIComponent::OnCreate() {
    if (!button) {
        return;
    }
    // Subscribed once, but currentState is read at the moment of the click, so the row hands over
    // the parameter and callback it holds by then. Each click makes a new info object, which the
    // address comparison in the parameter tooltip takes for new data.
    button->OnClick.Subscribe(this, [this] {
        if (currentState.OnClick && rootRect) {
            currentState.OnClick(MakeRef<UnitParameterTooltipInfo>(currentState.UnitInfoParameter), *rootRect);
        }
    });
}

void StatParameterUIComponent::OnRender() {
    const UnitParameters::UnitInfoParameter& parameter = currentState.UnitInfoParameter;
    const bool isLimited = parameter.Limit.IsLimited;
    // The limit text replaces the value only above the bound: with an upper bound of 75, a value
    // of 80 shows LimitText and a value of exactly 75 still shows ValueText.
    valueText->SetText(isLimited && parameter.Value > parameter.Limit.UpperBound ? parameter.LimitText
                                                                                 : parameter.ValueText);
    icon->SetReference(parameter.Icon);
    // NextValue is a change added to Value, not the resulting total; 0 hides the block, while a
    // negative change is still shown.
    nextRoot->SetActive(parameter.NextValue != 0);
    nextValueText->SetText(parameter.NextValueText);
    // Coloured by the total after the change: with a bound of 75 and a value of 70, a change of 10
    // gives 80 and the limit colour, while a change of 5 gives 75 and keeps nextColor. Without a
    // limit it is nextColor as well.
    nextValueText->SetColor(isLimited && parameter.Value + parameter.NextValue > parameter.Limit.UpperBound
                                ? nextUpperLimitColor
                                : nextColor);
}

} // namespace Orvane::Client::Tooltips
