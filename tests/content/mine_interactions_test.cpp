#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/objects/mine_objects.h"
#include "battle/render/presentation/presentation_registries.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/mine_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A box that has been opened stays at its second stage and offers its second interaction, whose button the battle
// shows at once: each interaction that a mine can offer must be configured and drawn.
TEST(MineInteractions, EachStageAMineReachesOffersAConfiguredAndDrawnInteraction) {
    Testing::MountBuiltContent();
    const auto mines = Testing::BuiltRegistry<MineRegistry>();
    const auto interactions = Testing::BuiltRegistry<InteractionConfigRegistry>();
    const auto visuals = Testing::BuiltRegistry<Battle::InteractionVisualConfigRegistry>();
    std::vector<std::string> faults;
    const auto check = [&](Core::MineId mine, const char* stage, Core::InteractionId id) {
        if (!interactions->TryGet(id) || !visuals->TryGet(id)) {
            faults.push_back(fmt::format("mine {0}, {1} stage: interaction {2} is not configured and drawn", mine.Value,
                                         stage, id.Value));
        }
    };
    for (const auto& [id, mine] : *mines) {
        check(id, "first", mine.InteractionConfig.InteractionId);
        if (Battle::MineClientUtils::GetMineStage(false, mine.ContainerType) == Model::InteractionStage::Second) {
            check(id, "second", mine.InteractionConfig.SecondInteractionId);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(mines->Count(), 0);
}

} // namespace
} // namespace Orvane::Rules
