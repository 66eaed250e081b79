#pragma once

#include "core/container/injected.h"

namespace Orvane::inline Tessark {

class DataInjector;
class GroupComponent;

// Anything that a group injects and whose handlers it runs.
class IDIObject : public virtual Object {
public:
    virtual bool Inited() const = 0;
    // Null when it has none, or that was destroyed.
    virtual GroupComponent* ParentGroup() const = 0;
    virtual void SetParentGroup(GroupComponent* group) = 0;
    bool IsAttachedToGroup() const { return ParentGroup() != nullptr; }

    // Called whenever a value that the object mentions comes or goes.
    virtual void UpdateActiveStatus() = 0;
    // While false, only the handlers marked HandleIfDisabled run.
    virtual bool RunsAllHandlers() const { return true; }

protected:
    friend class DataInjector;

    // Runs once, when the object first has what it needs, and before any handler for the value that completed that.
    virtual void Init() {}
};

// A DI object that is no scene component. `group.Attach(MakeRef<T>())` attaches it; the group keeps it until Detach.
class InjectedObject : public IDIObject {
public:
    bool Inited() const override { return inited; }
    GroupComponent* ParentGroup() const override { return attachedGroup.Get(); }
    void SetParentGroup(GroupComponent* group) override;
    void UpdateActiveStatus() override;

private:
    Handle<GroupComponent> attachedGroup;
    bool inited = false;
};

} // namespace Orvane::inline Tessark
