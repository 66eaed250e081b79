#include "core/container/group_builder.h"

#include "core/container/exception_service.h"
#include "core/container/exceptions.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"

namespace Orvane::inline Tessark {
namespace {

constexpr float HangingSeconds = 30;

bool IsAbandoned(const DependencyTree& tree, const CancellationTokenSource& cancellation) {
    return cancellation.IsCancellationRequested() || !tree.HasTargetGroup();
}

// False when there is no service to take it.
bool HandleException(const DependencyTree& tree, const std::exception_ptr& exception) {
    const auto service = tree.TargetGroup().Cast<IExceptionService>();
    if (service) {
        service->OnFatalException(exception);
    }
    return static_cast<bool>(service);
}

// Set once the failure that ends a build has gone to the exception service, which writes it as it shows it.
struct HandedOn final : Object {
    bool IsSet = false;
};

Ref<GroupBuilderState> FindOrDefineState(GroupComponent& group) {
    Ref<GroupBuilderState> state = group.Cast<GroupBuilderState>();
    if (!state) {
        state = MakeRef<GroupBuilderState>();
        group.Define(state);
    }
    return state;
}

struct Pass {
    bool IsProgressing = false;
    std::vector<Ref<IDependencyActivator>> Ready;
};

Pass TryBuildInstancesForIteration(DependencyTree& tree, const CancellationTokenSource& cancellation,
                                   HandedOn& handedOn) {
    try {
        const bool built = tree.TryBuildInstances();
        const auto& ready = tree.TryBuildActivators();
        return {built || !ready.empty(), ready};
    } catch (...) {
        if (tree.HasTargetGroup()) {
            const DependencyTreeValidationException failure(MessageOf(std::current_exception()));
            handedOn.IsSet = HandleException(tree, std::make_exception_ptr(failure));
            cancellation.Cancel();
        }
        throw;
    }
}

Task<> ExecuteActivatorAsync(IDependencyActivator& activator, DependencyTree& tree,
                             CancellationTokenSource cancellation) {
    try {
        co_await activator.ActivateAsync(tree, cancellation);
        if (auto* object = dynamic_cast<IDIObject*>(&activator); object && tree.HasTargetGroup()) {
            tree.TargetGroup().Detach(*object);
        }
    } catch (...) {
        if (IsAbandoned(tree, cancellation)) {
            co_return;
        }
        // The service writes the failure as it shows it; with none the builder is the last to see it.
        if (!HandleException(tree, std::make_exception_ptr(ActivatorException(activator, std::current_exception())))) {
            Log::CurrentException();
        }
        cancellation.Cancel();
        throw;
    }
}

// An activator's task fails only once its failure has been handled, so the task dropped here has been seen.
void TakeAsSeen(const Task<>& activation) {
    static_cast<void>(activation.Error());
}

void RemoveFinishedTasks(std::vector<GroupBuildTask>& tasks, float now) {
    std::erase_if(tasks, [](const GroupBuildTask& task) {
        if (!task.Task.IsCompleted()) {
            return false;
        }
        TakeAsSeen(task.Task);
        return true;
    });
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        if (!task->IsHanging && now - task->StartTime > HangingSeconds) {
            task->IsHanging = true;
            Log::Warning("It seems that {0} is hanging", ClassOf(*task->Activator));
        }
    }
}

void CheckFullBuild(const DependencyTree& tree, HandedOn& handedOn) {
    try {
        tree.AssertFullBuild();
    } catch (...) {
        handedOn.IsSet = HandleException(tree, std::current_exception());
        throw;
    }
}

Task<> RunBuildAsync(DependencyTree& tree, CancellationTokenSource cancellation, Ref<HandedOn> handedOn) {
    const Ref<GroupBuilderState> state = FindOrDefineState(tree.TargetGroup());
    bool progressing = true;
    while (progressing && !IsAbandoned(tree, cancellation)) {
        const float now = Clock::RealTime();
        const Pass pass = TryBuildInstancesForIteration(tree, cancellation, *handedOn);
        state->AddActivators(pass.Ready);
        for (const auto& activator : pass.Ready) {
            if (Task<> task = ExecuteActivatorAsync(*activator, tree, cancellation); !task.IsCompleted()) {
                state->ActivationTasks.push_back({std::move(task), activator, now});
            } else {
                TakeAsSeen(task);
            }
        }
        if (!pass.IsProgressing) {
            progressing = state->HasPendingTasks();
            RemoveFinishedTasks(state->ActivationTasks, now);
            co_await NextFrame();
        }
    }
    if (IsAbandoned(tree, cancellation)) {
        RemoveFinishedTasks(state->ActivationTasks, 0);
    } else {
        CheckFullBuild(tree, *handedOn);
    }
}

} // namespace

ActivatorException::ActivatorException(IDependencyActivator& activator, const std::exception_ptr& baseException)
    : Exception(fmt::format("Could not activate {0}:\n{1}", ClassOf(activator).Name(), MessageOf(baseException)),
                baseException),
      Activator(&activator),
      BaseException(baseException) {}

void GroupBuilderState::AddActivators(std::span<const Ref<IDependencyActivator>> started) {
    for (const auto& activator : started) {
        if (auto reporting = activator.As<IDependencyActivatorProgress>()) {
            activators.push_back(std::move(reporting));
        }
    }
}

GroupBuilderProgress GroupBuilderState::GetProgress() const {
    float sum = 0;
    const IDependencyActivatorProgress* pending = nullptr;
    for (const auto& activator : activators) {
        sum += activator->Progress() * activator->TotalProgressPart();
        if (!pending && activator->Progress() < 1) {
            pending = activator.Get();
        }
    }
    return {Clamp(sum, 0.0f, 1.0f), pending ? pending->Name() : ""};
}

Task<> GroupBuilder::BuildAsync(GroupComponent& group, std::span<const Ref<IDependencyActivator>> activators,
                                const CancellationTokenSource& cancellation) {
    const auto tree = MakeRef<DependencyTree>(group);
    for (const auto& activator : activators) {
        tree->Register(activator);
    }
    return BuildAsync(*tree, cancellation);
}

// A failure that the exception service took is written by it alone: the build's task ends with the failure, and most
// starts drop that task unawaited, where it would write the failure a second time.
Task<> GroupBuilder::BuildAsync(DependencyTree& tree, const CancellationTokenSource& cancellation) {
    const auto handedOn = MakeRef<HandedOn>();
    Task<> build = RunBuildAsync(tree, cancellation, handedOn);
    build.OnCompleted([build, handedOn] {
        if (handedOn->IsSet) {
            TakeAsSeen(build);
        }
    });
    return build;
}

} // namespace Orvane::inline Tessark
