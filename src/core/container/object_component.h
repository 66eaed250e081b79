#pragma once

#include "core/container/static_group.h"

namespace Orvane::inline Tessark {

// An injected scene component. It is enabled exactly while it is in a group and has what it needs.
//
// Define, Undefine, Send and Cast go to its own group. With a group class, as in Send<StaticGroup>(event), they go to
// the nearest group of exactly that class. All throw ParentGroupNotDefinedException when there is no such group.
class ObjectComponent : public DIComponent {
public:
    template <class T>
    void Define(const T& value) {
        Group().Define(value);
    }
    template <class T>
    void Undefine(const T& value) {
        Group().Undefine(value);
    }
    template <class T>
    void Send(const T& value) {
        Group().Send(value);
    }
    template <class T>
    Ref<T> Cast() const {
        return Group().Cast<T>();
    }
    Value Cast(Type type) const { return Group().Cast(type); }

    template <std::derived_from<GroupComponent> TGroup, class T>
    TGroup& Define(const T& value) {
        GroupComponent& group = Group(TypeId<TGroup>());
        group.Define(value);
        return static_cast<TGroup&>(group);
    }

    template <std::derived_from<GroupComponent> TGroup, class T>
    void Undefine(const T& value, bool mandatory = true) {
        if (mandatory || SearchGroupInParents(TypeId<TGroup>())) {
            Group(TypeId<TGroup>()).Undefine(value);
        }
    }

    template <std::derived_from<GroupComponent> TGroup, class T>
    void Send(const T& value) {
        Group(TypeId<TGroup>()).Send(value);
    }

    // Null when there is none. The static group is found from anywhere.
    GroupComponent* SearchGroupInParents(Type groupClass) const;

    void AttachToCurrentGroup() override;
    void DetachFromCurrentGroup() override;
    bool Inited() const override { return inited; }
    void UpdateActiveStatus() override;

protected:
    GroupComponent& Group() const;
    GroupComponent& Group(Type groupClass) const;

private:
    bool RunsAllHandlers() const final { return IsEnabled(); }
    bool ShouldBeActive() const { return IsAttachedToGroup() && AreRequirementsMet(); }

    bool inited = false;
};

// An ObjectComponent that is itself defined while it is enabled, so that others can wait for it.
class SelfDefiningComponent : public ObjectComponent {
public:
    void UpdateActiveStatus() override;

protected:
    void OnDestroyed() override;
    // False keeps it undefined however complete it is: for one that found in its Init that it has nothing to offer.
    virtual bool IsDefinable() const { return true; }

private:
    virtual GroupComponent& DefiningGroup() const = 0;
    virtual bool UndefinesWhenQuitting() const { return false; }
    void UndefineSelf();

    Handle<GroupComponent> definedInGroup;
};

// Defined in its own group.
class AutoDefineComponent : public SelfDefiningComponent {
    GroupComponent& DefiningGroup() const final { return Group(); }
    bool UndefinesWhenQuitting() const final { return true; }
};

// Defined in the nearest TGroup.
template <class TGroup>
class AutoDefineComponentInGroup : public SelfDefiningComponent {
    GroupComponent& DefiningGroup() const final { return Group(TypeId<TGroup>()); }
};

} // namespace Orvane::inline Tessark
