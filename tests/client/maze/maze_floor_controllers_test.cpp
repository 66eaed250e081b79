/*
 * Checks what the maze controller does when an arena is completed: it asks for a roll of
 * abilities, lets the player take one, and opens the choice after a delay. The controller lives in
 * a game group of its own, so destroying that group ends it as leaving the floor would. The tests
 * send arena events to the group, dispatch choices to the store, and read the recorded rolls, the
 * active screen and the player's ability set.
 */
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/class_progress/kill_experience.h"
#include "client/match_flow/location_exit_service.h"
#include "client/maze/maze_floor_controllers.h"
#include "configuration/localization/localization_provider.h"
#include "model/locations/location_events.h"
#include "model/maze/maze_abilities_roll_service.h"
#include "model/maze/maze_floor_data.h"
#include "model/screens/screen_state.h"
#include "platform/ecs/world.h"
#include "rules/battle/maze_ability_set.h"
#include "rules/maze/maze_abilities_registry.h"
#include "rules/maze/maze_registry.h"
#include "state/maze/maze_progress_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Maze {
namespace {

using Core::MazeAbilityId;

// Grants a roll for whatever arena it is asked about and offers the same three abilities, so the
// tests depend on when a roll is made and not on chance.
struct FixedRolls final : Model::IMazeAbilitiesRollService {
    bool TryGetRarityByFloorIndex(int arenaIndex, int, Core::RarityType& rarity) override {
        Arenas.push_back(arenaIndex);
        rarity = Core::RarityType::Rare;
        return true;
    }
    Model::MazeAbilitiesRoll GetAbilitiesByRarity(Core::RarityType, const std::vector<MazeAbilityId>&) override {
        return {MazeAbilityId(1), MazeAbilityId(2), MazeAbilityId(3)};
    }

    std::vector<int> Arenas;
};

struct NoTexts final : Configuration::ILocalizationProvider {
    const std::string& GetLocalizedString(Core::UILocalizationId) const override { return Text; }
    // The string is returned by reference, so it has to live in the object and not in the call.
    std::string Text;
};

// A floor of two stages with three arenas each, played in its first stage.
struct MazeFloorRules : Testing::ContainerTest {
    MazeFloorRules() {
        store->Dispatch(InitializeState::Of<Model::MazeAbilityState>(),
                        InitializeState(store->Get<State::MazeProgressState>()),
                        InitializeState::Of<Battle::MazeFloorCurrentStageState>(),
                        InitializeState::Of<Battle::PlayerBattleParametersState>());
        world = MakeRef<Ecs::World>();
        player = world->CreateEntity();
        // The chosen ability is written into this component, so the player must carry it before a
        // choice is made.
        world->Add(player, Rules::MazeAbilitySet{});
        DefineNew<Battle::EcsWorld>(world);
        DefineNew<Battle::PlayerEntity>(player);
        rolls = DefineNew<FixedRolls>();
        DefineNew<NoTexts>();
        Configure<Rules::MazeRegistry>(R"({"1": {}})");
        Configure<Rules::MazeAbilitiesRegistry>(R"({"1": {"ShowScreenDelaySeconds": 1}})");
        DefineNew<Model::MazeFloorData>(std::uint16_t{2}, std::vector{Core::LocationId(1), Core::LocationId(2)});
        // The stage is set before the controller is spawned, so it never sees the floor without
        // one.
        SetStage(0, 0);
        // A group apart from the test's own, so a test can destroy it with its controller and
        // still read the store and the screen.
        game = Add<GameGroup>();
        Spawn<MatchFlow::LocationExitService>(game);
        controller = Spawn<MazeController>(game);
    }

    // Writes the state directly and sends no event, so the controller learns of the stage when it
    // next reads it. The index counts from 0, and each stage has three arenas.
    void SetStage(int index, int completedArenas) {
        const auto stage = store->Get<Battle::MazeFloorCurrentStageState>();
        stage->LookupRef() = {.Stage = {.Index = index, .ArenasCount = 3}, .CompletedArenasCount = completedArenas};
    }

    Rules::ScreenType Screen() const { return store->Get<Model::ScreenState>()->ActiveScreen; }
    const Model::MazeAbilityState& Abilities() const { return *store->Get<Model::MazeAbilityState>(); }

    Ref<Ecs::World> world;
    Ecs::Entity player;
    Ref<FixedRolls> rolls;
    Handle<GameGroup> game;
    Handle<MazeController> controller;
};

TEST_F(MazeFloorRules, AnArenaRollsAndTheChoiceOpensAfterTheDelayWithKillsWorthNothing) {
    // The blocker is found in the game group as soon as the controller is there, before any arena
    // is completed.
    EXPECT_TRUE(game->Cast<ClassProgress::UnitDeadExperienceBlocker>());
    game->Send(Model::ArenaCompleted{.ArenaIndex = 2});
    // The roll is asked for the index of the arena plus one: 2 + 1 = 3.
    EXPECT_EQ(rolls->Arenas, std::vector{3});
    // The choice is allowed at once, and just the screen waits for the delay.
    EXPECT_TRUE(Abilities().CanTakeAbility);
    StepSeconds(0.5);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    // 0.5 + 0.6 = 1.1 seconds, just past the configured delay of one second.
    StepSeconds(0.6);
    EXPECT_EQ(Screen(), Rules::ScreenType::MazeSelectAbility);

    store->Dispatch(Model::MazeAbilitySelected{.Ability = MazeAbilityId(2)});
    // The first choice goes into the first slot of a set that started empty.
    EXPECT_EQ(world->Get<Rules::MazeAbilitySet>(player).Ability0, MazeAbilityId(2));
}

TEST_F(MazeFloorRules, AChoiceTakenOrAFloorLeftBeforeTheDelayOpensNoScreen) {
    game->Send(Model::ArenaCompleted{.ArenaIndex = 0});
    store->Dispatch(Model::MazeAbilitySelected{.Ability = MazeAbilityId(1)});
    // Longer than the delay of one second, so a screen still due would have opened by now.
    StepSeconds(1.5);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);

    game->Send(Model::ArenaCompleted{.ArenaIndex = 1});
    // Destroys the group at once, while the delay is still running, so the wait must end with its
    // controller.
    game->Owner().DestroyNow();
    StepSeconds(1.5);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    // The roll was made and never taken, so the missing screen is due to the floor being left and
    // not to a choice.
    EXPECT_TRUE(Abilities().CanTakeAbility);
}

TEST_F(MazeFloorRules, TheLastArenaOfTheLastStageEndsTheFloorWithoutARoll) {
    // Index 1 is the second and last of the two stages, with its three arenas counted as
    // completed.
    SetStage(1, 3);
    game->Send(Model::ArenaCompleted{.ArenaIndex = 2});
    EXPECT_TRUE(rolls->Arenas.empty());
    // The stage and its count are unchanged, so it is the index of the arena that makes the
    // difference: 2 is the last of three, and 1 still rolls.
    game->Send(Model::ArenaCompleted{.ArenaIndex = 1});
    EXPECT_EQ(rolls->Arenas, std::vector{2});
}

} // namespace
} // namespace Orvane::Client::Maze
