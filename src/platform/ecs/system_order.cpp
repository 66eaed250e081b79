/*
 * Turns the relations between a group's members into a graph of who waits for whom, then takes out
 * one member after another that waits for nobody. Among those ready at the same time, the lowest
 * partition goes first, then the lowest position. Members that are left over prove a cycle, which
 * is reported by name.
 */
#include "platform/ecs/system_order.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/base/exception.h"

namespace Orvane::Ecs {

namespace {

using Members = std::span<const SystemEntry* const>;
// For each member, those that it must wait for.
using Graph = std::vector<std::set<std::size_t>>;

// A member is listed under its own name and its family's, so one name may reach several peers, or
// the same peer twice; the sets absorb the repeats.
Graph BuildGraph(Members members) {
    std::multimap<std::string_view, std::size_t> byName;
    for (std::size_t index = 0; index < members.size(); ++index) {
        byName.emplace(members[index]->Name(), index);
        byName.emplace(members[index]->FamilyName(), index);
    }

    Graph waitsFor(members.size());
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto forEachPeer = [&](const std::vector<std::string>& names, auto link) {
            for (const std::string& name : names) {
                for (auto [peer, end] = byName.equal_range(name); peer != end; ++peer) {
                    // A member that names its own family does not wait for itself. Since links
                    // stay within a partition, they can never hold a first member back behind a
                    // middle one.
                    if (peer->second != index && members[peer->second]->Place() == members[index]->Place()) {
                        link(peer->second);
                    }
                }
            }
        };
        forEachPeer(members[index]->Predecessors(), [&](std::size_t peer) { waitsFor[index].insert(peer); });
        forEachPeer(members[index]->Successors(), [&](std::size_t peer) { waitsFor[peer].insert(index); });
    }
    return waitsFor;
}

// Every member that is left waits for another one that is, so following them must come round.
[[noreturn]] void ThrowCycle(Members members, const Graph& waitsFor) {
    std::size_t current =
        std::ranges::find_if(waitsFor, [](const auto& others) { return !others.empty(); }) - waitsFor.begin();
    std::vector<std::size_t> trail;
    while (std::ranges::find(trail, current) == trail.end()) {
        trail.push_back(current);
        current = *waitsFor[current].begin();
    }
    std::string cycle;
    // The trail may begin outside the cycle; that part is left out. Positions 0, 1, 2 and then 1
    // again read "1 after 2 after 1", with names for numbers.
    for (auto member = std::ranges::find(trail, current); member != trail.end(); ++member) {
        cycle += members[*member]->Name() + " after ";
    }
    throw InvalidOperationException("The systems of {0} are ordered in a cycle: {1}{2}", members[current]->GroupName(),
                                    cycle, members[current]->Name());
}

} // namespace

// With three unmarked members, of which 0 runs after 2, positions 1 and 2 are ready at once, and
// the order is 1, 2, 0.
std::vector<std::size_t> OrderSystems(Members members) {
    Graph waitsFor = BuildGraph(members);
    std::set<std::pair<SystemEntry::Partition, std::size_t>> ready;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (waitsFor[index].empty()) {
            ready.emplace(members[index]->Place(), index);
        }
    }

    std::vector<std::size_t> order;
    while (!ready.empty()) {
        order.push_back(ready.extract(ready.begin()).value().second);
        for (std::size_t index = 0; index < members.size(); ++index) {
            // Only a member that was still waiting for the one just placed can become ready here.
            // Without the test of what was erased, members placed earlier, whose sets are empty
            // too, would be queued again.
            if (waitsFor[index].erase(order.back()) != 0 && waitsFor[index].empty()) {
                ready.emplace(members[index]->Place(), index);
            }
        }
    }
    if (order.size() != members.size()) {
        ThrowCycle(members, waitsFor);
    }
    return order;
}

} // namespace Orvane::Ecs
