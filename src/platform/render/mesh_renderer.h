#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Orvane::Render {

// Draws a mesh at its object.
class MeshRenderer final : public Renderer {
public:
    const Ref<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value) {
        NoteChange();
        mesh = std::move(value);
    }

    // Scenery that seldom changes is merged with its neighbours and drawn in one call. It may still be moved, hidden
    // or given other materials, at the price of merging its neighbourhood again.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value);

    // A mark that no scenery standing in front of it may hide, such as the way drawn at the player's feet: it is drawn
    // after everything solid, over whatever lies between it and the camera but the characters, which stay in front of
    // it where they stand in front of it. Its materials become its own.
    bool IsOverScenery() const { return overScenery; }
    void SetOverScenery(bool value);
    // Such a mark drawn over the characters as well, for one that must be seen whoever stands before it.
    bool IsOverFigures() const { return overFigures; }
    void SetOverFigures(bool value);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    friend class StaticBatches;

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Mesh> mesh;
    bool isStatic = false;
    bool overScenery = false;
    bool overFigures = false;

    ORVANE_FIELDS(mesh, (isStatic, "static"))
};

// Makes every mesh renderer static that is at or below its object when that is instantiated.
class StaticScenery final : public Component {
    void OnInstantiated() override;
};

} // namespace Orvane::Render
