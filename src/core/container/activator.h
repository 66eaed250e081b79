#pragma once

#include "core/container/dependency_tree.h"
#include "core/container/destroy_token_source.h"
#include "core/container/service.h"
#include "platform/base/async/task.h"

namespace Orvane::inline Tessark {

// A step of a group's start-up. It is built, like a service, when its inputs exist, and is then started once.
// One that has nothing to wait for ends with `return {};`.
class IDependencyActivator : public virtual Object {
public:
    virtual Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) = 0;
};

// An activator that only does something.
class IUpdateDependencyActivator : public virtual IDependencyActivator {
public:
    virtual void Activate() = 0;

    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource) override {
        Activate();
        return {};
    }
};

class IUpdateDependencyAsyncActivator : public virtual IDependencyActivator {
public:
    virtual Task<> ActivateAsync(CancellationTokenSource cancellation) = 0;

    Task<> ActivateAsync(DependencyTree&, CancellationTokenSource cancellation) override {
        return ActivateAsync(cancellation);
    }
};

// An activator whose result is registered.
template <class T>
class ISingleDependencyActivator : public virtual IDependencyActivator {
public:
    virtual Ref<T> Activate() = 0;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        tree.Register(Activate());
        return {};
    }
};

template <class T>
class ISingleDependencyAsyncActivator : public virtual IDependencyActivator {
public:
    virtual Task<Ref<T>> ActivateAsync(CancellationTokenSource cancellation) = 0;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override {
        const Ref<T> result = co_await ActivateAsync(cancellation);
        if (!cancellation.IsCancellationRequested()) {
            tree.Register(result);
        }
    }
};

// An activator whose results are registered one by one, and then as one array with those of others of its kind.
template <class T>
class IMultiDependencyActivator : public virtual IDependencyActivator {
public:
    virtual std::vector<Ref<T>> Activate() = 0;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        ActivationAggregator aggregator = tree.RegisterMultiple<T>(*this);
        for (const Ref<T>& result : Activate()) {
            aggregator.Add(result);
        }
        return {};
    }
};

template <class T>
class IMultiDependencyAsyncActivator : public virtual IDependencyActivator {
public:
    virtual Task<std::vector<Ref<T>>> ActivateAsync(CancellationTokenSource cancellation) = 0;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override {
        ActivationAggregator aggregator = tree.RegisterMultiple<T>(*this);
        const std::vector<Ref<T>> results = co_await ActivateAsync(cancellation);
        if (cancellation.IsCancellationRequested()) {
            co_return;
        }
        for (const Ref<T>& result : results) {
            aggregator.Add(result);
        }
    }
};

// Added to an activator that has a share in the loading bar.
class IDependencyActivatorProgress : public virtual Object {
public:
    virtual std::string Name() const = 0;
    // From 0 to 1.
    virtual float Progress() const = 0;
    // Its share of the whole bar.
    virtual float TotalProgressPart() const = 0;
};

// An activator that stands in a scene, under a group builder, and is ready when its injected fields are.
// The tree attaches it and the builder detaches it when it has succeeded, which empties the fields the group filled.
class SceneDependencyActivator : public DIComponent, public virtual IDependencyActivator {
public:
    void AttachToCurrentGroup() final {}
    void DetachFromCurrentGroup() final {}
    bool Inited() const final { return inited; }
    void UpdateActiveStatus() final { inited = AreRequirementsMet(); }

private:
    // Its work belongs in ActivateAsync.
    void Init() final {}

    bool inited = false;
};

} // namespace Orvane::inline Tessark
