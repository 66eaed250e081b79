#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/client_core/npc_registries.h"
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

} // namespace
} // namespace Orvane::Rules
