/*
 * Builds a fixed scene of tiled halls, posed fighters and two glowing spots for rendering.
 * BuildBattleground sets up the camera and an extra highlight pass, then lays the tiles and places
 * the figures. Variation comes from Grain and from angles instead of a random generator, so each
 * build gives the same scene.
 */
#include "support/render/battleground.h"

#include "platform/render/render_pass.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/standard_shaders.h"
#include "support/render/figure.h"
#include "support/render/stage.h"

namespace Orvane::Testing {
namespace {

using namespace Render;

constexpr int Reach = 24; // tiles from the middle to each edge
constexpr float TileSize = 1.5f;
constexpr int HallSize = 10;
constexpr int FigureCount = 24;

// The same for the same tile, from 0 to 1.
float Grain(int x, int z) {
    return Wrap(std::sin(static_cast<float>(x * 127 + z * 311)) * 437.5f, 1);
}

void AddTile(int x, int z, const Ref<Material>& stone) {
    const Vector3 place = Vector3(x, 0, z) * TileSize;
    const auto add = [&](float height, const Vector3& size, const Color& color) {
        // The colour is darkened by up to 14 percent, depending on the tile.
        const auto piece =
            AddBox(place + Axis::Up * height, size, Lerp(color, Colors::Black, Grain(x, z) * 0.14f), stone);
        piece->SetStatic(true);
        return piece;
    };
    // The slab is 0.2 high and centred at -0.1, so its top lies at height 0, where everything else
    // stands.
    add(-0.1f, {TileSize - 0.06f, 0.2f, TileSize - 0.06f}, {0.47f, 0.5f, 0.44f})->SetCastsShadows(false);

    // Adding Reach keeps the remainder from going negative: x = -24 gives 1, and x = -15 gives 0,
    // a wall line. Such a line returns every ten tiles.
    const int across = (x + Reach + 1) % HallSize;
    const int along = (z + Reach + 2) % HallSize;
    // Steps 4 to 6 stay open, which leaves a doorway three tiles wide in the middle of each wall.
    const auto isWall = [](int step) { return step < 4 || step > 6; };
    if (across == 0 && along == 0) {
        add(1.6f, {1.3f, 3.2f, 1.3f}, {0.7f, 0.64f, 0.56f});
    } else if ((across == 0 && isWall(along)) || (along == 0 && isWall(across))) {
        add(1.1f, {across == 0 ? 0.7f : TileSize, 2.2f, along == 0 ? 0.7f : TileSize}, {0.6f, 0.56f, 0.52f});
    } else if (Grain(z, x) > 0.95f) {
        // The swapped arguments of the test above give a value separate from the one that shades
        // and turns this box.
        add(0.4f, Vector3(0.8f), {0.62f, 0.42f, 0.22f})
            ->GetTransform()
            .SetRotation(RotationAround(Axis::Up, Grain(x, z) * 90));
    }
}

void AddFighter(const Model& figure, const Vector3& place, float yaw) {
    const auto fighter = AddFigure(figure, place, yaw);
    fighter->GetComponentInChildren<SkinnedMeshRenderer>()->OwnMaterial()->SetKeyword("HIGHLIGHT_ON", true);
    for (const ClipChannel& channel : figure.FindClip("Run")->Channels) {
        // The yaw also picks the moment of the run, so fighters differ in pose: 200 gives 2.0,
        // which wraps at 0.8 to 0.4, and 180 gives 0.2. Each channel's value is taken as a
        // rotation.
        const Vector4 turn = channel.Sample(Wrap(yaw / 100, 0.8f));
        fighter->FindChild(channel.Path)
            ->GetTransform()
            .SetLocalRotation(QuaternionFromXyzw(turn.x, turn.y, turn.z, turn.w));
    }
}

void AddGlow(const Vector3& place, const Color& color) {
    const auto pool = MakeRef<Material>(StandardShaders::Additive);
    pool->SetKeyword("SOFT_DISC", true);
    pool->SetInt("_Cull", static_cast<int>(CullMode::Back));
    // The box has no height and lies just above the floor, so that the two surfaces do not
    // coincide.
    AddBox(place + Axis::Up * 0.02f, {4, 0, 4}, color.WithAlpha(0.4f), pool);

    const auto crystal = MakeRef<Material>(StandardShaders::SimpleLit);
    crystal->SetKeyword("_EMISSION", true);
    crystal->SetColor("_EmissionColor", Colors::Gray);
    AddBox(place + Axis::Up, Vector3(0.5f), color, crystal)
        ->GetTransform()
        .SetRotation(RotationFromEuler({45, 20, 45}));
}

} // namespace

void BuildBattleground() {
    AddCamera({-5, 16, -12}, {});
    AfterOpaques().Subscribe(
        [](PassContext& context) { context.DrawRenderers({.Tag = "Highlight", .MaxQueue = RenderQueue::LastOpaque}); });

    const auto stone = MakeRef<Material>(StandardShaders::SimpleLit);
    for (int x = -Reach; x <= Reach; ++x) {
        for (int z = -Reach; z <= Reach; ++z) {
            AddTile(x, z, stone);
        }
    }

    const Ref<Model> figure = LoadFigure();
    AddFighter(*figure, {}, 200);
    AddFighter(*figure, {-4.5f, 0, 6.8f}, 180);
    // Starts at 2 because two fighters are placed by hand above, for 24 in all. The others stand 2
    // to 5.4 from the middle, each turned 137.5 degrees further than the last.
    for (int index = 2; index < FigureCount; ++index) {
        const float angle = static_cast<float>(index) * 137.5f;
        AddFighter(*figure, RotationAround(Axis::Up, angle) * Axis::Back * (2 + Grain(index, 0) * 3.4f), angle);
    }
    AddGlow({-5, 0, 3}, {1, 0.55f, 0.15f});
    AddGlow({5.5f, 0, -4}, {0.2f, 0.8f, 1});
}

} // namespace Orvane::Testing
