#pragma once

#include <cstdint>

#include "platform/canvas/drawing/canvas_mesh.h"
#include "platform/canvas/element.h"
#include "platform/render/material.h"

namespace Orvane::Canvas {

struct DrawItem;
class PaintedTree;

// A value that moves evenly to a target in unscaled time. It is worked out when it is read, so it needs no frame hook.
template <class T>
struct Fading {
    T From;
    T To;
    float Start = 0;
    float Duration = 0;

    T At(float time) const { return time >= Start + Duration ? To : Lerp(From, To, (time - Start) / Duration); }
    void MoveTo(const T& target, float time, float seconds) { *this = {At(time), target, time, seconds}; }
};

// Something drawn on a canvas: after its parent and its earlier siblings, and in component order on one object.
// A subclass overrides BuildMesh and calls MarkMeshDirty when that would give another result.
class Graphic : public Element {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Set(color, value); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    // Both multiply the colour, apart from it and from each other. A selectable uses the tint.
    void FadeAlpha(float target, float seconds);
    void FadeTint(const Color& target, float seconds);
    Color CurrentTint() const;

    // None stands for the default material.
    const Ref<Render::Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Render::Material> value) {
        material = std::move(value);
        TellCanvas();
    }
    // Gives it a material of its own the first time, whose properties can be changed for it alone.
    Render::Material& OwnMaterial();

    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool value) { takesPointer = value; }
    bool CatchesPointer(const Vector2& point) const override;

    void MarkMeshDirty() {
        isMeshDirty = true;
        TellCanvas();
    }
    void OnFieldsWritten() override { MarkMeshDirty(); }
    // Up to date, with the modifiers applied.
    const CanvasMesh& Mesh();
    // A number of its own for each build of the mesh, greater than any before in the process.
    std::uint64_t MeshRevision() const { return meshRevision; }
    // For the canvas: the mesh, the material and the tint.
    DrawItem Describe();
    // The same, for a canvas that knows the rectangle to be as it was at the last description: it is not read.
    DrawItem DescribeWithKeptRect();
    // Asks the cache for what a description reads of the graphic itself, without waiting: for a canvas that describes
    // many, a few ahead of the one it describes.
    void PrefetchDescription() const {
        __builtin_prefetch(&material);
        __builtin_prefetch(&tint);
        __builtin_prefetch(&meshBounds);
    }

protected:
    explicit Graphic(bool takesPointer = true) : takesPointer(takesPointer) {}

    void OnEnabled() override;
    void OnDisabled() override;

    // Fills an empty mesh, in local space. It is called while the picture is drawn, so it changes nothing else.
    virtual void BuildMesh(CanvasMesh& mesh) = 0;
    // None stands for the default material.
    virtual Render::Material* MaterialForDrawing();

    template <class T>
    void Set(T& field, const T& value) {
        if (Change(field, value)) {
            MarkMeshDirty();
        }
    }

private:
    friend class PaintedTree;

    void TakeRole(Roles& roles) override { roles.Graphics.emplace_back(this); }
    void Rebuild();
    DrawItem Described();
    // Tells the kept tree that lists it that its next description may differ from the last.
    void TellCanvas() const;

    Color color = Colors::White;
    Ref<Render::Material> material;
    bool takesPointer;
    // How far beyond its rectangle a pointer still hits it.
    Insets reach;

    Fading<float> fade{1, 1};
    Fading<Color> tint{Colors::White, Colors::White};
    Handle<Render::Material> ownMaterial;
    Ref<Render::Material> modifierMaterial;
    CanvasMesh mesh;
    Rect meshBounds;
    Rect meshRect;
    std::uint64_t meshRevision = 0;
    bool isMeshDirty = true;
    // The kept tree of a canvas that lists it, which draws it from its last description until it is told.
    PaintedTree* keptIn = nullptr;
    std::uint32_t keptAt = 0;

    ORVANE_FIELDS(color, material, takesPointer, reach)
};

// Draws nothing, and catches pointers over its rectangle.
class HitArea : public Graphic {
protected:
    void BuildMesh(CanvasMesh& /*mesh*/) override {}
};

// Changes the meshes of the graphics on its object after they are built, in component order.
class MeshModifier : public Element {
public:
    virtual void Modify(CanvasMesh& mesh) = 0;
    // What a graphic without a material of its own is drawn with; none leaves that as it is.
    virtual Ref<Render::Material> RequiredMaterial() const { return nullptr; }
    void OnFieldsWritten() override { MarkMeshDirty(); }

protected:
    void MarkMeshDirty() const;

    template <class T>
    void Set(T& field, const T& value) {
        if (Change(field, value)) {
            MarkMeshDirty();
        }
    }

    void OnEnabled() override { MarkMeshDirty(); }
    void OnDisabled() override { MarkMeshDirty(); }
};

} // namespace Orvane::Canvas
