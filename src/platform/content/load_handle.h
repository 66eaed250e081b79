#pragma once

#include "platform/base/async/completion_source.h"
#include "platform/base/types/type.h"

namespace Orvane {

namespace Detail {

struct LoadState final : Object {
    CompletionSource<> Done;
    Ref<Object> Result;
    std::exception_ptr Error;
    // Set once an awaiter has been thrown the error: it is then that awaiter's to report.
    bool IsErrorHandedOn = false;
    // Gives the load's share of the asset back to the catalog.
    Action OnRelease;
    bool IsReleased = false;
};

// The object if it is a `wanted`. A scene object and its components stand for each other. Empty otherwise.
Ref<Object> ViewAs(const Ref<Object>& object, Type wanted);

} // namespace Detail

// A load of any type. Copies are the same load. It keeps its asset loaded until it is released.
class LoadOperation {
public:
    LoadOperation() = default;
    explicit LoadOperation(Ref<Detail::LoadState> state) : state(std::move(state)) {}

    // False when it is empty or has been released. It then counts as done, without a result.
    bool IsValid() const { return state && !state->IsReleased; }
    bool IsDone() const { return !IsValid() || state->Done.IsCompleted(); }
    bool IsSucceeded() const { return IsValid() && state->Result; }
    std::exception_ptr Error() const { return IsValid() ? state->Error : nullptr; }
    Ref<Object> UntypedResult() const { return state ? state->Result : nullptr; }

    // Ends with the load and never fails.
    Task<> Completion() const { return state ? state->Done.GetTask() : Task<>(); }
    // At once when it is done.
    void OnCompleted(Action continuation) const { Completion().OnCompleted(std::move(continuation)); }
    // Tells this load apart from others without keeping it: a continuation that the load holds must not hold the load,
    // or a load that never ends keeps both for good.
    const void* Identity() const { return state.Get(); }

    // The asset is unloaded once no other load and no Ref holds it.
    void Release() const;

    bool operator==(const LoadOperation& other) const = default;

protected:
    // Throws the error of the load, or OperationCanceledException when it is not valid.
    void ThrowUnlessItGave(Type wanted) const;

private:
    Ref<Detail::LoadState> state;
};

// A load of a T. Await it for the asset or the error, or await its Completion and look at the Result.
template <class T>
class LoadHandle : public LoadOperation {
public:
    LoadHandle() = default;
    explicit LoadHandle(LoadOperation operation) : LoadOperation(std::move(operation)) {}

    // Empty until it is done, and when it has failed.
    Ref<T> Result() const { return Detail::ViewAs(UntypedResult(), TypeId<T>()).template As<T>(); }

    // Ends cancelled when the handle is not valid.
    Task<Ref<T>> AsAwaitable() const { return HandleResult(*this); }
    auto operator co_await() const { return AsAwaitable().operator co_await(); }

private:
    static Task<Ref<T>> HandleResult(LoadHandle handle) {
        co_await handle.Completion();
        handle.ThrowUnlessItGave(TypeId<T>());
        co_return handle.Result();
    }
};

} // namespace Orvane
