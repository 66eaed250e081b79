/*
 * Chooses a hint in two stages: CollectActiveTooltips filters the registry by class level, and
 * GetTooltip draws from such a list by weight. The pairs carry a pointer to the entry, not a copy,
 * so they are good only while that entry lives.
 */
#include "rules/client_core/tooltip_registry.h"

#include <ranges>

#include "core/random/random_utils.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Rules::TooltipUtils {

std::vector<TooltipPair> CollectActiveTooltips(const TooltipRegistry& registry,
                                               const State::PlayerClassState& classes) {
    std::vector<TooltipPair> active;
    for (const auto [id, entry] : registry) {
        if (!IsRestricted(entry.Restriction, classes)) {
            active.emplace_back(id, &entry);
        }
    }
    return active;
}

bool IsRestricted(const std::vector<TooltipRestriction>& restrictions, const State::PlayerClassState& classes) {
    if (restrictions.empty()) {
        return false;
    }
    // Looked up once for the whole list, and not at all for a hint without restrictions.
    const int level = ClassUtils::GetCurrentClassLevel(classes);
    for (const TooltipRestriction& restriction : restrictions) {
        switch (restriction.Type) {
        case TooltipRestrictionType::Disabled:
            return true;
        case TooltipRestrictionType::MinLevel:
            // With MinLevel 5 and MaxLevel 10, levels 5 and 10 pass, while 4 fails here and 11
            // fails below.
            if (level < restriction.Level) {
                return true;
            }
            break;
        case TooltipRestrictionType::MaxLevel:
            if (level > restriction.Level) {
                return true;
            }
            break;
        }
    }
    return false;
}

std::optional<TooltipPair> GetTooltip(Random& random, const std::vector<TooltipPair>& tooltips,
                                      Core::TooltipId exceptId) {
    // Both lists grow together, so an index drawn from the weights also fits the hints.
    std::vector<TooltipPair> others;
    std::vector<float> weights;
    for (const TooltipPair& tooltip : tooltips) {
        if (tooltip.first != exceptId) {
            others.push_back(tooltip);
            weights.push_back(tooltip.second->Weight);
        }
    }
    const int index = Core::RandomUtils::GetIndexByWeight(weights, random);
    if (index < 0) {
        return std::nullopt;
    }
    return others[static_cast<std::size_t>(index)];
}

} // namespace Orvane::Rules::TooltipUtils
