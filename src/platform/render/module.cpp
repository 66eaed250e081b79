/*
 * Registers the render types with the module it is given: cameras and lighting, renderers,
 * colliders and the graphics state collection. The content loaders follow in a call that takes no
 * module, so they are not tied to the one passed in.
 */
#include "platform/render/module.h"

#include "platform/base/types/registry.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/collider.h"
#include "platform/render/files/loaders.h"
#include "platform/render/graphics_state_collection.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_processing.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Orvane::Render {

void RegisterRenderTypes(Module& module) {
    module.Add<Camera, CameraRig, CameraDirector, ImpulseSource, SceneLighting, PostProcessingVolume>();
    module.Add<MeshRenderer, SkinnedMeshRenderer, LineRenderer, StaticScenery>();
    module.Add<BoxCollider, MeshCollider>();
    module.Add<GraphicsStateCollection>();
    AddContentLoaders();
}

} // namespace Orvane::Render
