#pragma once

// The rendering classes that headers elsewhere hold by handle, reference or pointer, declared once for all of them (in
// the manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it again.

namespace Orvane::Render {
class ImpulseSource;
class LineRenderer;
class Material;
class Mesh;
class MeshData;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
} // namespace Orvane::Render
