#pragma once

#include <string>
#include <vector>

#include "battle/render/hud/lookup/units/unit_effects_state.h"
#include "configuration/declarations.h"
#include "model/battle/cooldown_state.h"
#include "platform/base/math/color.h"
#include "platform/content/asset_reference.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct EffectConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {

struct EffectVisualConfigRegistry;
struct UnitVisualRegistry;

// How a row of an information panel compares with what the player has now.
enum class RelativeStatus : std::int32_t { EQUAL = 0, BETTER = 1, WORSE = 2 };
ORVANE_ENUM(RelativeStatus, EQUAL, BETTER, WORSE)

// One row of an item or effect information panel.
struct ItemInfoAttribute {
    AssetReference Icon;
    Orvane::Color Color;
    Orvane::Color BackgroundColor;
    std::string Label;
    std::string Text;
    float Value = 0;
    bool IsHighlighted = false;
    bool IsLocked = false;
    RelativeStatus RelativeToCurrent = RelativeStatus::EQUAL;

    bool operator==(const ItemInfoAttribute&) const = default;
};

// One localized line that describes an effect: what it does and by how much.
struct LocalizedParameter {
    std::string Label;
    std::string Value;

    bool operator==(const LocalizedParameter&) const = default;
};

// One effect as a list of icons shows it.
struct EffectInfo {
    Core::EffectId EffectId;
    int StackCount = 0;
    int SortingOrder = 0;
    CooldownState Lifetime;

    bool operator==(const EffectInfo&) const = default;
};

struct EffectComparer {
    int Compare(const EffectInfo& x, const EffectInfo& y) const { return x.SortingOrder - y.SortingOrder; }
    bool operator()(const EffectInfo& x, const EffectInfo& y) const { return Compare(x, y) < 0; }
};

// What screens show of battle effects: the icons of a unit, the effects that a chain applies and the texts that
// describe them with their numbers.
namespace EffectUIUtils {

// Refills `result` with the shown effects in the order of their visual entries; effects without one are left out.
void ConvertEffects(const UnitEffectsState& effects, const EffectVisualConfigRegistry& registry,
                    std::vector<EffectInfo>& result);
EffectInfo ConvertToUIEffect(const UnitEffectsState::Element& element, int sortingOrder);
Core::ElementalId GetElementalWeakness(const UnitVisualRegistry& registry, Core::UnitId unitId);
// Every effect of the chain's three stages, in order, repeats included; none for an unknown chain.
std::vector<Core::EffectId> CollectEffects(const Rules::EffectChainRegistry& chains, Core::EffectChainId chainId);
// Throws when an effect of the chain has no visual entry.
std::vector<LocalizedParameter> GetLocalizedDescriptions(const EffectVisualConfigRegistry& visuals,
                                                         const Rules::EffectChainRegistry& chains,
                                                         const Rules::EffectConfigRegistry& effects,
                                                         Core::EffectChainId chainId,
                                                         const Configuration::ILocalizationProvider& localization);
// Rows for the effects that have descriptions and are not hidden as parameters.
std::vector<ItemInfoAttribute> GetEffectsInfoAttributes(const EffectVisualConfigRegistry& visuals,
                                                        const Rules::EffectChainRegistry& chains,
                                                        const Rules::EffectConfigRegistry& effects,
                                                        Core::EffectChainId chainId,
                                                        const Configuration::ILocalizationProvider& localization);

} // namespace EffectUIUtils

} // namespace Orvane::Battle
