/*
 * Turns computed parameter changes into rows on screen. Show hands the three lists of one
 * comparison to their containers under a single revision; a change container then updates one row
 * view per parameter, and the row picks between a single value and a pair of old and new. Clicks
 * travel the other way, from the row's button through the container to the callback its owner set.
 */
#include "client/item_leveling/level_parameter_rows.h"

#include "client/tooltips/item_detailed_info.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::ItemLeveling {

void ItemLevelUpgradeParameterElementUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this,
                                  [this] { currentState.OnClick(currentState.Parameter.TooltipData, *rootRect); });
    }
}

void ItemLevelUpgradeParameterElementUIComponent::OnRender() {
    const ItemLevelUpgradeParameterChange& parameter = currentState.Parameter;
    icon->SetReference(parameter.Icon);
    labelText->SetText(parameter.Label);
    // An empty NextValue means no change: "120" with "" shows 120 alone, while "120" with "135"
    // switches to the root that holds both values. The texts under both roots are set either way,
    // so the hidden one keeps nothing of an earlier parameter.
    const bool changes = !parameter.NextValue.empty();
    currentValueRoot->SetActive(!changes);
    deltaValueRoot->SetActive(changes);
    currentValueText->SetText(parameter.CurrentValue);
    currentDeltaValueText->SetText(parameter.CurrentValue);
    nextValueText->SetText(parameter.NextValue);
    // The separator is optional, and where it exists it stays off at index 0, so the first row has
    // none.
    if (separator) {
        separator->SetActive(currentState.Index > 0);
    }
}

void ItemLevelUpgradeParameterElementsContainerUIComponent::OnStateChanges() {
    const auto& parameters = currentState.Parameters;
    GetOrCreateItemViews(parameters.Count());
    for (int index = 0; index < parameters.Count(); ++index) {
        // The row's click reads the container's currentState when it fires, so a callback replaced
        // later is the one called.
        UpdateComponent(views[index], {.Index = index,
                                       .Parameter = parameters[index],
                                       .OnClick = {this, [this](const Ref<UI::ITooltipData>& data,
                                                                const Canvas::RectTransform& rect) {
                                                       currentState.OnClick(data, rect);
                                                   }}});
    }
}

void ItemLevelUpgradeChangeLists::Show(const ItemLevelUpgradeParametersGroupChanges& rows, std::int64_t revision,
                                       const Ref<Configuration::ILocalizationProvider>& localizationProvider) const {
    ParameterChangesRoot.SetActive(!rows.UpgradeParameters.empty());
    // An empty list is hidden but not updated, so its container keeps its former rows until a call
    // brings new ones.
    if (!rows.UpgradeParameters.empty()) {
        ParameterChanges.UpdateCurrentState()->Parameters.SetData(rows.UpgradeParameters, revision);
    }
    StatChangesRoot.SetActive(!rows.StatChanges.empty());
    if (!rows.StatChanges.empty()) {
        StatChanges.UpdateCurrentState()->Parameters.SetData(rows.StatChanges, revision);
    }
    ParametersRoot.SetActive(!rows.Parameters.empty());
    if (!rows.Parameters.empty()) {
        const auto edit = ParametersContainer.UpdateCurrentState();
        edit->Parameters.SetData(rows.Parameters, revision);
        edit->LocalizationProvider = localizationProvider;
    }
}

} // namespace Orvane::Client::ItemLeveling
