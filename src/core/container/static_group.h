#pragma once

#include "core/container/group_component.h"

namespace Orvane::inline Tessark {

class DIDestroyTokenSource;

// The root of all groups. It survives scene loads and holds the store, the configuration and the services.
class StaticGroup final : public GroupComponent {
public:
    // Empty before CreateInstance and after CleanUp.
    static Handle<StaticGroup> Instance();
    // Cleans the previous one up first.
    static StaticGroup& CreateInstance();
    // Fires the destroy token and destroys the group.
    static void CleanUp();

private:
    void OnQuitting() override;

    Ref<DIDestroyTokenSource> cts;
};

// The group of the game scene.
class GameGroup final : public GroupComponent {
public:
    bool AttachToStaticGroup() const override { return true; }
};

} // namespace Orvane::inline Tessark
