#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "core/ids/id_of_name.h"
#include "rules/global_map/location_bonus_registries.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A change as big as a rank brings, in the unit of each kind of bonus.
float AChangeOf(LocationBonusType type) {
    switch (type) {
    case LocationBonusType::Experience:
    case LocationBonusType::ItemDrop:
        return 0.25f;
    case LocationBonusType::RarityDrop:
        return 17;
    default:
        return 1;
    }
}

// "The next rank brings" of a location panel shows, in each bonus's tooltip look, how much the next rank changes it:
// each bonus that a panel may list there reads as a change, signed, or by its name alone where it is no amount, as
// the hard mode. A chest's card shows the same look of its own bonuses as a whole value: its share of rare finds reads
// as a share of the chest, with the rarity named.
TEST(RankBonusTexts, TheNextRanksChangesReadAsChangesAndAChestsRareShareAsAShare) {
    Testing::MountBuiltContent();
    const auto presets = Testing::BuiltRegistry<LocationBonusesPreviewPresetRegistry>();
    const auto bonuses = Testing::BuiltRegistry<LocationBonusRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    const auto textOf = [&](Core::LocationBonusId id) {
        const LocationBonusEntry& entry = bonuses->Get(id);
        return Client::GlobalMap::RankBonusTexts::GetValueText(*texts, entry.Tooltip, AChangeOf(entry.Type));
    };
    std::vector<std::string> faults;
    int changes = 0;
    for (const auto& [presetId, preset] : *presets) {
        for (const Core::LocationBonusId id : preset.UpgradeBonusesPriority) {
            ++changes;
            const std::string text = textOf(id);
            const bool isSigned = text.starts_with('+') || text.starts_with('-');
            const bool isNamed = std::ranges::none_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
            const std::string fault =
                fmt::format("{0} reads {1}", texts->GetLocalizedString(bonuses->Get(id).Tooltip.LabelId), text);
            if (!isSigned && !isNamed && std::ranges::find(faults, fault) == faults.end()) {
                faults.push_back(fault);
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(changes, 0) << "no panel lists what a rank changes";
    EXPECT_EQ(textOf(Core::IdOf<Core::LocationBonusId>("hard_mode")), "Hard mode");

    int shares = 0;
    for (const auto& [presetId, preset] : *presets) {
        for (const Core::LocationBonusId id : preset.FinalContainerBonusPreview) {
            if (bonuses->Get(id).Type == LocationBonusType::RarityDrop) {
                ++shares;
                EXPECT_EQ(textOf(id), "17% rare") << "preset " << presetId.Value;
            }
        }
    }
    EXPECT_GT(shares, 0) << "no chest shows its share of rare finds";
}

} // namespace
} // namespace Orvane::Rules
