#include "platform/ecs/system_group.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/ecs/system_order.h"
#include "platform/ecs/world.h"

namespace Orvane::Ecs {

namespace {

// Frame lengths are floats: without this, their rounding would put off a run that is due exactly now by a whole frame.
constexpr double TimeTolerance = 1e-6;

} // namespace

void SystemGroup::OnUpdate() {
    if (isWalking) {
        throw InvalidOperationException("The group is being updated already");
    }
    if (std::exchange(isWalkedStale, false)) {
        walked = ordered;
        BuildGates();
    }
    const EntityStore& entities = Store();
    isWalking = true;
    // The members and their queries lie apart in memory: those of a few gates ahead are asked for while this one is
    // passed, rather than waited for in turn.
    constexpr std::size_t ahead = 4;
    for (std::size_t index = 0; index < gates.size(); ++index) {
        if (entities.IsHalted()) {
            break;
        }
        if (index + ahead < gates.size()) {
            gates[index + ahead].Prefetch();
        }
        Gate& gate = gates[index];
        // A member that does not run ends up not running, as its own update would leave it; once it has been left so,
        // nothing of it needs to be read again until the query matches.
        if (gate.Needed && gate.Needed->Matches().empty()) {
            if (!std::exchange(gate.IsIdle, true)) {
                gate.Member->Update();
            }
            continue;
        }
        // One that waits for changes would find nothing to do, and its change filter counts from its last run anyway.
        // Only what it would have found to work on is noted, as a run would.
        if (gate.Awaited && !gate.Awaited->MayHaveChanges(gate.Awaited->Since)) {
            if (!gate.HasNotedWork && !gate.Awaited->Matches().empty()) {
                gate.Member->hasWorked = true;
                gate.HasNotedWork = true;
            }
            continue;
        }
        gate.IsIdle = false;
        gate.Member->Update();
    }
    isWalking = false;
}

void SystemGroup::Gate::Prefetch() const {
    __builtin_prefetch(&Member->isSwitchedOn);
    __builtin_prefetch(&Member->requiredAny);
    if (Needed) {
        __builtin_prefetch(Needed);
    }
    if (Awaited) {
        __builtin_prefetch(Awaited);
    }
}

// A required query is never dropped, so the one a gate holds stays one that its member requires, even after the member
// has required more.
void SystemGroup::BuildGates() {
    gates.clear();
    for (const Ref<System>& member : walked) {
        QueryState* needed = nullptr;
        if (!member->required.empty()) {
            needed = member->required.front().get();
        } else if (member->requiredAny.size() == 1) {
            needed = member->requiredAny.front().get();
        }
        gates.push_back({.Member = member.Get(), .Needed = needed, .Awaited = member->awaited});
    }
}

void SystemGroup::NoteRunning(const System& member) {
    for (Gate& gate : gates) {
        if (gate.Member == &member) {
            gate.IsIdle = false;
        }
    }
}

void SystemGroup::UpdateMembersAt(double elapsed, float delta) {
    World& owner = GetWorld();
    const WorldTime outer = std::exchange(owner.time, {elapsed, delta});
    SystemGroup::OnUpdate();
    owner.time = outer;
}

void SystemGroup::Insert(System& member, bool isClosing) {
    members.insert(members.end() - (isClosing ? 0 : closingCount), &member);
    closingCount += isClosing;
    member.group = this;
}

void SystemGroup::Erase(System& member) {
    const auto isMember = [&](const Ref<System>& other) { return other.Get() == &member; };
    closingCount -= static_cast<int>(std::count_if(members.end() - closingCount, members.end(), isMember));
    std::erase_if(members, isMember);
    std::erase_if(ordered, isMember);
    if (!isWalking) {
        walked.clear();
        gates.clear();
    }
    isWalkedStale = true;
}

void SystemGroup::Sort() {
    std::vector<const SystemEntry*> entries;
    entries.reserve(members.size());
    for (const Ref<System>& member : members) {
        entries.push_back(member->entry.get());
    }
    const std::vector<std::size_t> order = OrderSystems(entries);
    ordered.clear();
    for (const std::size_t position : order) {
        ordered.push_back(members[position]);
    }
    // A group may first run long after its world was made: its walk finds room made with it.
    walked.reserve(ordered.size());
    gates.reserve(ordered.size());
    isWalkedStale = true;
}

void CommandBufferGroup::OnUpdate() {
    commands = &GetWorld().CreateCommandBuffer(playback);
    SystemGroup::OnUpdate();
    commands = nullptr;
}

// Outside the update the group has no buffer of its own, and the shared one of the same moment serves.
CommandBuffer* CommandBufferGroup::OwnedCommands() const {
    return commands ? commands : &Commands(playback);
}

void RateLimitedGroup::OnUpdate() {
    const double now = GetWorld().RealTime();
    if (hasRun && now - lastRun + TimeTolerance < interval) {
        return;
    }
    const float delta = hasRun ? static_cast<float>(now - lastRun) : DeltaTime();
    hasRun = true;
    lastRun = now;
    UpdateMembersAt(ElapsedTime(), delta);
}

void FixedStepGroup::SetStep(float seconds) {
    if (!(seconds > 0)) {
        throw ArgumentOutOfRangeException("A fixed step of {0} seconds is not possible", seconds);
    }
    step = seconds;
}

void FixedStepGroup::OnUpdate() {
    const double frameTime = ElapsedTime();
    while (elapsed + step <= frameTime + TimeTolerance && IsAlive() && !Store().IsHalted()) {
        elapsed += step;
        UpdateMembersAt(elapsed, step);
    }
}

} // namespace Orvane::Ecs
