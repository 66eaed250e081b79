#pragma once

#include <map>

#include "core/ids/user_id.h"
#include "core/store/store.h"
#include "rules/containers/player_items_interface.h"
#include "support/backend/test_backend.h"

namespace Orvane::Rules {
class IItemCreationService;
class IItemModifierService;
class IItemModifierGenerationService;
} // namespace Orvane::Rules

namespace Orvane::Testing {

class BackendMetaStore;

// The sample game's configuration as the backend reads it, and the rule services that the exchanges share, made as the
// client's installers make them. One for the process: it outlives every start of the client.
class BackendRules {
public:
    static BackendRules& Instance();

    // Throws when the sample game has no such registry.
    template <class Registry>
    Ref<Registry> Get() const {
        for (const Ref<Object>& registry : registries) {
            if (Ref<Registry> found = registry.As<Registry>()) {
                return found;
            }
        }
        ThrowMissing(typeid(Registry).name());
    }

    Ref<Rules::IItemModifierService> Modifiers;
    Ref<Rules::IItemModifierGenerationService> ModifierGeneration;
    Ref<Rules::IItemCreationService> ItemCreation;

private:
    BackendRules();
    [[noreturn]] static void ThrowMissing(const char* registry);

    std::vector<Ref<Object>> registries;
};

// One player's stored states as a shared rule works on them on the backend: a store of copies, read as the rule first
// asks for each, with the client's own PlayerItems over it. Commit stores the stored events that the rule dispatched,
// as one change that tells the player; nothing reaches the backend's states before.
class BackendPlayer {
public:
    BackendPlayer(BackendMetaStore& meta, Core::UserId user);
    ~BackendPlayer();

    // The player who made the call.
    static Core::UserId Of(TestBackend& backend, const BackendCall& call);

    IStore& Store() { return *store; }
    Rules::IPlayerItems& Items() { return *items; }
    template <class T>
    const T& Get() {
        return *store->Get<T>();
    }

    // What the rule has dispatched so far, to be stored.
    const StoreEvents& Dispatched() const;
    void Commit();

private:
    class WorkingStore;

    BackendMetaStore& meta;
    Core::UserId user;
    Ref<WorkingStore> working;
    Ref<IStore> store;
    Ref<Rules::IPlayerItems> items;
};

// Every item and currency that a player holds, by id: what an exchange may change only as its rule says.
using Holdings = std::map<Core::ItemId, std::int64_t>;
Holdings HoldingsOf(BackendMetaStore& meta, Core::UserId user);
// Of the working copy, as the rule has left it so far.
Holdings HoldingsOf(BackendPlayer& player);
// Of a client's own store.
Holdings HoldingsOf(IClientSideStore& store);
// "id:count" for each, in order of id.
std::string ToString(const Holdings& holdings);
// Each leaves out the ids that end at 0.
Holdings& Add(Holdings& holdings, const Holdings& change);
Holdings Difference(Holdings after, const Holdings& before);

} // namespace Orvane::Testing
