#include "client/tooltips/item_parameters_utils.h"

#include "platform/base/collections/sort.h"
#include "platform/base/text/format.h"
#include "rules/stats/player_inventory_stats_utils.h"
#include "rules/stats/player_stats_utils.h"

namespace Orvane::Client::Tooltips::ItemParametersUtils {

namespace {

// -1 for a stat that is not among those shown, which then comes first.
int PreviewPosition(Core::StatId statId) {
    const auto& order = Rules::PlayerStatsUtils::PreviewStatsOrder;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (order[index] == statId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

bool TryGetStatsInfoAttributes(const State::Item& item, const Rules::StatVisualRegistry& statVisuals,
                               const Rules::ItemStatsRegistry& itemStats,
                               const Rules::ItemStatEnchantRegistry& statEnchants,
                               const Rules::ItemModifierStatRegistry& statModifiers,
                               const Configuration::ILocalizationProvider& localization,
                               std::vector<Battle::ItemInfoAttribute>& attributes) {
    attributes.clear();
    Rules::PlayerInventoryStatsUtils::StatLevelList levels =
        Rules::PlayerInventoryStatsUtils::TryGetStatLevelsFromItem(item, itemStats, statEnchants, statModifiers);
    if (levels.empty()) {
        return false;
    }
    StableSort(levels, [](const auto& left, const auto& right) {
        return PreviewPosition(left.first) < PreviewPosition(right.first);
    });
    for (const auto& [statId, level] : levels) {
        const Rules::StatVisualEntry& visual = statVisuals.Get(statId);
        Battle::ItemInfoAttribute row;
        row.Icon = visual.Icon;
        row.Label = localization.GetLocalizedString(visual.ShortNameId);
        row.Text = FormatText("+{0}", level);
        row.Value = static_cast<float>(level);
        attributes.push_back(std::move(row));
    }
    return true;
}

} // namespace Orvane::Client::Tooltips::ItemParametersUtils
