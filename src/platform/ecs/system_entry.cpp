/*
 * Builds up a placement call by call: each setter changes one part and returns the entry itself,
 * so calls can be chained, and Create turns the finished entry into a system. Relations to a Sync
 * are stored as the name of its SyncSystem, like any other neighbour.
 */
#include "platform/ecs/system_entry.h"

#include "platform/base/exception.h"
#include "platform/ecs/sync_system.h"

namespace Orvane::Ecs {

// The family is cut from the class name here and left alone by Named, so a relation to the class
// still finds renamed entries. "Buff<Fire>" gives "Buff"; without a '<' it is the whole name.
SystemEntry::SystemEntry(const std::type_info& pointerType, std::function<System*()> factory)
    : factory(std::move(factory)),
      name(NameOf(pointerType)),
      family(name.substr(0, name.find('<'))),
      group("SimulationGroup") {}

std::string SystemEntry::NameOf(const std::type_info& pointerType) {
    std::string pointerName = ReadableTypeName(pointerType);
    // The type is that of a pointer, so the name ends in a star, which goes.
    pointerName.pop_back();
    return pointerName;
}

SystemEntry& SystemEntry::Named(std::string_view newName) {
    name = newName;
    return *this;
}

SystemEntry& SystemEntry::In(std::string_view groupName) {
    group = groupName;
    return *this;
}

SystemEntry& SystemEntry::First() {
    partition = Partition::First;
    return *this;
}

SystemEntry& SystemEntry::Last() {
    partition = Partition::Last;
    return *this;
}

SystemEntry& SystemEntry::Before(std::string_view other) {
    successors.emplace_back(other);
    return *this;
}

SystemEntry& SystemEntry::After(std::string_view other) {
    predecessors.emplace_back(other);
    return *this;
}

SystemEntry& SystemEntry::Before(Sync playback) {
    return Before(SyncSystem::NameAt(playback));
}

SystemEntry& SystemEntry::After(Sync playback) {
    return After(SyncSystem::NameAt(playback));
}

Ref<System> SystemEntry::Create() const {
    const Ref<System> system(factory());
    // The creator's count, which the Ref now stands for.
    system->ReleaseReference();
    return system;
}

} // namespace Orvane::Ecs
