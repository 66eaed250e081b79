/*
 * Volumes enter and leave a shared list as they are switched on and off, and the bloom is picked
 * from that list anew at each call.
 */
#include "platform/render/post_processing.h"

#include "platform/render/switched_on.h"

namespace Orvane::Render {

const Bloom* PostProcessingVolume::CurrentBloom() {
    const Render::Bloom* bloom = nullptr;
    for (const PostProcessingVolume* volume : SwitchedOn<PostProcessingVolume>::All()) {
        bloom = volume->Bloom ? &*volume->Bloom : bloom;
    }
    // The last volume with a bloom decides even with an intensity of 0, which turns off the glow
    // of those before it.
    return bloom && bloom->Intensity > 0 ? bloom : nullptr;
}

void PostProcessingVolume::OnEnabled() {
    SwitchedOn<PostProcessingVolume>::Add(*this);
}

void PostProcessingVolume::OnDisabled() {
    SwitchedOn<PostProcessingVolume>::Remove(*this);
}

} // namespace Orvane::Render
