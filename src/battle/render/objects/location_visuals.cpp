/*
 * Switches the lights and decorations of a location and looks up the parameters recommended for
 * it. LightSwitcher sorts the scene's markers into two opposite groups and drives them together
 * with the bloom through SetLight, either at once or from a flicker routine. A state asked for
 * before Init is only stored in defaultState, which Init then applies.
 */
#include "battle/render/objects/location_visuals.h"

#include <algorithm>

#include <fmt/format.h>

#include "configuration/values/ranked_value.h"
#include "model/flow/flow_events.h"
#include "model/locations/current_location_id.h"
#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

bool Lists(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void LightSwitcher::Init() {
    // Saved before the first SetLight, which may overwrite the volume's bloom; turning the lights
    // on restores this value.
    defaultProfile = volume ? volume->Bloom : std::nullopt;
    CollectVisuals();
    isInited = true;
    SetLight(defaultState);
}

void LightSwitcher::CollectVisuals() {
    enabledLightVisuals.clear();
    disabledLightVisuals.clear();
    for (const Ref<SceneVisualMarker>& marker : visuals) {
        // An id in both lists counts as repaired only, and a marker in neither is left as the
        // scene has it.
        if (Lists(enableWhenRepaired, marker->Id())) {
            enabledLightVisuals.push_back(marker);
        } else if (Lists(enableWhenBroken, marker->Id())) {
            disabledLightVisuals.push_back(marker);
        }
    }
}

void LightSwitcher::SwitchVisuals(const std::vector<Ref<SceneVisualMarker>>& markers, bool value) {
    for (const Ref<SceneVisualMarker>& marker : markers) {
        marker->SetActive(value);
    }
}

void LightSwitcher::SetLight(bool isEnable) {
    SwitchVisuals(enabledLightVisuals, isEnable);
    SwitchVisuals(disabledLightVisuals, !isEnable);
    if (volume) {
        volume->Bloom = isEnable ? defaultProfile : disabledLightProfile;
    }
}

void LightSwitcher::ForceSetState(bool isEnable) {
    if (!isInited) {
        defaultState = isEnable;
        return;
    }
    // A flicker still running would otherwise overwrite the forced state at its next step.
    animateLightRoutine.Stop();
    SetLight(isEnable);
}

void LightSwitcher::AnimateSetState(bool isEnable) {
    if (!isInited) {
        defaultState = isEnable;
        return;
    }
    animateLightRoutine.Stop();
    animateLightRoutine = AnimateLight(isEnable);
}

// The target state shows at 0.3, 0.8, 0.95 and 1.37 seconds, its opposite at 0.4, 0.9 and 1.07.
// The last step must set the target, since nothing corrects the state afterwards.
Routine LightSwitcher::AnimateLight(bool isRepaired) {
    co_await Delay(0.3f);
    SetLight(isRepaired);
    co_await Delay(0.1f);
    SetLight(!isRepaired);
    co_await Delay(0.4f);
    SetLight(isRepaired);
    co_await Delay(0.1f);
    SetLight(!isRepaired);
    co_await Delay(0.05f);
    SetLight(isRepaired);
    co_await Delay(0.12f);
    SetLight(!isRepaired);
    co_await Delay(0.3f);
    SetLight(isRepaired);
}

void LocationDecorationsSwitcher::OnFirstFrame() {
    const Rules::LocationDecorationsType type = locationRegistry->Get(locationId->Value).DecorationsType;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<LocationDecorationsItem>(), true)) {
        const Handle<LocationDecorationsItem> item = found.As<LocationDecorationsItem>();
        // Set both ways, so items of other occasions are switched off as well.
        item->Owner().SetActive(item->DecorationsType() == type);
    }
}

namespace {

// The configuration gives every tier at least one rank; a tier without any is an error of the data.
const LocationRecommendedParameters& LastRankOf(const TierToRankedList& list) {
    // Calling back() on an empty vector is undefined behaviour, so this check has to come first.
    if (list.ParametersByRank.empty()) {
        throw InvalidOperationException(fmt::format("Tier {0} of the recommended parameters has no rank", list.Tier));
    }
    return list.ParametersByRank.back();
}

} // namespace

LocationRecommendedParameters LocationRecommendedParametersEntry::GetByTierAndRank(std::uint8_t tier,
                                                                                   std::uint16_t rank) const {
    // The first list with the tier wins. With three ranks in it, rank 1 gives the second entry and
    // rank 5 the third.
    for (const TierToRankedList& list : Parameters) {
        if (list.Tier == tier) {
            return rank < list.ParametersByRank.size() ? list.ParametersByRank[rank] : LastRankOf(list);
        }
    }
    // An entry with no lists at all gives tier 0 and level 0 instead of an exception.
    if (Parameters.empty()) {
        return {};
    }
    // Last in list order, which need not be the highest tier.
    return LastRankOf(Parameters.back());
}

std::vector<LocationRecommendedParameters> LocationRecommendedParametersEntry::GetSource(std::uint16_t count,
                                                                                         std::uint8_t tier) const {
    // A count beyond the tier's ranks repeats its last one: two ranks and a count of 4 give the
    // second entry three times.
    return Configuration::Tabulate(count, [&](std::uint16_t rank) { return GetByTierAndRank(tier, rank); });
}

// Stops the build if the methods above no longer fit what the configuration code expects of a
// value by tier and rank.
static_assert(Configuration::ITierRankedValue<LocationRecommendedParametersEntry, LocationRecommendedParameters>);

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationKindVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationLootTypeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationRecommendedParametersRegistry::Entry)
