#pragma once

#include <vector>

#include "platform/canvas/drawing/batcher.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh.h"
#include "platform/render/properties.h"

namespace Orvane::Canvas {

// Draws what a canvas lists for it each frame, and works the batches out anew only when the list has changed.
class Painter {
public:
    void Begin();
    void Add(const DrawItem& item) { items.push_back(item); }
    // Returns the number by which items and inner clips refer to it.
    int Add(const Clip& clip);
    void Submit(Render::DrawList& list, const Matrix4& toWorld, bool isDepthTested = true);
    // Draws the batches of the last Submit as they are, for a canvas that would list the same items again.
    void SubmitAgain(Render::DrawList& list, const Matrix4& toWorld, bool isDepthTested = true);

    int DrawCallCount() const { return static_cast<int>(batcher.Batches().size()); }

private:
    void Upload();

    std::vector<DrawItem> items;
    std::vector<Clip> clips;

    Batcher batcher;
    Render::Mesh mesh;
    std::vector<BatchOffsets> uploadedSizes;     // of each batch in the mesh
    std::vector<Render::PropertyBlock> textures; // of each batch
};

} // namespace Orvane::Canvas
