#include "platform/render/static_batches.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Render {
namespace {

// What lets a renderer be merged that may change while its mesh and the list of its materials stay.
bool HasPlainOpaqueMaterials(const MeshRenderer& renderer) {
    const auto isOpaque = [](const Ref<Material>& material) {
        return material && material->Queue() <= RenderQueue::LastOpaque;
    };
    return renderer.Properties().IsEmpty() && std::ranges::all_of(renderer.SharedMaterials(), isOpaque);
}

bool CanBeMerged(const MeshRenderer& renderer) {
    return renderer.GetMesh() && renderer.SharedMaterials().size() == renderer.GetMesh()->Data().Submeshes.size() &&
           HasPlainOpaqueMaterials(renderer);
}

// The triangles of a batch that one material draws.
struct Part {
    Ref<Render::Material> Material;
    std::vector<int> Triangles;
};

// Parts that look alike are kept side by side, where they are drawn as one for as long as they do.
Part& PartFor(std::vector<Part>& parts, const Ref<Material>& material) {
    if (const auto same = std::ranges::find(parts, material, &Part::Material); same != parts.end()) {
        return *same;
    }
    const auto alike =
        std::ranges::find_if(parts, [&](const Part& part) { return part.Material->LooksLike(*material); });
    return *parts.insert(alike, {material, {}});
}

void AppendTo(MeshData& merged, std::vector<Part>& parts, const MeshRenderer& renderer) {
    const MeshData& data = renderer.GetMesh()->Data();
    const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
    const std::array corners = Mirrors(toWorld) ? std::array{0, 2, 1} : std::array{0, 1, 2};
    data.Validate();
    const int firstVertex = merged.AppendVertices(data, toWorld);
    for (std::size_t index = 0; index < data.Submeshes.size(); ++index) {
        const Submesh& submesh = data.Submeshes[index];
        std::vector<int>& triangles = PartFor(parts, renderer.SharedMaterials()[index]).Triangles;
        for (int at = 0; at + 2 < submesh.IndexCount; at += 3) {
            for (const int corner : corners) {
                triangles.push_back(firstVertex + data.Index(submesh.FirstIndex + at + corner));
            }
        }
    }
}

} // namespace

class StaticBatches::Batch final : public Drawable {
public:
    Batch(int layer, bool castsShadows) : placement{.Layer = layer, .CastsShadows = castsShadows} { Show(); }

    bool IsEmpty() const { return renderers.empty(); }

    void Add(MeshRenderer& renderer) {
        renderers.push_back(&renderer);
        isStale = true;
    }

    void Remove(MeshRenderer& renderer) {
        std::erase(renderers, &renderer);
        isStale = true;
    }

    Placement GetPlacement() override {
        if (std::exchange(isStale, false)) {
            placement.Bounds = renderers.front()->WorldBounds();
            for (const MeshRenderer* renderer : renderers) {
                placement.Bounds.Include(renderer->WorldBounds());
            }
            isMerged = false;
        }
        return placement;
    }

    // Merging waits until the batch is in sight, which spreads the work of a large location over its exploration.
    void Submit(DrawList& list) override {
        if (!std::exchange(isMerged, true)) {
            Merge();
        }
        for (std::size_t index = 0; index < materials.size(); ++index) {
            list.Add({.Mesh = &mesh, .Range = mesh.Data().Submeshes[index], .Material = materials[index].Get()});
        }
    }

private:
    void Merge() {
        MeshData& merged = mesh.Edit();
        merged.Clear();
        materials.clear();
        std::vector<Part> parts;
        for (const MeshRenderer* renderer : renderers) {
            Log::Guarded([&] { AppendTo(merged, parts, *renderer); });
        }
        for (const Part& part : parts) {
            merged.AddSubmesh(part.Triangles);
            materials.push_back(part.Material);
        }
    }

    std::vector<MeshRenderer*> renderers;
    Placement placement;
    Mesh mesh;
    std::vector<Ref<Material>> materials;
    bool isStale = false;
    bool isMerged = false;
};

StaticBatches::StaticBatches() = default;
StaticBatches::~StaticBatches() = default;

StaticBatches& StaticBatches::Get() {
    return ProcessState::Get<StaticBatches>();
}

void StaticBatches::Add(MeshRenderer& renderer) {
    members.Add(&renderer, {});
    renderer.Watch();
    ++comings;
}

void StaticBatches::Remove(MeshRenderer& renderer) {
    if (Member* member = members.Find(&renderer)) {
        Leave(renderer, *member);
        renderer.Unwatch();
        members.Remove(&renderer);
        ++comings;
    }
}

// What a member is merged by can change only in these ways. The transforms are those of the merged members, which the
// look below leaves up to date; the meshes are those of all members.
StaticBatches::Changes StaticBatches::CountChanges() const {
    return {Transform::WatchedChanges(), Renderer::WatchedChanges(),  Mesh::WatchedEdits(),
            Material::QueueChanges(),    SceneObject::LayerChanges(), comings};
}

// This runs before every picture, so while nothing of the scenery has changed it returns at once; otherwise a merged
// renderer that has stayed as it was is passed over at the least cost: while it keeps its mesh and materials, it can
// still be merged if its materials are opaque.
void StaticBatches::Update() {
    if (CountChanges() == looked) {
        return;
    }
    for (auto& [renderer, member] : members) {
        if (const Ref<Render::Mesh>& mesh = renderer->GetMesh()) {
            mesh->Watch();
        }
        if (member.MergedInto && member.Matches(*renderer) && HasPlainOpaqueMaterials(*renderer)) {
            continue;
        }
        const bool canBeMerged = CanBeMerged(*renderer);
        if (member.MergedInto && !(canBeMerged && member.Matches(*renderer))) {
            Leave(*renderer, member);
            renderer->Show();
        }
        if (!member.MergedInto && canBeMerged) {
            Join(*renderer, member);
            renderer->Hide();
        }
    }
    std::erase_if(batches, [](const auto& entry) { return entry.second->IsEmpty(); });
    looked = CountChanges();
}

bool StaticBatches::Member::Matches(const MeshRenderer& renderer) const {
    return Mesh == renderer.GetMesh() && MeshRevision == Mesh->Revision() && HasMaterials(renderer.SharedMaterials()) &&
           TransformRevision == renderer.GetTransform().Revision() && Layer == renderer.Owner().Layer() &&
           CastsShadows == renderer.CastsShadows();
}

bool StaticBatches::Member::HasMaterials(const std::vector<Ref<Material>>& materials) const {
    return materials.size() == MaterialCount &&
           (materials.empty() || (materials.front() == FirstMaterial &&
                                  std::ranges::equal(std::span(materials).subspan(1), OtherMaterials)));
}

void StaticBatches::Join(MeshRenderer& renderer, Member& member) {
    const auto& materials = renderer.SharedMaterials();
    member = {.Mesh = renderer.GetMesh(),
              .FirstMaterial = materials.empty() ? nullptr : materials.front(),
              .OtherMaterials = materials.empty() ? std::vector<Ref<Material>>()
                                                  : std::vector(materials.begin() + 1, materials.end()),
              .MaterialCount = materials.size(),
              .MeshRevision = renderer.GetMesh()->Revision(),
              .TransformRevision = renderer.GetTransform().Revision(),
              .Layer = renderer.Owner().Layer(),
              .CastsShadows = renderer.CastsShadows()};
    const Vector3 cell = renderer.WorldBounds().Center / CellSize;
    auto& batch = batches[{FloorToInt(cell.x), FloorToInt(cell.z), member.Layer, member.CastsShadows}];
    if (!batch) {
        batch = std::make_unique<Batch>(member.Layer, member.CastsShadows);
    }
    batch->Add(renderer);
    member.MergedInto = batch.get();
    member.Watched = &renderer.GetTransform();
    member.Watched->Watch();
}

void StaticBatches::Leave(MeshRenderer& renderer, Member& member) {
    if (member.MergedInto) {
        std::exchange(member.MergedInto, nullptr)->Remove(renderer);
        if (Transform* transform = std::exchange(member.Watched, nullptr).Get()) {
            transform->Unwatch();
        }
    }
}

} // namespace Orvane::Render
