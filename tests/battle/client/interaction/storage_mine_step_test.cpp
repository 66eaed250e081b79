/*
 * Drives the step that opens a storage mine while crafting is free, and counts what the player
 * holds once the opening has ended. The fixture builds the location and its container first, then
 * the vault's group, and spawns the step into it last. A test scripts the service's answer, sends
 * one interaction through Open and compares item counts. Two prices are in play, the interaction's
 * own two ore and the cost in the service's answer, and the tests vary how these agree and where
 * the opening breaks off.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/mine_providers.h"
#include "battle/client/interaction/storage_mine_step.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/objects/mine_objects.h"
#include "client/location_state/location_state_provider_activator.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/destroy_token_source.h"
#include "core/container/group_builder.h"
#include "model/battle/player_in_game_state.h"
#include "model/crafting/free_craft_state.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/storage_mine_api.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_state_provider.h"
#include "model/popups/popup_state.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/locations/location_registry.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "state/locations/locations_state.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"
#include "support/player_items/test_player.h"

namespace Orvane::Battle {
namespace {

using Testing::InPocket;
using Testing::ItemOf;

constexpr Core::LocationId Crypt{2};
constexpr Core::MineId Vault{5};
// The same number is the mine's instance id in the crypt's room, the key of its container in the
// location and the id that the vault's object answers with, so all three must stay equal.
constexpr int VaultId = 7;
constexpr Core::ContainerSlotsConfigId VaultSlots{10};

class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return VaultId; }
};

// The vault's price is two ore.
class PricedInteraction final : public Data, public IInteractionProvider {
public:
    Core::InteractionId CurrentInteractionId() const override { return {}; }
    std::uint16_t TickCount() const override { return 1; }
    Battle::InteractionCostData InteractionCostData() const override {
        return {Rules::InteractionCostType::Item, {Testing::ItemIdOf("ore"), 2}};
    }
    bool RequireLocationCompletion() const override { return false; }
    InteractionVariants GetInteractionVariants() const override { return {}; }
};

// Answers what the test sets, or fails the call.
class ScriptedMineApi final : public Data, public Model::IStorageMineApi {
public:
    // The co_return makes the whole body a coroutine, so the throw below goes to the task's
    // promise and not straight out of the call. The count rises before the throw, so a failed call
    // is still seen as having been asked.
    Task<Rules::StorageMineOpenResult> OpenAsync(Core::MineId, std::uint8_t, std::uint16_t) override {
        ++Calls;
        if (Fails) {
            throw std::runtime_error("the service is gone");
        }
        co_return Answer;
    }

    Rules::StorageMineOpenResult Answer;
    bool Fails = false;
    int Calls = 0;
};

// A relay that never answers: every request is cancelled, as when its time runs out.
class SilentRelay final : public Data, public IBattleNetworkRequestService {
protected:
    // The request is cancelled before Enqueue returns, whatever time limit was passed, so a test
    // need not step time to see the claim fail.
    void Enqueue(Ref<IRequestContext> context, TimeSpan) override { context->Cancel(); }
};

// A vault of the crypt in local play, before a player who owns nothing.
struct StorageMineStep : Testing::ContainerTest {
    // The order matters: registries and store states come first, then the game group is built on
    // them, then the container is filled, and the vault's object comes last.
    StorageMineStep() {
        player.DefineIn(*group);
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{}));
        Rules::LocationEntry crypt{.Name = "crypt", .MatchType = Rules::MatchType::Farm};
        crypt.Rooms.push_back({.Mines = {{.InstanceId = Core::InstanceId{VaultId}, .MineId = Vault}}});
        DefineNew<Rules::LocationRegistry>()->Add(Crypt, crypt);
        DefineNew<Rules::ContainerSlotsConfigRegistry>()->Add(VaultSlots, {.SlotsCount = 4});
        store->Dispatch(InitializeState(MakeRef<State::LocationsState>()),
                        InitializeState(MakeRef<Model::PlayerInGameState>()));
        store->AddMiddleware(Ref<IEventMiddleware>(MakeRef<Services::AutoCompleteStoreMiddleware>()));
        api = DefineNew<ScriptedMineApi>();

        game = Add<GameGroup>();
        game->Define(MakeRef<Model::CurrentLocationId>(Crypt));
        game->Define(MakeRef<Model::CurrentLocationData>(Crypt, 1, 0, DateTime{}));
        game->Define(MakeRef<EcsWorld>(world));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<Client::LocationState::LocationStateProviderActivator>();
        // Awaited because the lines below cast to the location state provider and the container
        // contexts, and nothing above defines either by hand.
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
        // The container gets the four-slot config registered above, one ore, and is opened. That
        // ore lies in the vault and not with the player, so the player's own count of ore still
        // starts at zero.
        group->Cast<Model::LocationStateProvider>()->ContainerSlotsConfigIds.Set(VaultId, VaultSlots);
        group->Cast<Rules::ILocationContainerUpdateContexts>()->InitializeContainer(VaultId, {ItemOf("ore", 1)});
        group->Cast<Rules::ILocationContainerUpdateContexts>()->OpenContainer(VaultId);

        vault = Spawn<GroupComponent>(game);
        vault->Define(MakeRef<FixedObjectId>());
        vault->Define(MakeRef<PricedInteraction>());
        vault->Define(MakeRef<MineEntityReference>(world->CreateEntityWith(Replica{})));
        Spawn<MineIdProvider>(vault);
        // Spawned after the ids, the price and the entity are in the group, then given one frame
        // to start before a test interacts with it.
        step = Spawn<StorageMineContainerInteractionStep>(vault);
        StepFrame();
    }

    // Call this before Open, as the state has to be set by the time the step handles the
    // interaction.
    void MakeAllFree() const { store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true}); }

    // Goes through the interface and reads the step handle at each call, so a test that replaces
    // the step opens with the new one. The two frames let the asynchronous opening run to its end,
    // so the counts can be read as soon as this returns.
    void Open() {
        const auto args = MakeRef<InteractionArguments>();
        Ref<IInteractionStep>(step.Get())->ProcessInteraction(*args);
        StepFrame();
        StepFrame();
    }

    Testing::TestPlayer player{store};
    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    Ref<ScriptedMineApi> api;
    Handle<GameGroup> game;
    Handle<GroupComponent> vault;
    Handle<StorageMineContainerInteractionStep> step;
};

// With everything free the price is lent before the service is asked; an opening that the service refuses, that the
// client finds it cannot pay, or whose call fails gives it back, and the player holds what they held before.
TEST_F(StorageMineStep, AFreeOpeningThatEndsEarlyTakesBackThePriceItLent) {
    MakeAllFree();
    // The wood is no part of any price here. It shows that giving back the loan takes the lent ore
    // and nothing else.
    player.Put(InPocket(0), ItemOf("wood", 3));
    // In the third case the service accepts, but two ore were lent and it asks for three, so the
    // client cannot pay and the four essence must not be given.
    const struct {
        const char* End;
        Rules::StorageMineOpenResult Answer;
        bool Fails;
    } ends[] = {
        {"refused", {.Error = Rules::StorageMineOpenError::TooManyRequests}, false},
        {"refused for the price", {.Error = Rules::StorageMineOpenError::NotEnough}, false},
        {"a price above the lent one",
         {.Rewards = {ItemOf("essence", 4)}, .OpenCost = {{Testing::ItemIdOf("ore"), 3}}},
         false},
        {"a failed call", {}, true},
    };
    // All the cases run on one fixture and one player, so ore left over from one case would also
    // show in the next.
    for (const auto& end : ends) {
        SCOPED_TRACE(end.End);
        api->Answer = end.Answer;
        api->Fails = end.Fails;
        // The call count is not reset between cases, so each one is measured from where the last
        // ended.
        const int calls = api->Calls;
        // Filled only for the failing call, and before Open, because the error is logged while the
        // opening runs. It lives to the end of the turn, so the other cases run with no error
        // expected.
        std::optional<Testing::ExpectedLog> failed;
        if (end.Fails) {
            failed.emplace(LogLevel::Error, "the service is gone");
        }
        Open();
        EXPECT_EQ(api->Calls, calls + 1) << "the service was not asked";
        EXPECT_EQ(player.Count("ore"), 0u) << "the lent price stayed with the player";
        EXPECT_EQ(player.Count("essence"), 0u) << "an ended opening gave its rewards";
        EXPECT_EQ(player.Count("wood"), 3u);
    }
}

// The backend has opened the vault, but the battle's claim gets no answer: the opening ends, and the lent price goes.
TEST_F(StorageMineStep, AFreeOpeningWhoseClaimFailsTakesBackThePriceItLent) {
    // The fixture's step was spawned and started before this relay was in the group, so a second
    // step is spawned after it. Open then uses only the new one.
    vault->Define(MakeRef<SilentRelay>());
    step = Spawn<StorageMineContainerInteractionStep>(vault);
    MakeAllFree();
    // The cost equals the two ore lent, so the price cannot be what ends this opening and only the
    // claim is left to fail.
    api->Answer = {.Rewards = {ItemOf("essence", 4)}, .OpenCost = {{Testing::ItemIdOf("ore"), 2}}};
    {
        // The block ends this expectation right after the opening, before the counts are checked.
        const Testing::ExpectedLog unclaimed(LogLevel::Error, "was not given to the player");
        Open();
    }
    EXPECT_EQ(api->Calls, 1);
    EXPECT_EQ(player.Count("ore"), 0u) << "the lent price stayed with the player";
    EXPECT_EQ(player.Count("essence"), 0u) << "an unclaimed opening gave its rewards";
}

// The opening that goes on pays with what it lent: the player ends with the rewards and nothing of the price.
TEST_F(StorageMineStep, AFreeOpeningPaysWithWhatItLent) {
    MakeAllFree();
    api->Answer = {.Rewards = {ItemOf("essence", 4)}, .OpenCost = {{Testing::ItemIdOf("ore"), 2}}};
    Open();
    // The player starts with no ore, is lent two and pays two, which leaves none. An opening that
    // ended early would leave none as well, so it is the essence below that proves this one went
    // through.
    EXPECT_EQ(player.Count("ore"), 0u);
    EXPECT_EQ(player.Count("essence"), 4u);
}

} // namespace
} // namespace Orvane::Battle
