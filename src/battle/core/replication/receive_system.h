#pragma once

#include <functional>
#include <vector>

#include "battle/core/replication/native_list_codec.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/network_object_storage.h"
#include "battle/core/replication/systems/declarations.h"
#include "battle/core/replication/templates.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// The part of a ReceiveSystem that does not depend on what it receives.
class ReceiveSystemBase : public System {
public:
    using DefaultGroup = Systems::NetworkSystemGroup;

protected:
    // A value is usually early because its object came in the same batch, and gets its entity in the next frame.
    using EarlyValue = std::function<void(CommandBuffer&, Entity)>;

    ReceiveSystemBase();

    const Relay::Reader& Reader() const;
    // The null entity for an object that has none here.
    Entity FindEntityById(const Relay::NetworkObjectId& objectId) const;

    void KeepForLater(const Relay::NetworkObjectId& objectId, EarlyValue apply);
    void RetryEarlyValues();

private:
    struct NetworkCommandBufferEntry {
        Relay::NetworkObjectId NetworkObjectId;
        EarlyValue Apply;
        int KeepUntilFrame = 0;
        bool IsApplied = false;
    };

    std::vector<NetworkCommandBufferEntry> waiting;
};

// Hands each change of a field, or each event, to `Set` with the entity of its object. What `Set` records takes effect
// at the start of the next frame. Values come from other members: check ids, counts and floats before using them.
template <class TValue>
class ReceiveSystem : public ReceiveSystemBase {
public:
    explicit ReceiveSystem(Relay::FieldId::Long field)
        : read([field](const Relay::Reader& reader) { return reader.GetModifiedLongs(field); }) {}
    explicit ReceiveSystem(Relay::FieldId::Double field)
        : read([field](const Relay::Reader& reader) { return reader.GetModifiedDoubles(field); }) {}
    explicit ReceiveSystem(Relay::FieldId::Structure field)
        : read([field](const Relay::Reader& reader) { return reader.GetModifiedStructures<TValue>(field); }) {}
    explicit ReceiveSystem(Relay::FieldId::Event field = TValue::EventId)
        : read([field](const Relay::Reader& reader) { return reader.GetEvents<TValue>(field); }) {}

protected:
    virtual void Set(CommandBuffer& commands, Entity entity, const TValue& value) = 0;

    void OnUpdate() override {
        RetryEarlyValues();
        for (const Relay::NetworkCommand<TValue>& command : read(Reader())) {
            if (const Entity entity = FindEntityById(command.ObjectId); !entity.IsNull()) {
                Set(GroupCommands(), entity, command.Data);
            } else {
                KeepForLater(command.ObjectId, [this, value = command.Data](CommandBuffer& commands, Entity found) {
                    Set(commands, found, value);
                });
            }
        }
    }

private:
    std::function<std::vector<Relay::NetworkCommand<TValue>>(const Relay::Reader&)> read;
};

// Stores what arrives in a component, or a list in a buffer, and enables that: as it is, or as a function maps it.
// An entity that lacks the component is left alone, so a member cannot put one where it does not belong.
template <class TComponent, class TValue = TComponent>
class ReceiveComponentSystem final : public ReceiveSystem<TValue> {
public:
    using Map = std::function<TComponent(const TValue&)>;

    template <class TField>
    explicit ReceiveComponentSystem(TField field, Map map = {}) : ReceiveSystem<TValue>(field), map(std::move(map)) {}

private:
    void Set(CommandBuffer& commands, Entity entity, const TValue& value) override {
        if (!this->template Has<TComponent>(entity)) {
            return;
        }
        if constexpr (Ecs::BufferElement<TComponent>) {
            NativeListCodecUtils::OverwriteBuffer(commands.SetBuffer<TComponent>(entity), value);
        } else if constexpr (std::same_as<TComponent, TValue>) {
            commands.Set(entity, map ? map(value) : value);
        } else {
            commands.Set(entity, map(value));
        }
        if constexpr (Ecs::EnableableComponent<TComponent>) {
            commands.SetEnabled<TComponent>(entity, true);
        }
    }

    Map map;
};

} // namespace Orvane::Battle
