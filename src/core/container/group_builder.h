#pragma once

#include "core/container/activator.h"
#include "platform/base/exception.h"

namespace Orvane::inline Tessark {

class ActivatorException : public Exception {
public:
    ActivatorException(IDependencyActivator& activator, const std::exception_ptr& baseException);

    Handle<IDependencyActivator> Activator;
    std::exception_ptr BaseException;
};

struct GroupBuildTask {
    Orvane::Task<> Task;
    Ref<IDependencyActivator> Activator;
    // In seconds of real time.
    float StartTime = 0;
    bool IsHanging = false;
};

struct GroupBuilderProgress {
    float Value = 0;
    std::string PendingActivatorName;
};

// What the builds of a group and of the groups below it are busy with; defined for the loading screen to find.
class GroupBuilderState final : public Data {
public:
    void AddActivators(std::span<const Ref<IDependencyActivator>> started);
    bool HasPendingTasks() const { return !ActivationTasks.empty(); }
    // Forgets the activators that report progress, so that the next loading starts from nothing.
    void Clear() { activators.clear(); }
    GroupBuilderProgress GetProgress() const;

    std::vector<GroupBuildTask> ActivationTasks;

private:
    std::vector<Ref<IDependencyActivatorProgress>> activators;
};

// Runs passes over a tree: within one frame while they make progress, then once a frame while activators run.
// A failure goes to the IExceptionService and cancels the build, which ends with it; the service writes it, so the
// task does not write it again when nobody awaits it. One that is cancelled, or whose group is destroyed, ends quietly.
class GroupBuilder {
public:
    static Task<> BuildAsync(GroupComponent& group, std::span<const Ref<IDependencyActivator>> activators,
                             const CancellationTokenSource& cancellation);
    static Task<> BuildAsync(DependencyTree& tree, const CancellationTokenSource& cancellation);
};

} // namespace Orvane::inline Tessark
