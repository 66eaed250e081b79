#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A character's answers stand one above the other in the dialogue, and the player tells them apart at a glance by
// their glyphs: no two shops of one character show the same glyph on their answers.
TEST(NpcAnswers, NoTwoShopsOfACharacterShareTheGlyphOfTheirAnswer) {
    Testing::MountBuiltContent();
    const auto presets = Testing::BuiltRegistry<NpcShopPresetRegistry>();
    const auto visuals = Testing::BuiltRegistry<NpcShopVisualRegistry>();
    std::vector<std::string> faults;
    for (const auto& [presetId, preset] : *presets) {
        std::map<std::string, Core::NpcShopId> glyphs;
        for (const Core::NpcShopId shop : preset.NpcShopIds) {
            const NpcShopVisualEntry* visual = visuals->TryGet(shop);
            if (!visual || !visual->OptionDecorations.Icon.IsSet()) {
                faults.push_back(fmt::format("shop {0} of character {1} has no glyph", shop.Value, preset.NpcId.Value));
                continue;
            }
            const auto [earlier, isNew] = glyphs.emplace(visual->OptionDecorations.Icon.ToString(), shop);
            if (!isNew) {
                faults.push_back(fmt::format("shops {0} and {1} of character {2} both show {3}", earlier->second.Value,
                                             shop.Value, preset.NpcId.Value,
                                             visual->OptionDecorations.Icon.Describe()));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// An exchanger's cells show one item of each trade, what a trophy exchanger takes or what a resource exchanger gives,
// and nothing else: no two trades of a tab show the same item, or the player cannot tell them apart.
TEST(NpcAnswers, NoTwoTradesOfAnExchangersTabShowTheSameItem) {
    Testing::MountBuiltContent();
    const auto exchangers = Testing::BuiltRegistry<NpcShopExchangerRegistry>();
    const auto visuals = Testing::BuiltRegistry<NpcShopVisualRegistry>();
    std::vector<std::string> faults;
    for (const auto& [shop, exchanger] : *exchangers) {
        const NpcShopVisualEntry* visual = visuals->TryGet(shop);
        const bool takesTrophies = visual && visual->ScreenType == ScreenType::NpcTrophyExchanger;
        for (std::size_t section = 0; section < exchanger.Sections.size(); ++section) {
            const auto& items = exchanger.Sections[section].Items;
            const auto shown = [&](std::size_t row) { return takesTrophies ? items[row].From : items[row].To; };
            for (std::size_t row = 0; row < items.size(); ++row) {
                for (std::size_t earlier = 0; earlier < row; ++earlier) {
                    if (shown(earlier) == shown(row)) {
                        faults.push_back(fmt::format("trades {0} and {1} of tab {2} of shop {3} both show item {4}",
                                                     earlier, row, section, shop.Value, shown(row).Value));
                    }
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Rules
