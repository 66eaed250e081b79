#pragma once

#include <optional>
#include <span>

#include "platform/base/math/bounds.h"
#include "platform/base/math/rect.h"
#include "platform/render/mesh_data.h"
#include "platform/render/render_state.h"

namespace Orvane::Render {

class Material;
class Mesh;
class PropertyBlock;
class Texture;

// Some triangles and how to draw them. What it points to must stay as it is until the picture is finished.
struct DrawCall {
    const Render::Mesh* Mesh = nullptr;
    Submesh Range{};
    const Render::Material* Material = nullptr;
    Matrix4 ToWorld = IdentityMatrix;
    const PropertyBlock* Properties = nullptr; // hold over the material's
    const Texture* BaseMap = nullptr;          // holds over "_BaseMap"
    const Render::Mesh* Pose = nullptr;        // the same vertices, whose attributes hold over the mesh's
    std::span<const Matrix4> Bones{};          // with them, the vertex shader bends the mesh in the world (skinning.h)
    std::optional<Rect> Scissor{};             // in screen pixels; only in screen space
    std::optional<StencilState> Stencil{};     // holds over the pass's; the stencil is 0 when screen space begins
    bool ColorWrite = true;
    bool DepthTest = true; // without, it is drawn over what lies in front of it
};

// Where a picture is taken from. In screen space, a unit is a pixel and the origin is the bottom left corner.
struct View {
    Matrix4 ViewProjection = IdentityMatrix;
    Vector3 Position{};
    Quaternion Rotation = IdentityRotation;
};

// Takes the calls of a drawable. See-through calls of one queue, and all in screen space, keep their order.
class DrawList {
public:
    virtual const View& GetView() const = 0;
    virtual void Add(const DrawCall& call) = 0;
    // At the quality level without shadow maps, puts a dark spot on the ground in place of a shadow.
    virtual void AddSpotShadow(const Vector3& center, float radius) = 0;

protected:
    ~DrawList() = default;
};

// What is needed to cull and to sort a drawable.
struct Placement {
    int Layer = 0;           // 0 to 31, for culling masks
    Orvane::Bounds Bounds{}; // in the world; see-through things are sorted by the distance of its centre
    int SortingLayer = 0;    // these two come before queue and distance, for see-through things and in screen space
    int SortingOrder = 0;
    bool CastsShadows = false;
};

enum class DrawSpace : std::uint8_t {
    World,  // by each camera that sees it
    Screen, // once, over all cameras, at full resolution and without depth
};

// Anything that puts triangles in the picture: renderers, particles, canvases. Nothing is asked of it in a frame that
// is not drawn, so geometry is best built in Submit.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() { Hide(); }

    virtual Placement GetPlacement() = 0;
    // Must not show, hide or destroy any drawable.
    virtual void Submit(DrawList& list) = 0;

    // Those that are shown, in the order they were shown.
    static std::span<Drawable* const> Shown(DrawSpace space);

protected:
    void Show(DrawSpace space = DrawSpace::World);
    void Hide();

private:
    DrawSpace shownIn = DrawSpace::World;
    int slot = -1;
};

} // namespace Orvane::Render
