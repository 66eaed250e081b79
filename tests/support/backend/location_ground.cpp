#include "support/backend/location_ground.h"

#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "platform/content/markup/documents.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Testing {

Handle<SceneObject> LayTheGroundOf(const Rules::LocationEntry& location) {
    const Markup::SceneContents contents = Markup::ReadScene(Catalog::Get().Require(location.SceneReference, ".scene"));
    for (const Ref<SceneObject>& made : contents.Roots) {
        if (made->Name() == "Navigation") {
            Scenes::KeepAcrossLoads(*made);
            return Handle<SceneObject>(made.Get());
        }
    }
    throw InvalidOperationException("The scene of {0} has no navigation", location.Name);
}

} // namespace Orvane::Testing
