/*
 * Collects entries in the order of registration, which later settles ties, and checks that the
 * names they are placed against exist. Nothing is created here: a world reads the entries and
 * makes its own systems from them.
 */
#include "platform/ecs/system_registry.h"

#include <set>

#include "platform/base/exception.h"
#include "platform/ecs/sync_system.h"
#include "platform/ecs/system_group.h"

namespace Orvane::Ecs {

SystemEntry& SystemRegistry::Add(SystemEntry entry) {
    // The list never moves its elements, so the reference stays good for chained placement while
    // more entries are added.
    return entries.emplace_back(std::move(entry));
}

SystemEntry& SystemRegistry::AddGroup(std::string_view name) {
    // Named replaces the name only; the family remains that of SystemGroup.
    return Add<SystemGroup>().Named(name);
}

std::vector<std::string> SystemRegistry::UnknownPlacements() const {
    // Every world makes these groups and the playback systems itself, so no entry stands for them.
    std::set<std::string_view> known = {"InitializationGroup", "SimulationGroup", "FixedStepGroup",
                                        "PresentationGroup"};
    for (const Sync playback : {Sync::BeginOfInitialization, Sync::EndOfInitialization, Sync::BeginOfSimulation,
                                Sync::EndOfFixedStep, Sync::EndOfSimulation}) {
        known.insert(SyncSystem::NameAt(playback));
    }
    for (const SystemEntry& entry : entries) {
        known.insert({entry.Name(), entry.FamilyName()});
    }
    std::vector<std::string> unknown;
    for (const SystemEntry& entry : entries) {
        const auto check = [&](std::string_view relation, const std::string& other) {
            if (!known.contains(other)) {
                unknown.push_back(fmt::format("{0} {1} {2}", entry.Name(), relation, other));
            }
        };
        // Any known name passes, whether or not it is a group's; World::GroupFor refuses one that
        // is not.
        check("in", entry.GroupName());
        for (const std::string& other : entry.Successors()) {
            check("before", other);
        }
        for (const std::string& other : entry.Predecessors()) {
            check("after", other);
        }
    }
    return unknown;
}

void SystemRegistry::CheckPlacements() const {
    const std::vector<std::string> unknown = UnknownPlacements();
    if (unknown.empty()) {
        return;
    }
    std::string named = unknown.front();
    for (auto other = unknown.begin() + 1; other != unknown.end(); ++other) {
        named += ", " + *other;
    }
    throw InvalidOperationException("Systems are placed against what no system is, misspelt or not registered: {0}",
                                    named);
}

} // namespace Orvane::Ecs
