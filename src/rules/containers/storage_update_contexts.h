#pragma once

#include "rules/containers/store_container_update_context.h"
#include "state/inventory/player_storage_state.h"

namespace Orvane::Rules {

namespace PlayerStorageStateUtils {

State::PlayerStorageElementAddedEvent CreateNewStorageElementEvent(std::int64_t id, const State::ItemList& items,
                                                                   int labelId, std::string labelKey,
                                                                   std::string iconGuid);
void CreateNewStorageElement(IStore& store, std::int64_t id, const State::ItemList& items, int labelId,
                             std::string label, std::string iconGuid);

} // namespace PlayerStorageStateUtils

// The kits of the player storage. Every request makes a new context, whose changes are lost unless it is dispatched.
// The dispatch that empties a kit erases it, and its id then throws KeyNotFoundException.
class IPlayerStorageUpdateContexts : public virtual Object {
public:
    virtual Ref<State::IStoreContainerUpdateContext> GetStorageUpdateContextById(std::int64_t elementId) = 0;
    // The stored slots themselves.
    virtual const State::SlotList& GetItemsById(std::int64_t elementId) = 0;

    virtual void CreateElement(const State::ItemList& items, int labelId, std::string label, std::string iconGuid) = 0;
    // The same, for the caller to dispatch.
    virtual State::PlayerStorageElementAddedEvent CreateNewElementEvent(const State::ItemList& items, int labelId,
                                                                        std::string labelKey, std::string iconGuid) = 0;
};

class PlayerStorageUpdateContexts final : public IPlayerStorageUpdateContexts {
public:
    PlayerStorageUpdateContexts(Ref<IStore> store, Ref<State::PlayerStorageState> state);
    ~PlayerStorageUpdateContexts() override;

    Ref<State::IStoreContainerUpdateContext> GetStorageUpdateContextById(std::int64_t elementId) override;
    const State::SlotList& GetItemsById(std::int64_t elementId) override;

    void CreateElement(const State::ItemList& items, int labelId, std::string label, std::string iconGuid) override;
    State::PlayerStorageElementAddedEvent CreateNewElementEvent(const State::ItemList& items, int labelId,
                                                                std::string labelKey, std::string iconGuid) override;

    // Visits the kits in the order they were made.
    void GetContainers(const std::function<void(std::int64_t elementId, const State::SlotList&)>& visit) const;

private:
    std::int64_t NextId();

    Ref<IStore> store;
    Ref<State::PlayerStorageState> state;
    std::int64_t idGenerator; // counts on from the time, so that it passes the ids of earlier runs
};

} // namespace Orvane::Rules
