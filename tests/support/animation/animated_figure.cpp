/*
 * Writes a model and an animation graph into a temporary content directory, mounts it, and builds
 * animated figures from it. Both files are in place before the mount, and Add loads them by one
 * shared name, told apart by the requested type. The directory is a member, so this object should
 * outlive the use of its content.
 */
#include "support/animation/animated_figure.h"

#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/render/module.h"
#include "support/render/figure.h"

namespace Orvane::Testing {

namespace {

// Each lap of Run calls Add with 1 at 0.2 and at 0.6, so a receiver that sums them gains 2.
constexpr std::string_view FigureGraph = R"(
float Speed
trigger Wave
use units/figure
clip Run
  from Run
  call 0.2 Add 1
  call 0.6 Add 1
clip Wave
  LeftArm rotation.z 0:0 0.3:-150 0.6:-120 0.9:-150 1.2:0

layer Base
  Move loop blend=Speed
    0 Idle
    1 Run
layer UpperBody mask=Chest
  Empty
    to Wave if Wave
  Wave
    to Empty
)";

} // namespace

AnimatedFigures::AnimatedFigures() {
    TypeRegistry::AddModule("render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("animation", &Animation::RegisterAnimationTypes);
    WriteFigure(content / "units/figure.gltf");
    File::Write(content / "units/figure.animator", FigureGraph);
    Catalog::Get().Mount(content.Root());
}

Handle<Animation::Animator> AnimatedFigures::Add(const Vector3& position, float yaw) const {
    const auto model = Content::Load<Render::Model>("units/figure");
    const auto graph = Content::Load<Animation::Controller>("units/figure");
    return AddFigure(*model, position, yaw)->AddComponent<Animation::Animator>(graph);
}

} // namespace Orvane::Testing
