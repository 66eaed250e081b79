/*
 * Replicates the maze floor, its timer and its stage in both directions. Whole objects carry the
 * full set of values when an entity is first sent, and separate senders and receivers carry the
 * later changes of single fields. On the receiving side CreateObject builds a Replica entity with
 * the fixed values, and UpdateObject writes those that vary. The started and completed tags are
 * derived from received values, so both the object path and the field path go through the same
 * helpers.
 */
#include "battle/core/arenas/systems/declarations.h"
#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/maze_utils.h"
#include "battle/core/maze/systems/registration.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_object_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

using Floor = MazeFloorTemplate;
using Timer = MazeFloorTimerTemplate;
using Stage = MazeFloorStageTemplate;

// Whole numbers travel in the wire's Long type, while the components hold int, so values must stay
// within the range of int.
int IntOf(const ReceivedObject& object, Relay::FieldId::Long field) {
    return static_cast<int>(object.Constructor.Get(field));
}

// Times are float in the components and are widened to double for sending. Casting back restores
// the same float, so nothing is lost on the way.
float FloatOf(const ReceivedObject& object, Relay::FieldId::Double field) {
    return static_cast<float>(object.Constructor.Get(field));
}

// Completion is the presence of the tag, so false has to remove it and not merely skip the Add.
// Both the object receiver and the field receiver for the stage end here.
void SetStageCompleted(CommandBuffer& commands, Entity stage, bool isCompleted) {
    if (isCompleted) {
        commands.Add<MazeFloorStageCompleted>(stage);
    } else {
        commands.Remove<MazeFloorStageCompleted>(stage);
    }
}

class SendMazeFloorObjectSystem final : public SendObjectSystem<MazeFloor, CompletedArenasCount> {
public:
    SendMazeFloorObjectSystem() : SendObjectSystem(Floor::Id, Sync::EndOfInitialization) {}

private:
    // FloorIndex, StageIndex and StagesCount are sent only in this object; of the floor's values
    // here, just the completed arenas have a sender of their own in AddSenders.
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity entity) override {
        const MazeFloor& floor = Get<MazeFloor>(entity);
        object.SetLong(Floor::FloorIndex, floor.FloorIndex)
            .SetLong(Floor::StageIndex, floor.StageIndex)
            .SetLong(Floor::StagesCount, floor.StagesCount)
            .SetLong(Floor::CompletedArenasCount, Get<CompletedArenasCount>(entity).Value);
    }
};

// Selected by MazeFloorStartTime alone, but ReadTimer needs the other timer components too. An
// entity with a start time must therefore be built from TimerComponents.
class SendMazeTimerObjectSystem final : public SendObjectSystem<MazeFloorStartTime> {
public:
    SendMazeTimerObjectSystem() : SendObjectSystem(Timer::Id, Sync::EndOfInitialization) {}

private:
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity entity) override {
        const auto timer = MazeFloorTimerUtils::ReadTimer(*this, entity);
        object.SetDouble(Timer::StartTime, timer.StartTime)
            .SetDouble(Timer::PauseDuration, timer.PauseDuration)
            .SetDouble(Timer::PenaltyDuration, timer.PenaltyDuration)
            .SetStructure(Timer::CurrentPause, timer.CurrentPause)
            .SetLong(Timer::ResurrectionsCount, timer.ResurrectionsCount);
    }
};

class SendMazeFloorStageObjectSystem final : public SendObjectSystem<MazeFloorStage, CompletedArenasCount> {
public:
    SendMazeFloorStageObjectSystem() : SendObjectSystem(Stage::Id, Sync::EndOfInitialization) {}

private:
    // The completed tag is written as a flag, so a stage that is already completed when its object
    // is sent arrives as completed, without waiting for the separate field.
    void WriteFields(Relay::NetworkObjectBuilder& object, Entity entity) override {
        const MazeFloorStage& stage = Get<MazeFloorStage>(entity);
        object.SetLong(Stage::Index, stage.Index)
            .SetLong(Stage::ArenasCount, stage.ArenasCount)
            .SetLong(Stage::CompletedArenasCount, Get<CompletedArenasCount>(entity).Value)
            .SetBool(Stage::IsCompleted, Has<MazeFloorStageCompleted>(entity));
    }
};

class ReceiveMazeFloorObjectSystem final : public ReceiveObjectSystem {
public:
    ReceiveMazeFloorObjectSystem() : ReceiveObjectSystem(Floor::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        // The order here is that of the struct, with StagesCount before StageIndex, and differs
        // from the order of writing in the sender. That does no harm, since values are read by
        // field id. Floor 2 with four stages, at index 1, becomes {2, 4, 1}.
        const MazeFloor floor{IntOf(object, Floor::FloorIndex), IntOf(object, Floor::StagesCount),
                              IntOf(object, Floor::StageIndex)};
        // The count of 0 is a placeholder; UpdateObject takes the real one from the object.
        return MazeBattleUtils::CreateMazeFloorEntity(MazeBattleUtils::FloorComponents<Replica>(), commands, floor, 0);
    }

    void UpdateObject(CommandBuffer& commands, Entity floor, const ReceivedObject& object) override {
        commands.Set(floor, CompletedArenasCount{IntOf(object, Floor::CompletedArenasCount)});
    }
};

class ReceiveMazeFloorTimerObjectSystem final : public ReceiveObjectSystem {
public:
    ReceiveMazeFloorTimerObjectSystem() : ReceiveObjectSystem(Timer::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject&) override {
        // Starts from empty values: a start time of 0 leaves the timer without its started tag,
        // and a pause of {0, 0} does not count as paused, since IsPaused asks for both times to be
        // above 0.
        return MazeFloorTimerUtils::CreateTimer(MazeFloorTimerUtils::TimerComponents<Replica>(), commands, {});
    }

    // The started tag is not sent. UpdateTimer derives it from StartTime, so a replica gets it
    // from the same rule as a local timer.
    void UpdateObject(CommandBuffer& commands, Entity timer, const ReceivedObject& object) override {
        const MazeFloorTimerUtils::TimerValues values{
            .StartTime = FloatOf(object, Timer::StartTime),
            .PauseDuration = FloatOf(object, Timer::PauseDuration),
            .PenaltyDuration = FloatOf(object, Timer::PenaltyDuration),
            .CurrentPause = object.Constructor.Get<MazeFloorTimerPause>(Timer::CurrentPause),
            .ResurrectionsCount = IntOf(object, Timer::ResurrectionsCount),
        };
        MazeFloorTimerUtils::UpdateTimer(commands, timer, values);
    }
};

class ReceiveMazeFloorStageObjectSystem final : public ReceiveObjectSystem {
public:
    ReceiveMazeFloorStageObjectSystem() : ReceiveObjectSystem(Stage::Id) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        // Index and ArenasCount are read only here, as they do not change during the life of the
        // stage object; UpdateObject leaves them alone.
        const MazeFloorStage stage{IntOf(object, Stage::Index), IntOf(object, Stage::ArenasCount)};
        return MazeBattleUtils::CreateMazeFloorStageEntity(MazeBattleUtils::StageComponents<Replica>(), commands, stage,
                                                           0);
    }

    void UpdateObject(CommandBuffer& commands, Entity stage, const ReceivedObject& object) override {
        commands.Set(stage, CompletedArenasCount{IntOf(object, Stage::CompletedArenasCount)});
        SetStageCompleted(commands, stage, object.Constructor.GetBool(Stage::IsCompleted));
    }
};

// Takes the place of a plain component receiver because a new start time must also add or remove
// MazeFloorTimerStarted, which UpdateStartTime does.
class ReceiveMazeFloorStartTimeSystem final : public ReceiveSystem<double> {
public:
    ReceiveMazeFloorStartTimeSystem() : ReceiveSystem(Timer::StartTime) {}

private:
    void Set(CommandBuffer& commands, Entity timer, const double& startTime) override {
        // Without this check UpdateStartTime would put timer components on whichever entity the
        // field arrived for.
        if (Has<MazeFloorStartTime>(timer)) {
            MazeFloorTimerUtils::UpdateStartTime(commands, timer, static_cast<float>(startTime));
        }
    }
};

// A tag has no value to store, so the number is turned into its presence: 0 removes it and any
// other number adds it.
class ReceiveMazeFloorStageCompletedSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveMazeFloorStageCompletedSystem() : ReceiveSystem(Stage::IsCompleted) {}

private:
    void Set(CommandBuffer& commands, Entity stage, const std::int64_t& isCompleted) override {
        // Keeps the tag off entities that are not stages.
        if (Has<MazeFloorStage>(stage)) {
            SetStageCompleted(commands, stage, isCompleted != 0);
        }
    }
};

// Gives the single-field senders their number from components that hold just a Value.
constexpr auto ValueOf = [](const auto& component) { return component.Value; };

// Receives a component that is a single number.
template <class Component, class Wire>
Ecs::SystemEntry& AddNumberReceiver(SystemRegistry& systems, auto field) {
    // The cast follows the type of Value: double becomes float and std::int64_t becomes int. It
    // must be explicit, because braces do not allow a narrowing conversion. The entry is returned
    // so that the caller can name the system.
    const auto narrow = [](Wire number) { return Component{static_cast<decltype(Component::Value)>(number)}; };
    return systems.Add<ReceiveComponentSystem<Component, Wire>>(field, narrow);
}

void AddSenders(SystemRegistry& systems) {
    systems.Add<SendMazeFloorObjectSystem>().In<InitializationGroup>();
    systems.Add<SendMazeTimerObjectSystem>().In<InitializationGroup>();
    systems.Add<SendMazeFloorStageObjectSystem>().In<InitializationGroup>();

    // These senders are instances of shared templates, so each is given a name of its own. The
    // field must be the one that the object sender writes, or the two paths would disagree.
    systems.Add<SendDoubleSystem<MazeFloorStartTime>>(Timer::StartTime, ValueOf).Named("SendMazeFloorStartTimeSystem");
    systems.Add<SendDoubleSystem<MazeFloorPauseDuration>>(Timer::PauseDuration, ValueOf)
        .Named("SendMazeFloorPauseDurationSystem");
    systems.Add<SendDoubleSystem<MazeFloorPenaltyDuration>>(Timer::PenaltyDuration, ValueOf)
        .Named("SendMazeFloorPenaltyDurationSystem");
    systems.Add<SendStructureSystem<MazeFloorTimerPause>>(Timer::CurrentPause).Named("SendMazeTimerPauseSystem");
    systems.Add<SendLongSystem<MazeFloorResurrectionsCount>>(Timer::ResurrectionsCount, ValueOf)
        .Named("SendMazeFloorResurrectionsCountSystem");

    // The tag carries no data, so its presence is sent as 1, which the receiver reads as not 0.
    // This sender never writes 0; a stage not yet completed is told by the flag in the whole
    // object.
    const auto one = [](const MazeFloorStageCompleted&) { return 1; };
    systems.Add<SendLongSystem<MazeFloorStageCompleted>>(Stage::IsCompleted, one)
        .Named("SendMazeFloorStageCompletedSystem")
        .In<SimulationGroup>();
    // Floor and stage both inherit this field from MazeBaseFields, so one sender serves the counts
    // of both. Giving either template a field of its own would need a second sender and receiver.
    systems.Add<SendLongSystem<CompletedArenasCount>>(MazeBaseFields::CompletedArenasCount, ValueOf)
        .Named("SendCompletedArenasCountSystem")
        .In<Systems::ArenaCompletionSystemGroup>();
}

void AddReceivers(SystemRegistry& systems) {
    systems.Add<ReceiveMazeFloorObjectSystem>();
    systems.Add<ReceiveMazeFloorTimerObjectSystem>();
    systems.Add<ReceiveMazeFloorStageObjectSystem>();

    // Start time and completion have receivers of their own because of their tags; the other
    // fields are stored as they come, after a cast where the wire type is wider.
    systems.Add<ReceiveMazeFloorStartTimeSystem>();
    AddNumberReceiver<MazeFloorPauseDuration, double>(systems, Timer::PauseDuration)
        .Named("ReceiveMazeFloorPauseDurationSystem");
    AddNumberReceiver<MazeFloorPenaltyDuration, double>(systems, Timer::PenaltyDuration)
        .Named("ReceiveMazeFloorPenaltyDurationSystem");
    systems.Add<ReceiveComponentSystem<MazeFloorTimerPause>>(Timer::CurrentPause).Named("ReceiveMazeTimerPauseSystem");
    AddNumberReceiver<MazeFloorResurrectionsCount, std::int64_t>(systems, Timer::ResurrectionsCount)
        .Named("ReceiveMazeFloorResurrectionsCountSystem");

    systems.Add<ReceiveMazeFloorStageCompletedSystem>();
    // Like its sender, this one receiver covers both floor and stage.
    AddNumberReceiver<CompletedArenasCount, std::int64_t>(systems, MazeBaseFields::CompletedArenasCount)
        .Named("ReceiveCompletedArenasCountSystem");
}

} // namespace

// Both directions are registered without a condition, so the same systems exist whether the floor
// is computed here or received.
void AddMazeReplicationSystems(SystemRegistry& systems) {
    AddSenders(systems);
    AddReceivers(systems);
}

} // namespace Orvane::Battle
