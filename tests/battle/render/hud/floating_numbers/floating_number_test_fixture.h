#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "battle/render/hud/module.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// The canvas and HUD classes known to blueprints, which the test writes and spawns in the static group.
struct FloatingNumberTest : ContainerTest {
    FloatingNumberTest() {
        TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
    }

    // Adds the blueprint to the catalog as test/NAME and spawns it in the static group.
    Handle<SceneObject> SpawnBlueprint(std::string_view name, std::string_view markup) {
        const std::string path = fmt::format("test/{0}", name);
        Catalog::Get().AddFile(path + ".blueprint", std::string(markup));
        return Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), group);
    }
};

} // namespace Orvane::Testing
