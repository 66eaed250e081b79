/*
 * Loads player states through the meta store loader from a backend kept in memory, and checks what
 * ends up in the store. A test first puts snapshots into the backend with `Hold`, then calls
 * `Load`, which waits for the loader and dispatches the events it returns. A test that holds
 * nothing plays the new player. Some tests also call the functions that load or store another
 * user's states, on the same backend.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/meta_store/loader_registry.h"
#include "state/modules.h"
#include "state/player/load_handlers.h"
#include "state/player/player_resurrection_state.h"
#include "state/settings/settings_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::State {
namespace {

// Answers every request with all the snapshots it has.
struct Backend final : IMetaStoreService {
    Task<std::vector<MetaStoreSnapshot>> LoadAsync(std::vector<StateKey> keys, CancellationToken) override {
        Asked = std::move(keys);
        co_return Snapshots;
    }

    Task<> StoreAsync(std::vector<StoreTask> tasks, CancellationToken) override {
        Stored = std::move(tasks);
        return {};
    }

    std::vector<MetaStoreSnapshot> Snapshots;
    std::vector<StateKey> Asked;
    std::vector<StoreTask> Stored;
};

// Registered as a type but given no load handler, so the loader has to pass over it.
struct UnlistedState final : IStoredState {};

struct StateLoading : Testing::ContainerTest {
    StateLoading() {
        RegisterStateModules();
        TypeRegistry::AddModule("orvane.test", [](Module& module) { module.Add<UnlistedState>(); });
        Install([](DependencyTree& tree) {
            tree.RegisterMultiple<IMetaStateLoadHandler>(MetaStateLoadHandlersCollector::GetHandlers());
        });
        // Built last: the modules, the load handlers and the backend, whose initializer runs
        // before this body, are in place by then.
        loader = Build<MetaStoreLoaderRegistry>();
    }

    // Returns the same object that the snapshot carries, so a test can look for it in the store
    // afterwards.
    template <class T>
    Ref<T> Hold(std::uint64_t revision) {
        const Ref<T> state = MakeRef<T>();
        backend->Snapshots.push_back({.StateType = TypeId<T>(), .Value = state, .Revision = revision});
        return state;
    }

    // When loading fails, `Result` throws before the dispatch, and the store keeps what it had.
    MetaStoreLoadResult Load() {
        const MetaStoreLoadResult result = loader->LoadAsync().Result();
        store->Dispatch(result.InitEvents);
        return result;
    }

    Ref<Backend> backend = DefineNew<Backend>();
    Ref<IMetaStoreLoaderRegistry> loader;
    const Core::UserId friendId{Guid::Parse("700636aa-659d-49f0-b20e-a937f061b416")};
};

TEST_F(StateLoading, ANewPlayerIsCreatedByTheHandlers) {
    EXPECT_EQ(Load().Revisions.Count(), 0);
    EXPECT_EQ(backend->Asked.size(), MetaStateLoadHandlersCollector::GetStoredStates().size());
    EXPECT_FALSE(loader->ContainsHandler(TypeId<UnlistedState>()));
    EXPECT_FALSE(loader->ContainsHandler(TypeId<SettingsState>()));

    // The backend reported no revision, so this 2 comes from the events that set the new player
    // up.
    EXPECT_EQ(store->GetSnapshot<PlayerState>().Revision, 2);
    EXPECT_EQ(store->Get<PlayerLocationState>()->CurrentLocationId,
              Configuration::LocationConstant::TutorialCatacombId);
    EXPECT_EQ(store->Get<PlayerInventoryState>()->Pockets.Items, SlotList(30));
    EXPECT_EQ(store->Get<PlayerInventoryState>()->Preset.Items, SlotList(15));
}

TEST_F(StateLoading, ANewPlayerHasAnEmptyClassState) {
    const StoreEvents events = Load().InitEvents;
    const auto* created =
        FindFirst(events, [](EventView event) { return event.GetStateType() == TypeId<PlayerClassState>(); });
    // `created` is tested first, as it is null when no event concerns that state.
    ASSERT_TRUE(created && created->As<InitializeState>()->State);
    EXPECT_EQ(store->GetSnapshot<PlayerClassState>().Revision, 0);
}

TEST_F(StateLoading, WhatTheBackendHoldsIsInstalledAsItCame) {
    const auto player = Hold<PlayerState>(7);
    const auto tokens = Hold<PlayerResurrectionState>(3);
    Hold<UnlistedState>(1);
    // The backend returned the unlisted snapshot too, but without a handler it gets no revision.
    EXPECT_EQ(Load().Revisions.Keys(), (std::vector{TypeId<PlayerState>(), TypeId<PlayerResurrectionState>()}));
    // The revision stays the backend's 7; nothing is added to it as it is for a new player.
    EXPECT_EQ(store->GetSnapshot<PlayerState>(), (Snapshot<PlayerState>{7, player}));
    EXPECT_EQ(store->Get<PlayerResurrectionState>(), tokens);
}

TEST_F(StateLoading, DuplicatesAndStatesOfTheWrongClassFail) {
    const Ref<IMetaStateLoadHandler> handler = MakeRef<PlayerMetaStoreLoadHandler>();
    EXPECT_THROW(MakeRef<MetaStoreLoaderRegistry>(backend, std::vector{handler, handler}), ArgumentException);

    Hold<PlayerState>(1);
    // The snapshot still claims to be a `PlayerState`, so only the cast of its value can notice
    // the mismatch.
    backend->Snapshots[0].Value = MakeRef<PlayerClassState>();
    EXPECT_THROW(Load(), InvalidCastException);
    EXPECT_THROW(LoadStatesForUser<PlayerState>(*backend, friendId, {}).Result(), InvalidCastException);
    // Now two snapshots claim the same type, and the first still has the wrong class. The
    // duplicate is the error reported, so it is found before any value is cast.
    Hold<PlayerState>(2);
    EXPECT_THROW(Load(), ArgumentException);
}

TEST_F(StateLoading, AnotherPlayersStatesMayBeMissing) {
    EXPECT_THROW(LoadStatesForUser<PlayerState>(*backend, friendId, {}).Result(), ArgumentOutOfRangeException);
    EXPECT_FALSE(LoadStatesForUserOrDefault<PlayerState>(*backend, friendId, {}).Result());

    const auto held = Hold<PlayerClassState>(1);
    // When two types are asked for and one is held, the missing one comes back null instead of
    // throwing.
    const auto [player, classes] = LoadStatesForUser<PlayerState, PlayerClassState>(*backend, friendId, {}).Result();
    EXPECT_FALSE(player);
    EXPECT_EQ(classes, held);

    const StateKey key{TypeId<PlayerState>(), StateOwner::ForUser(friendId)};
    // `Asked` holds the keys of the latest request only, in the order of the template arguments.
    EXPECT_EQ(HashOf(backend->Asked.at(0)), HashOf(key));
    const StoreEvent renamed = NameChangedEvent{.Name = "Ilse"};
    StoreForUser(*backend, friendId, 4, renamed, {});
    EXPECT_EQ(backend->Stored.at(0), (StoreTask{key, 4, {renamed}}));
    // Another name makes the tasks differ, which shows that the comparison above looks into the
    // events.
    EXPECT_NE(backend->Stored.at(0), (StoreTask{key, 4, {NameChangedEvent{.Name = "Ulf"}}}));
}

} // namespace
} // namespace Orvane::State
