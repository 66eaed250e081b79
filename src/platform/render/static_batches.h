#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/base/collections/ordered_map.h"
#include "platform/render/mesh_renderer.h"

namespace Orvane::Render {

// Merges the static mesh renderers of each square of the world into one mesh, which is culled and drawn in their
// place. A renderer that is see-through or has properties of its own goes on drawing itself.
class StaticBatches {
public:
    static constexpr float CellSize = 16;

    StaticBatches();
    ~StaticBatches();
    static StaticBatches& Get();

    void Add(MeshRenderer& renderer);
    // Does nothing for one that was not added.
    void Remove(MeshRenderer& renderer);

    // Before a picture: merges anew where something has changed. While nothing that it watches has, it looks at none
    // of the renderers.
    void Update();

private:
    class Batch;

    // A renderer, and how it was when it was last looked at.
    struct Member {
        Batch* MergedInto = nullptr;
        // That of the renderer while it is merged.
        Handle<Transform> Watched;
        Ref<Render::Mesh> Mesh;
        // The first apart: most renderers have only one, which is then compared without a look elsewhere in memory.
        Ref<Material> FirstMaterial;
        std::vector<Ref<Material>> OtherMaterials;
        std::size_t MaterialCount = 0;
        int MeshRevision = 0;
        std::uint32_t TransformRevision = 0;
        int Layer = 0;
        bool CastsShadows = false;

        bool Matches(const MeshRenderer& renderer) const;
        bool HasMaterials(const std::vector<Ref<Material>>& materials) const;
    };

    // The cell's x and z, the layer, and whether it casts shadows.
    using Key = std::tuple<int, int, int, bool>;
    // The counts of changes to what the members are merged by, and of members come and gone.
    using Changes = std::array<std::uint64_t, 6>;

    Changes CountChanges() const;

    void Join(MeshRenderer& renderer, Member& member);
    static void Leave(MeshRenderer& renderer, Member& member);

    OrderedMap<MeshRenderer*, Member> members;
    std::map<Key, std::unique_ptr<Batch>> batches;
    std::uint64_t comings = 0;
    // As they were after the last look at the members; never counted yet at the start.
    Changes looked{~std::uint64_t{0}};
};

} // namespace Orvane::Render
