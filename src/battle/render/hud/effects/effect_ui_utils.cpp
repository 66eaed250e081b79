/*
 * Turns battle effects into data for the HUD: sorted icon entries for the effects on a unit, and
 * localized text for the effects that a chain applies. Both text builders flatten the chain with
 * CollectEffects, look up each id among the rules and the visuals, and fill a localized mask with
 * the effect's numbers. They differ on an effect without a visual entry: GetLocalizedDescriptions
 * requires one, while GetEffectsInfoAttributes skips the effect. Nothing is kept between calls.
 */
#include "battle/render/hud/effects/effect_ui_utils.h"

#include <algorithm>

#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/text/format.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"

namespace Orvane::Battle::EffectUIUtils {

namespace {

// The eight numbers that a description's text may name, always in this order.
std::string FormatDescription(const std::string& mask, const Rules::EffectConfigEntry& effect) {
    // The last two numbers are derived: Value 5, Value2 3 and TickCount 4 give 8 as the sum and 20
    // as the total over the ticks.
    return FormatText(mask, effect.Value, effect.Duration, effect.Value2, static_cast<int>(effect.Level),
                      effect.TickCount, static_cast<int>(effect.StackLimit), effect.Value + effect.Value2,
                      effect.Value * static_cast<float>(effect.TickCount));
}

// Appends without clearing, so that successive stages build up one list. A group with effect A and
// delayed effects B and C adds A, B, C.
void AddStage(const Rules::EffectChainStage& stage, std::vector<Core::EffectId>& result) {
    for (const Rules::EffectChainEffectGroup& group : stage.Effects) {
        result.push_back(group.Effect.EffectId);
        for (const Rules::DelayedEffect& delayed : group.OnTick) {
            result.push_back(delayed.EffectId);
        }
    }
}

} // namespace

EffectInfo ConvertToUIEffect(const UnitEffectsState::Element& element, int sortingOrder) {
    return {.EffectId = element.EffectId,
            .StackCount = element.StackCount,
            .SortingOrder = sortingOrder,
            .Lifetime = CooldownState(element.Start, element.End)};
}

void ConvertEffects(const UnitEffectsState& effects, const EffectVisualConfigRegistry& registry,
                    std::vector<EffectInfo>& result) {
    result.clear();
    for (int index = 0; index < effects.Count; ++index) {
        const UnitEffectsState::Element& element = ElementAt(effects, index);
        const EffectVisualEntry* visual = registry.TryGet(element.EffectId);
        if (visual) {
            // The order is copied out of the visual entry because EffectComparer sees only the
            // EffectInfo and has no registry to ask.
            result.push_back(ConvertToUIEffect(element, visual->SortingOrder));
        }
    }
    // Equal orders may change places: nothing depends on their order.
    std::sort(result.begin(), result.end(), EffectComparer());
}

Core::ElementalId GetElementalWeakness(const UnitVisualRegistry& registry, Core::UnitId unitId) {
    const UnitVisualEntry* entry = registry.TryGet(unitId);
    // An unknown unit yields a default-constructed id instead of failing.
    return entry ? entry->ElementalWeakness : Core::ElementalId();
}

std::vector<Core::EffectId> CollectEffects(const Rules::EffectChainRegistry& chains, Core::EffectChainId chainId) {
    std::vector<Core::EffectId> result;
    const Rules::EffectChainEntry* chain = chains.TryGet(chainId);
    if (!chain) {
        return result;
    }
    // The order of these three calls decides the order of the rows in both text builders.
    AddStage(chain->OnCreate, result);
    AddStage(chain->OnTick, result);
    AddStage(chain->OnComplete, result);
    return result;
}

std::vector<LocalizedParameter> GetLocalizedDescriptions(const EffectVisualConfigRegistry& visuals,
                                                         const Rules::EffectChainRegistry& chains,
                                                         const Rules::EffectConfigRegistry& effects,
                                                         Core::EffectChainId chainId,
                                                         const Configuration::ILocalizationProvider& localization) {
    std::vector<LocalizedParameter> result;
    // Repeats are not merged: an effect applied in two stages gives its lines twice.
    for (const Core::EffectId effectId : CollectEffects(chains, chainId)) {
        const Rules::EffectConfigEntry& effect = effects.Get(effectId);
        const EffectVisualEntry& visual = visuals.Get(effectId);
        for (const EffectDescription& description : visual.EffectDescriptions) {
            result.push_back(
                {.Label = localization.GetLocalizedString(description.LabelId),
                 .Value = FormatDescription(localization.GetLocalizedString(description.ValueMaskId), effect)});
        }
    }
    return result;
}

std::vector<ItemInfoAttribute> GetEffectsInfoAttributes(const EffectVisualConfigRegistry& visuals,
                                                        const Rules::EffectChainRegistry& chains,
                                                        const Rules::EffectConfigRegistry& effects,
                                                        Core::EffectChainId chainId,
                                                        const Configuration::ILocalizationProvider& localization) {
    std::vector<ItemInfoAttribute> result;
    for (const Core::EffectId effectId : CollectEffects(chains, chainId)) {
        // This lookup comes before the visual is checked, so an effect that is then skipped is
        // still looked up in the rules.
        const Rules::EffectConfigEntry& effect = effects.Get(effectId);
        const EffectVisualEntry* visual = visuals.TryGet(effectId);
        // The null test must stay first, since the other two read through the pointer.
        if (!visual || visual->HideAsParameter || visual->EffectDescriptions.empty()) {
            continue;
        }
        for (const EffectDescription& description : visual->EffectDescriptions) {
            // Fields not set below keep their defaults, so a row starts out neither highlighted
            // nor locked, with status EQUAL.
            ItemInfoAttribute row;
            row.Icon = visual->Icon;
            // The colon is added here; GetLocalizedDescriptions leaves its labels bare.
            row.Label = localization.GetLocalizedString(description.LabelId) + ":";
            row.Text = FormatDescription(localization.GetLocalizedString(description.ValueMaskId), effect);
            // This is the effect's plain Value, the same in each of its rows, even where the mask
            // shows another number such as the duration.
            row.Value = effect.Value;
            result.push_back(std::move(row));
        }
    }
    return result;
}

} // namespace Orvane::Battle::EffectUIUtils
