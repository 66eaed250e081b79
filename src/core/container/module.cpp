/*
 * Adds the container's group classes and scene builders to the module that the caller passes in.
 */
#include "core/container/module.h"

#include "core/container/scene_builders.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"

namespace Orvane::inline Tessark {

void RegisterContainerTypes(Module& module) {
    module.Add<GroupComponent, GameGroup, SceneGroupBuilder, SceneStaticGroupBuilder>();
}

} // namespace Orvane::inline Tessark
