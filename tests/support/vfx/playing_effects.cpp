/*
 * Goes through the children of the active pool's object once, so the result is a snapshot.
 */
#include "support/vfx/playing_effects.h"

#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_pool.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

std::vector<Handle<Battle::VFXEffect>> PlayingEffects(std::string_view namePrefix) {
    std::vector<Handle<Battle::VFXEffect>> found;
    for (const Ref<SceneObject>& child : Battle::VFXPool::Instance().ActivePool().Owner().Children()) {
        const Handle<Battle::VFXEffect> effect = child->GetComponent<Battle::VFXEffect>();
        // A pooled child without the component gives an empty handle, so that is tested first. An
        // empty prefix fits all names.
        if (effect && effect->IsPlaying() && child->Name().starts_with(namePrefix)) {
            found.push_back(effect);
        }
    }
    return found;
}

} // namespace Orvane::Testing
