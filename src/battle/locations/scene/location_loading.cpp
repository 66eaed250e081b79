/*
 * Creates a battle group from its blueprint under the given parent and hands back the group
 * component of the new object.
 */
#include "battle/locations/scene/location_loading.h"

#include "core/content/content_extensions.h"

namespace Orvane::Battle {

Task<Handle<BattleGroup>> BattleGroupReference::InstantiateAsync(Handle<SceneObject> parent) {
    const Handle<SceneObject> battle = co_await Core::ContentExtensions::InstantiateObjectAsync(Value, parent);
    // Runs after the await, so the blueprint's object exists before the additional components are
    // added, in list order.
    for (const Type componentType : AdditionalComponents) {
        battle->AddComponent(componentType);
    }
    co_return battle->GetComponent<BattleGroup>();
}

} // namespace Orvane::Battle
