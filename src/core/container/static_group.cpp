/*
 * Keeps the one static group in a process-wide slot and governs its lifetime. CreateInstance
 * clears the slot through CleanUp, then fills it with a group on a new object that outlasts scene
 * loads. The destroy token fires in CleanUp, or in OnQuitting when the process ends.
 */
#include "core/container/static_group.h"

#include <cstdlib>

#include <execinfo.h>

#include "core/container/destroy_token_source.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace Orvane::inline Tessark {
namespace {

Handle<StaticGroup>& Current() {
    // A type of its own gives this handle its own key in ProcessState.
    struct CurrentStaticGroup : Handle<StaticGroup> {};
    return ProcessState::Get<CurrentStaticGroup>();
}

std::string StackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols returns one allocated block for all the names, so a single free releases
    // it. It gives null on failure, and the trace is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    return names ? fmt::format("{0}", fmt::join(names.get(), names.get() + count, "\n")) : "";
}

} // namespace

Handle<StaticGroup> StaticGroup::Instance() {
    return Current();
}

StaticGroup& StaticGroup::CreateInstance() {
    CleanUp();
    const Handle<SceneObject> object = SceneObject::Create("StaticGroup");
    Scenes::KeepAcrossLoads(*object);
    const Handle<StaticGroup> group = object->AddComponent<StaticGroup>();
    // Set before Define, so that whatever the definition sets off already finds this group through
    // Instance.
    Current() = group;
    group->cts = MakeRef<DIDestroyTokenSource>();
    group->Define(group->cts);
    return *group;
}

void StaticGroup::CleanUp() {
    const Handle<StaticGroup> group = Current();
    if (!group) {
        return;
    }
    Log::Warning("StaticGroup CleanUp\n{0}", StackTrace());
    group->cts->Invoke();
    // Those who listen to the token may have destroyed the group, so the handle is tested again.
    if (group) {
        group->Owner().Destroy();
    }
    Current() = nullptr;
}

void StaticGroup::OnQuitting() {
    // Empty in a group that CreateInstance has not finished setting up.
    if (cts) {
        cts->Invoke();
    }
}

} // namespace Orvane::inline Tessark
