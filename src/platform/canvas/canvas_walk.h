#pragma once

#include <vector>

#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane {
class SceneObject;
}

// The two walks over the objects of a canvas. Both pass over what is switched off and over canvases that stand alone.
namespace Orvane::Canvas {

class Painter;

// Lists the graphics at and below the canvas's object from back to front.
void PaintTree(const SceneObject& canvas, float alpha, Painter& painter);

// Adds the objects that a point in the canvas's local space hits, from front to back.
void HitTree(SceneObject& canvas, const Vector2& point, std::vector<Handle<SceneObject>>& hits);

} // namespace Orvane::Canvas
