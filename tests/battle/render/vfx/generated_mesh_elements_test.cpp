#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/render/vfx/generated_mesh_elements.h"
#include "battle/render/vfx/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/mesh.h"
#include "platform/render/module.h"
#include "platform/scene/scene_object.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Battle {
namespace {

constexpr CommonMeshParameters Sector{.MinDistance = 1, .MaxDistance = 3, .AngleWidth = 90};

// An artist's strip of four points across the sector, whose u runs against x, and elements that bend it.
class DeformedMeshElements : public Testing::SceneTest {
protected:
    DeformedMeshElements() {
        TypeRegistry::AddModule("orvane.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        Render::MeshData data;
        SingleStream layout;
        layout.Setup(data, {}, 4, 3);
        for (int vertex = 0; vertex < 4; ++vertex) {
            const float x = static_cast<float>(vertex) / 3;
            layout.SetVertex(vertex, {.position = {x, 0, 1}, .color = {1, 1, 1, 1}, .uv0 = {1 - x, 0}});
        }
        strip = MakeRef<Render::Mesh>(data);
        Content::AddAsset("test/strip", strip);
    }

    // A new element of this class on an object of its own, with these fields of the element.
    template <class T>
    T& Create(std::string_view element, std::string_view fields = "") {
        const std::string name = fmt::format("test/element{0}", ++created);
        Catalog::Get().AddFile(name + ".blueprint",
                               fmt::format(R"(<Object with="MeshRenderer {0}" {1}/>)", element, fields));
        T& made = *Instantiate(*Content::Load<SceneObject>(name.c_str()))->template GetComponent<T>();
        made.SetCommonParameters(Sector);
        return made;
    }

    Ref<Render::Mesh> strip;
    int created = 0;
};

TEST_F(DeformedMeshElements, MakeNothingWithoutASourceMesh) {
    VFXElementRadialMeshDeformer& deformer = Create<VFXElementRadialMeshDeformer>("VFXElementRadialMeshDeformer");
    VFXElementRadialMeshParticles& particles = Create<VFXElementRadialMeshParticles>("VFXElementRadialMeshParticles");
    deformer.Generate();
    particles.Generate();
    EXPECT_FALSE(deformer.GetMesh());
    EXPECT_FALSE(particles.GetMesh());
    EXPECT_TRUE(particles.SpawnPositions().empty());
}

// Both bend a copy of the source alike; the particles then spawn at its points in the order of their u.
TEST_F(DeformedMeshElements, BendACopyOfTheSourceAndSpawnAlongItsU) {
    VFXElementRadialMeshDeformer& deformer = Create<VFXElementRadialMeshDeformer>(
        "VFXElementRadialMeshDeformer", R"(VFXElementRadialMeshDeformer.sourceMesh="test/strip")");
    VFXElementRadialMeshParticles& particles = Create<VFXElementRadialMeshParticles>(
        "VFXElementRadialMeshParticles",
        R"(VFXElementRadialMeshParticles.sourceMesh="test/strip" VFXElementRadialMeshParticles.numberOfSpawns="3")");
    deformer.Generate();
    particles.Generate();

    ASSERT_TRUE(deformer.GetMesh());
    ASSERT_TRUE(particles.GetMesh());
    const Render::MeshData& bent = deformer.GetMesh()->Data();
    ASSERT_EQ(bent.VertexCount(), 4);
    ASSERT_EQ(particles.GetMesh()->Data().VertexCount(), 4);
    for (int vertex = 0; vertex < 4; ++vertex) {
        EXPECT_EQ(particles.GetMesh()->Data().Position(vertex), bent.Position(vertex));
        EXPECT_EQ(strip->Data().Position(vertex), (Vector3{static_cast<float>(vertex) / 3, 0, 1}))
            << "the shared source was bent";
    }
    EXPECT_NEAR(glm::length(bent.Position(0)), 3, 1e-4f) << "z = 1 is the outer radius";

    // Three spawns take the points at the starts of three equal parts of the u's range.
    const std::vector<TimedParticleSpawnPosition>& spawns = particles.SpawnPositions();
    ASSERT_EQ(spawns.size(), 3u);
    for (int spawn = 0; spawn < 3; ++spawn) {
        EXPECT_NEAR(spawns[spawn].Time, static_cast<float>(spawn) / 3, 1e-5f);
        EXPECT_EQ(spawns[spawn].Position, bent.Position(3 - spawn));
    }
}

} // namespace
} // namespace Orvane::Battle
