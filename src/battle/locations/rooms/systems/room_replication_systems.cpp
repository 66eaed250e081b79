/*
 * Keeps rooms and terminals alike for all members. Each is announced as an object with its full
 * state, and later changes of the lock follow as a number in a field of their own. Receivers
 * create the entity from the announcement and then apply those numbers through ToLock. In the
 * other direction, an activation event opens the terminal where it arrives, RoomUnlockSystem
 * passes that on to the room, and the lock systems send the result back out.
 */
#include "battle/core/interaction/interactable_object_template.h"
#include "battle/core/interaction/interaction_network_events.h"
#include "battle/core/match/terminal.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/locations/rooms/room.h"
#include "battle/locations/rooms/systems/declarations.h"
#include "battle/locations/rooms/systems/registration.h"

namespace Orvane::Battle {
namespace {

using TerminalFields = InteractableObjectTemplate;

// Turns a received number into a lock: 1 is locked, 0 is open. Only Value is filled in, so
// IsLockedByDefault keeps its default on this path.
IsLocked ToLock(std::int64_t number) {
    return {.Value = number > 0};
}

// Announces a room with its id, lock and arena mode. Later changes of the lock go through
// SendRoomLockSystem.
class ReplicateRoomsSystem final : public SendObjectSystem<Room, IsLocked, ArenaMode> {
public:
    ReplicateRoomsSystem() : SendObjectSystem(LocationRoomTemplate::Id, Sync::BeginOfSimulation) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity room) override {
        object.SetLong(LocationRoomTemplate::RoomId, Get<Room>(room).Id)
            .SetBool(LocationRoomTemplate::IsLocked, Get<IsLocked>(room).Value)
            .SetBool(LocationRoomTemplate::ArenaMode, Get<ArenaMode>(room).Value);
    }
};

class ReceiveRoomSystem final : public ReceiveObjectSystem {
public:
    ReceiveRoomSystem() : ReceiveObjectSystem(LocationRoomTemplate::Id) {}

private:
    // The id is set only here, as it stays the same for the life of the room. The lock and the
    // arena mode are left to UpdateObject.
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        const auto roomId = static_cast<int>(received.Constructor.Get(LocationRoomTemplate::RoomId));
        const Entity room = commands.CreateEntity(RoomAspect::Components());
        commands.Set(room, Room{roomId});
        commands.SetName(room, fmt::format("Room:{}", roomId));
        return room;
    }

    void UpdateObject(CommandBuffer& commands, Entity room, const ReceivedObject& received) override {
        commands.Set(room, ToLock(received.Constructor.Get(LocationRoomTemplate::IsLocked)));
        commands.Set(room, ArenaMode{received.Constructor.Get(LocationRoomTemplate::ArenaMode) > 0});
    }
};

// Announces a terminal with its ids, lock, place and the state of the work being done on it. The
// lock goes out as State, while later changes use the IsLocked field, and ReceiveTerminalSystem
// has to weigh the two.
class SendTerminalSystem final
    : public SendObjectSystem<Core::RoomTerminalId, IsLocked, Core::InstanceId, LocalTransform, ExecuteParameters> {
public:
    SendTerminalSystem() : SendObjectSystem(TerminalFields::TerminalId, Sync::EndOfSimulation) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity terminal) override {
        const ExecuteParameters& work = Get<ExecuteParameters>(terminal);
        object.SetLong(TerminalFields::ObjectId, Get<Core::RoomTerminalId>(terminal).Value)
            .SetBool(TerminalFields::State, Get<IsLocked>(terminal).Value)
            .SetLong(TerminalFields::InstanceId, Get<Core::InstanceId>(terminal).Value)
            .SetStructure(TerminalFields::Transform, Get<LocalTransform>(terminal))
            .SetStructure(TerminalFields::Owner,
                          ExecuteOwnerEvent{.IsInterrupted = work.IsInterrupted, .IsPrivate = work.IsPrivate});
    }
};

class ReceiveTerminalSystem final : public ReceiveObjectSystem {
public:
    ReceiveTerminalSystem() : ReceiveObjectSystem(TerminalFields::TerminalId) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& received) override {
        // The wire carries every whole number as 64 bits, so ids are narrowed to the width of
        // their own type, here and for the instance id below.
        const Core::RoomTerminalId terminalId(static_cast<int>(received.Constructor.Get(TerminalFields::ObjectId)));
        const Entity terminal = commands.CreateEntity(TerminalAspect::Components());
        commands.Set(terminal, terminalId);
        commands.SetName(terminal, fmt::format("Terminal({0}): {1}", terminalId.ToString(), terminal.Index));
        return terminal;
    }

    void UpdateObject(CommandBuffer& commands, Entity terminal, const ReceivedObject& received) override {
        const Relay::NetworkObjectConstructor& object = received.Constructor;
        // The lock as it was when the terminal was announced. It serves two purposes below: as the
        // fallback for the lock, and as the source of IsActive.
        const std::int64_t state = object.Get(TerminalFields::State);
        commands.Set(terminal, Core::InstanceId(static_cast<std::uint16_t>(object.Get(TerminalFields::InstanceId))));
        // For a member that joins late, the lock may have changed since the terminal was made.
        commands.Set(terminal, ToLock(object.TryGet(TerminalFields::IsLocked).value_or(state)));
        // Follows the announced state and not the later lock, in line with CreateTerminal, which
        // makes the terminal of a room that starts locked active.
        commands.Set(terminal, InteractionObjectState{.IsActive = state > 0});
        commands.Set(terminal, object.Get<LocalTransform>(TerminalFields::Transform));
        // The work record is optional; without it the terminal's ExecuteParameters are left as
        // they are. The owner is named by a network id, which has to be turned into the entity
        // that stands for it in this world.
        if (const auto work = object.TryGet<ExecuteOwnerEvent>(TerminalFields::Owner)) {
            const Entity user = received.NetworkObjects.EntityOf(work->OwnerId);
            commands.Set(terminal, ExecuteParameters{user, work->IsInterrupted, work->IsPrivate});
        }
    }
};

// The room follows where the world is computed, and its new state comes back from there.
class ReceiveActivateTerminalEventSystem final : public ReceiveSystem<ActivateTerminalNetworkEvent> {
    void Set(CommandBuffer& commands, Entity terminal, const ActivateTerminalNetworkEvent&) override {
        // Only a locked terminal reacts, so a second event for the same terminal changes nothing.
        // An entity without a lock is ignored.
        if (const auto* lock = Find<IsLocked>(terminal); lock && lock->Value) {
            // The default is copied over, since setting the component replaces it whole and would
            // otherwise lose how the terminal began.
            commands.Set(terminal, IsLocked{.Value = false, .IsLockedByDefault = lock->IsLockedByDefault});
        }
    }
};

} // namespace

void AddRoomReplicationSystems(SystemRegistry& systems) {
    using Group = Systems::RoomSystemGroup;
    // The inverse of ToLock. IsLockedByDefault is not sent.
    const auto toNumber = [](const IsLocked& lock) { return lock.Value ? 1 : 0; };
    systems.Add<ReplicateRoomsSystem>().In<Group>();
    systems.Add<SendTerminalSystem>().In<Group>();
    // Rooms and terminals share the lock component and so the same system type. The field id
    // decides which of the two a system serves, and the name tells the two systems apart.
    systems.Add<SendLongSystem<IsLocked>>(LocationRoomTemplate::IsLocked, toNumber)
        .Named("SendRoomLockSystem")
        .In<Group>();
    systems.Add<SendLongSystem<IsLocked>>(TerminalFields::IsLocked, toNumber)
        .Named("SendTerminalLockSystem")
        .In<Group>();

    using ReceiveLockSystem = ReceiveChangesSystem<IsLocked, std::int64_t>;
    // The object systems create rooms and terminals, and the lock systems below apply what changes
    // afterwards.
    systems.Add<ReceiveRoomSystem>();
    systems.Add<ReceiveTerminalSystem>();
    systems.Add<ReceiveLockSystem>(LocationRoomTemplate::IsLocked, &ToLock).Named("ReceiveRoomLockSystem");
    systems.Add<ReceiveLockSystem>(TerminalFields::IsLocked, &ToLock).Named("ReceiveTerminalLockSystem");
    systems.Add<ReceiveActivateTerminalEventSystem>();
}

} // namespace Orvane::Battle
