/*
 * Works out what location modifiers do at a rank and shows them as icons and tooltips. The utility
 * functions pick the numbers by parameter type, take the range over the ranks and put the results
 * into localized texts. On the HUD, LocationModifiersUIComponent passes the active ids to a
 * container, which fills one view per id; a click travels back up the same chain of callbacks,
 * carrying the tooltip data and the rect of the clicked view. The tooltip component takes such
 * data from the tooltip state and builds its content with the same utility functions.
 */
#include "client/location_state/location_modifiers.h"

#include <algorithm>

#include "core/numbers/numbers_utils.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::LocationState {
namespace LocationModifierUtils {
namespace {

// The value at the rank, and the least and the most of the first ranks.
template <class Parameters>
LocationModifierValues ValuesOf(const Parameters& parameters, std::uint16_t rank) {
    // The rank is looked up as given and is not limited to the ranks of the loop below, which
    // covers 0 to 9. For a higher rank the current value may thus lie outside the range.
    LocationModifierValues values{.CurrentValue = static_cast<float>(parameters.GetByRank(rank))};
    for (int index = 0; index < MaxLocationRank; ++index) {
        const auto value = static_cast<float>(parameters.GetByRank(static_cast<std::uint16_t>(index)));
        // The first value seeds both ends. Starting from the default 0 instead would leave the
        // minimum at 0 for values such as 1.1 to 1.5.
        values.MinValue = index == 0 ? value : std::min(values.MinValue, value);
        values.MaxValue = index == 0 ? value : std::max(values.MaxValue, value);
    }
    return values;
}

// A negative share: the stronger the debuff, the smaller the number, so the least lies at the smallest power.
LocationModifierValues AstralDebuffValuesOf(const Rules::LocationModifierEffectAstralDebuffParameters& parameters,
                                            std::uint16_t rank) {
    const auto atPower = [&](int power) {
        // The power is capped first, then turned into a negative fraction. With a cap of 50, a
        // power of 30 gives -0.3 and a power of 80 gives -0.5.
        return -static_cast<float>(std::min(parameters.DebuffMaxPower, power)) / 100;
    };
    // The list needs a name of its own, because minmax_element returns iterators into it that are
    // read further down.
    const std::vector<int> source = parameters.DebuffPower.GetSource(MaxLocationRank);
    const auto [smallest, largest] = std::minmax_element(source.begin(), source.end());
    // The ends follow the power, not the sign: powers from 10 to 40 under a higher cap give a
    // MinValue of -0.1 and a MaxValue of -0.4. For an empty list both iterators equal the end and
    // must not be read, hence the checks.
    return {.CurrentValue = atPower(parameters.DebuffPower.GetByRank(rank)),
            .MinValue = source.empty() ? 0 : atPower(*smallest),
            .MaxValue = source.empty() ? 0 : atPower(*largest)};
}

// A text of the configuration that is no valid format is shown as it stands.
std::string FormatValues(const std::string& format, std::initializer_list<float> values,
                         Core::NumberFormatType formatType) {
    std::vector<FormatArgument> arguments;
    for (const float value : values) {
        // Each number is formatted by its type before it goes into the text, so the text decides
        // where a value stands and formatType decides how it looks.
        arguments.emplace_back(Core::NumbersUtils::ToFormatted(value, formatType));
    }
    // Only a format error is caught; any other exception passes on to the caller.
    try {
        return FormatTextWith(format, arguments);
    } catch (const FormatException&) {
        return format;
    }
}

} // namespace

LocationModifierValues GetValues(const Rules::LocationModifierEntry& entry, std::uint16_t locationRank) {
    const auto& parameters = entry.Parameters;
    // As gives null when the parameters are of another type, so the tests fall through one by one
    // until a type fits.
    if (const auto* experience = parameters.As<Rules::LocationModifierExperienceMultiplierParameters>()) {
        return ValuesOf(*experience, locationRank);
    }
    if (const auto* level = parameters.As<Rules::LocationModifierOpponentLevelAppendixParameters>()) {
        return ValuesOf(*level, locationRank);
    }
    if (const auto* chance = parameters.As<Rules::LocationModifierTriggerChanceMultiplierParameters>()) {
        return ValuesOf(*chance, locationRank);
    }
    if (const auto* count = parameters.As<Rules::LocationModifierItemCountMultiplierParameters>()) {
        return ValuesOf(*count, locationRank);
    }
    if (const auto* itemRank = parameters.As<Rules::LocationModifierItemRankAppendixParameters>()) {
        return ValuesOf(*itemRank, locationRank);
    }
    // This type does not go through ValuesOf, because its power has to be capped and negated
    // before it is a value to show.
    if (const auto* debuff = parameters.As<Rules::LocationModifierEffectAstralDebuffParameters>()) {
        return AstralDebuffValuesOf(*debuff, locationRank);
    }
    // A new parameter type needs its own branch above; without one its texts would be filled with
    // zeros.
    return {};
}

LocationModifierInfo GetLocationModifierInfo(Core::LocationModifierId id, std::uint16_t rank,
                                             const Rules::LocationModifierRegistry& modifiers,
                                             const Battle::LocationModifierVisualRegistry& visuals,
                                             const Configuration::ILocalizationProvider& localization) {
    const Rules::LocationModifierEntry& entry = modifiers.Get(id);
    const Battle::LocationModifierPreviewFormat& format = visuals.Get(id).PreviewFormat;
    const LocationModifierValues values = GetValues(entry, rank);
    return {.LocationModifierId = id,
            .Type = entry.LocationModifierType,
            .Icon = format.Icon,
            .IconColor = format.IconColor,
            .Values = values,
            .LabelText = localization.GetLocalizedString(format.Title),
            .DescriptionText = FormatValues(localization.GetLocalizedString(format.Description), {values.CurrentValue},
                                            format.ValueFormat),
            .RangeDescriptionText = FormatValues(localization.GetLocalizedString(format.RangeDescription),
                                                 {values.MinValue, values.MaxValue}, format.ValueFormat)};
}

std::vector<LocationModifierInfo> GetLocationModifiersInfo(const std::vector<Core::LocationModifierId>& ids,
                                                           std::uint16_t rank,
                                                           const Rules::LocationModifierRegistry& modifiers,
                                                           const Battle::LocationModifierVisualRegistry& visuals,
                                                           const Configuration::ILocalizationProvider& localization) {
    std::vector<LocationModifierInfo> infos;
    // The result keeps the order of the ids, and an id that occurs twice gives two entries.
    infos.reserve(ids.size());
    for (const Core::LocationModifierId id : ids) {
        infos.push_back(GetLocationModifierInfo(id, rank, modifiers, visuals, localization));
    }
    return infos;
}

} // namespace LocationModifierUtils

void LocationModifierViewUIComponent::OnCreate() {
    // The button is optional; a view without one shows its icon and takes no clicks.
    if (button) {
        button->OnClick.Subscribe(this, &LocationModifierViewUIComponent::OnClick);
    }
}

void LocationModifierViewUIComponent::OnRender() {
    // Until the registry has been handed over there is nothing to look up, and the icon stays as
    // it is.
    if (!currentState.LocationModifierVisualRegistry) {
        return;
    }
    const Battle::LocationModifierVisualEntry& entry =
        currentState.LocationModifierVisualRegistry->Get(currentState.ModifierId);
    // One entry holds a separate icon and colour for each place of use, and the source chosen by
    // the container decides between them.
    switch (currentState.LocationModifierPreviewSource) {
    case LocationModifierPreviewSource::Preview:
        icon->SetReference(entry.PreviewFormat.Icon);
        icon->SetColor(entry.PreviewFormat.IconColor);
        break;
    case LocationModifierPreviewSource::Hud:
        icon->SetReference(entry.HudElement.Icon);
        icon->SetColor(entry.HudElement.Color);
        break;
    }
}

void LocationModifierViewUIComponent::OnClick() {
    currentState.OnClick(MakeRef<LocationModifierTooltipData>(currentState.ModifierId), rootRect);
}

void LocationModifierContainerUIComponent::OnStateChanges() {
    const UI::SharedList<Core::LocationModifierId>& modifiers = currentState.Modifiers;
    // The loop runs over the views but uses the same index for the modifiers, so it relies on this
    // call leaving no more views than modifiers.
    GetOrCreateItemViews(modifiers.Count());
    for (int index = 0; index < views.Count(); ++index) {
        // The views call the container's own handler, which reads OnModifierClick when the click
        // comes. A callback replaced later is therefore used without touching the views.
        UpdateComponent(views[index], {.ModifierId = modifiers[index],
                                       .LocationModifierPreviewSource = locationModifierPreviewSource,
                                       .OnClick = {this, &LocationModifierContainerUIComponent::HandleModifierClick},
                                       .LocationModifierVisualRegistry = currentState.LocationModifierVisualRegistry});
    }
}

void LocationModifierContainerUIComponent::HandleModifierClick(const Ref<LocationModifierTooltipData>& data,
                                                               const Handle<Canvas::RectTransform>& rect) {
    currentState.OnModifierClick(data, rect);
}

void LocationModifiersUIComponent::OnCreate() {
    // The callback is set once here. OnStateChanges fills in the modifiers and the registry and
    // leaves this field alone.
    modifierContainer->InitState().OnModifierClick = {this, &LocationModifiersUIComponent::HandleModifierClick};
}

void LocationModifiersUIComponent::HandleModifierClick(const Ref<LocationModifierTooltipData>& data,
                                                       const Handle<Canvas::RectTransform>& rect) {
    currentState.OnModifierClick(data, rect);
}

void LocationModifiersUIComponent::OnStateChanges() {
    const Battle::LocationModifierIdList ids = currentState.LocationModifierEffects->LocationModifierIds();
    const bool isActive = ids.size() > 0;
    // The internal state is edited only when the flag flips, not on each change of the effects.
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
    }
    // With no active modifiers the container is not updated and keeps its last list; OnRender
    // hides it through the toggler.
    if (!isActive) {
        return;
    }
    const auto edit = UpdateComponent(modifierContainer);
    edit->Modifiers =
        UI::SharedList<Core::LocationModifierId>(std::vector<Core::LocationModifierId>(ids.begin(), ids.end()));
    edit->LocationModifierVisualRegistry = currentState.LocationModifierVisualRegistry;
}

void LocationModifiersUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void LocationModifierInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData =
        UI::InfoTooltipNotificationUtils::GetTooltipData<LocationModifierTooltipData>(*currentState.InfoTooltip);
    // IsActive is derived from the pointer in the same edit, so OnRender may use TooltipData
    // without a check of its own once IsActive is true.
    edit->IsActive = static_cast<bool>(edit->TooltipData);
}

void LocationModifierInfoTooltipNotificationRootUIComponent::OnRender() {
    // This comes before the early return, so the tooltip is also switched off when its data goes
    // away.
    root->SetActive(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    // The provider is optional; without it the values of rank 0 are shown.
    const std::uint16_t rank = locationDataProvider ? locationDataProvider->Rank : 0;
    const LocationModifierInfo info = LocationModifierUtils::GetLocationModifierInfo(
        internalState.TooltipData->LocationModifierId, rank, *locationModifierRegistry, *locationModifierVisualRegistry,
        *localizationProvider);
    icon->SetReference(info.Icon);
    icon->SetColor(info.IconColor);
    titleText->SetText(info.LabelText);
    descriptionText->SetText(info.DescriptionText);
}

} // namespace Orvane::Client::LocationState
