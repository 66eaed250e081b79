#pragma once

#include "state/containers/container_update_context.h"

namespace Orvane::Rules {

// What the contexts of all stored containers share. Nothing reaches the store before a dispatch.
class StoreContainerUpdateContext : public State::IStoreContainerUpdateContext {
public:
    ~StoreContainerUpdateContext() override;

    State::SlotList& TemporaryContainer() final { return workingCopy; }
    State::ContainerEvents* UpdateEvents() final { return &updateEvents; }
    bool CanSetItem() const override { return true; }

    void Dispatch() final;
    StoreEvents GetUpdateEventsAndClearContext() override;

protected:
    explicit StoreContainerUpdateContext(Ref<IStore> store);

    // The event of the state that owns the container.
    virtual StoreEvent CreateStoreEvent(const State::AnyContainerEvent& event) const = 0;

    // Makes the working copy those slots, padded with empty ones to MaxSlots.
    void CopyFrom(const State::SlotList& stored);

    State::SlotList workingCopy;
    State::ContainerEvents updateEvents;

private:
    Ref<IStore> store;
};

// Hands out the contexts of containers that stand in a location, by the id of their object.
class IContainerUpdateContexts : public virtual Object {
public:
    virtual Ref<State::IStoreContainerUpdateContext> GetContainerUpdateContext(int containerId) = 0;
    // The stored slots themselves.
    virtual const State::SlotList& GetItems(int containerId) = 0;
};

// The chests, mines and remains of the current location.
class ILocationContainerUpdateContexts : public IContainerUpdateContexts {
public:
    virtual void InitializeContainer(int containerId, const State::SlotList& items) = 0;
    virtual void OpenContainer(int containerId) = 0;
    virtual void CloseContainer(int containerId) = 0;
};

} // namespace Orvane::Rules
