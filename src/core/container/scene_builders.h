#pragma once

#include "core/container/activator.h"

namespace Orvane::inline Tessark {

// Builds the group on its scene object from the activators on that object and below it. Subtrees that are inactive or
// have a builder of their own are left to themselves.
class SceneGroupBuilder final : public Component {
public:
    std::vector<Ref<IDependencyActivator>> CollectActivators() const;

private:
    void OnInstantiated() override;
};

// Starts the client: creates the static group and builds it from every active activator under its scene object.
class SceneStaticGroupBuilder final : public Component {
public:
    // Builds the injection plans of the modules whose names start with the prefix; once in a process.
    static void InitializeTessark(std::string_view prefix);

private:
    void OnInstantiated() override;

    std::string assemblyPrefix = "orvane";

    ORVANE_FIELDS(assemblyPrefix)
};

} // namespace Orvane::inline Tessark
