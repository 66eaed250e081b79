/*
 * Records entity changes in one list and plays them back from another. Each recording method turns
 * its call into commands on the recording list; the private Record methods also hand back a value
 * for the caller to fill. Seal swaps the two lists and PlaySealed then runs the sealed one, so
 * what playback itself records lands in the other list.
 */
#include "platform/ecs/command_buffer.h"

#include "platform/base/exception.h"
#include "platform/ecs/command_list.h"
#include "platform/ecs/query.h"

namespace Orvane::Ecs {

using Kind = CommandList::Kind;

CommandBuffer::CommandBuffer() : recording(std::make_unique<CommandList>()), sealed(std::make_unique<CommandList>()) {}

// Defined here because the header only declares CommandList, and unique_ptr needs the complete
// type to delete it.
CommandBuffer::~CommandBuffer() = default;

Entity CommandBuffer::CreateEntity(std::span<const ComponentType> archetype) {
    const Entity entity = recording->RecordCreation(Kind::Create, {}, archetype.size());
    // Playback takes these commands as part of the creation, so they must follow it directly:
    // three types make one Create and three AddDefault commands, played as one step.
    for (const ComponentType type : archetype) {
        Add(entity, type);
    }
    return entity;
}

Entity CommandBuffer::Instantiate(Entity original) {
    return recording->RecordCreation(Kind::Instantiate, original);
}

void CommandBuffer::DestroyEntity(Entity entity) {
    recording->Record(Kind::Destroy, entity);
}

void CommandBuffer::SetEntityEnabled(Entity entity, bool enabled) {
    recording->Record(enabled ? Kind::EnableEntity : Kind::DisableEntity, entity);
}

void CommandBuffer::SetName(Entity entity, std::string_view name) {
    static_cast<Detail::EntityName*>(RecordAdd(entity, ComponentType::Of<Detail::EntityName>()))->Text = name;
}

void CommandBuffer::Add(Entity entity, ComponentType type) {
    recording->Record(Kind::AddDefault, entity, &type.Info());
}

void CommandBuffer::SetEnabled(Entity entity, ComponentType type, bool enabled) {
    recording->Record(enabled ? Kind::Enable : Kind::Disable, entity, &type.Info());
}

void CommandBuffer::Remove(Entity entity, ComponentType type) {
    recording->Record(Kind::Remove, entity, &type.Info());
}

void CommandBuffer::Add(const QueryBase& query, ComponentType type) {
    recording->Record(Kind::AddDefault, query.State(), &type.Info());
}

void CommandBuffer::Remove(const QueryBase& query, ComponentType type) {
    recording->Record(Kind::Remove, query.State(), &type.Info());
}

void CommandBuffer::DestroyEntities(const QueryBase& query) {
    recording->Record(Kind::Destroy, query.State());
}

bool CommandBuffer::IsEmpty() const {
    return recording->IsEmpty();
}

void CommandBuffer::Playback(EntityManager& entities) {
    Seal();
    PlaySealed(entities);
}

// The value stays in place while more commands are recorded, so the caller may keep filling it
// until its list is cleared.
void* CommandBuffer::RecordAdd(Entity entity, ComponentType type) {
    return recording->RecordValue(Kind::Add, entity, type);
}

void* CommandBuffer::RecordSet(Entity entity, ComponentType type) {
    return recording->RecordValue(Kind::Set, entity, type);
}

void* CommandBuffer::RecordAppend(Entity entity, ComponentType type) {
    return recording->RecordValue(Kind::Append, entity, type);
}

void CommandBuffer::Seal() {
    // Play clears its list only after the last command, so a nested playback stops here, before
    // the swap.
    if (!sealed->IsEmpty()) {
        throw InvalidOperationException("The command buffer is being played back already");
    }
    if (!recording->IsEmpty()) {
        // Swapping pointers keeps recorded values in place and deferred entities tied to their
        // list; commands recorded afterwards do not understand those entities.
        std::swap(recording, sealed);
    }
}

void CommandBuffer::PlaySealed(EntityManager& entities) {
    if (!sealed->IsEmpty()) {
        sealed->Play(entities);
    }
}

// Leaves sealed commands alone.
void CommandBuffer::Discard() {
    recording->Clear();
}

} // namespace Orvane::Ecs
