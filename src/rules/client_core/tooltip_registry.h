#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane {
class Random;
}

namespace Orvane::State {
struct PlayerClassState;
}

namespace Orvane::Rules {

// The hints that the player reads while a location loads: each with its chance and the class levels it suits.

enum class TooltipRestrictionType { Disabled = 0, MinLevel = 1, MaxLevel = 2 };
ORVANE_ENUM(TooltipRestrictionType, Disabled, MinLevel, MaxLevel)

struct TooltipRestriction {
    TooltipRestrictionType Type = TooltipRestrictionType::Disabled;
    int Level = 0;

    ORVANE_FIELDS(Type, Level)
};

struct TooltipEntry {
    AssetReference Icon;
    Core::UILocalizationId HeaderId;
    Core::UILocalizationId DescriptionId;
    float Weight = 0;
    // All must hold for the hint to show; none means always.
    std::vector<TooltipRestriction> Restriction;

    ORVANE_FIELDS(Icon, HeaderId, DescriptionId, Weight, Restriction)
};

struct TooltipRegistry final : Configuration::ConfigRegistry<Core::TooltipId, TooltipEntry> {};

using TooltipPair = std::pair<Core::TooltipId, const TooltipEntry*>;

namespace TooltipUtils {

// The hints that suit the level of the player's current class, in the registry's order.
std::vector<TooltipPair> CollectActiveTooltips(const TooltipRegistry& registry, const State::PlayerClassState& classes);

// Whether the first restriction that fails keeps the hint away. MinLevel and MaxLevel include their level.
bool IsRestricted(const std::vector<TooltipRestriction>& restrictions, const State::PlayerClassState& classes);

// One hint by weight, other than `exceptId`; none when nothing else is left or nothing has weight.
std::optional<TooltipPair> GetTooltip(Random& random, const std::vector<TooltipPair>& tooltips,
                                      Core::TooltipId exceptId);

} // namespace TooltipUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::TooltipRegistry::Entry)
