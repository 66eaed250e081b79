#pragma once

#include "platform/base/file.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

// A blocky figure, 1.8 high and facing +z, as a glTF file with a second file for its buffer.
//
// The mesh "Body" is skinned to Hips, with Hips/Chest (/Head, /LeftArm, /RightArm), Hips/LeftLeg and Hips/RightLeg.
// Its right hand, at +x, is red. In the clip "Idle" (2 s) it breathes. In "Run" (0.8 s) its limbs swing, the right
// arm being 60 degrees forward at 0.2 s.
void WriteFigure(const Path& file);

// Written to disk and read back.
Ref<Render::Model> LoadFigure();
Handle<SceneObject> AddFigure(const Render::Model& figure, const Vector3& position, float yaw = 0);

} // namespace Orvane::Testing
