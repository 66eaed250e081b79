#include "platform/render/pipeline/sun_view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Orvane::Render {
namespace {

// Shadows fall on what lies between these heights above the ground.
constexpr float LowestReceiver = -1;
constexpr float HighestReceiver = 4;
// How far towards the sun, and away from it, things beyond the receivers still count.
constexpr float CasterReach = 30;
// The covered width grows in steps, so that the texels keep their size while the camera moves.
constexpr float WidthStep = 2;

// The box around what the camera sees near the ground, in the sun's space.
Bounds ReceiverBounds(const View& view, const Lighting& lighting, const Quaternion& toSun) {
    const Matrix4 fromClip = Inverse(view.ViewProjection);
    const auto unproject = [&](const Vector2& corner, float depth) {
        const Vector4 point = fromClip * Vector4(corner, depth, 1);
        return Vector3(point) / point.w;
    };
    std::optional<Bounds> bounds;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        const Vector3 start = unproject(corner, -1);
        const Vector3 direction = Normalize(unproject(corner, 0.5f) - start);
        for (const float height : {HighestReceiver, LowestReceiver}) {
            const float drop = start.y - (lighting.GroundHeight + height);
            const float toHeight = drop <= 0 ? 0 : direction.y < 0 ? drop / -direction.y : Infinity;
            const Vector3 point = toSun * (start + direction * Min(toHeight, lighting.ShadowDistance));
            bounds = bounds.value_or(Bounds{point});
            bounds->Include(point);
        }
    }
    return *bounds;
}

} // namespace

SunView SunView::Fit(const View& view, const Lighting& lighting, int mapSize) {
    const Quaternion toSun = Inverse(RotationFromEuler(lighting.SunAngles));
    const Bounds receivers = ReceiverBounds(view, lighting, toSun);

    const auto texels = static_cast<float>(mapSize - 2 * Border);
    const Vector2 size = (glm::floor(Vector2(receivers.Size()) / WidthStep) + 1.0f) * WidthStep;
    const Vector2 texel = size / texels;
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vector2 low = glm::floor((Vector2(receivers.Center) - size * 0.5f) / texel) * texel;
    const Matrix4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                                               receivers.Min().z - CasterReach, receivers.Max().z + CasterReach);

    SunView sun;
    sun.ViewProjection = projection * glm::mat4_cast(toSun);
    const float inner = 0.5f * texels / static_cast<float>(mapSize);
    sun.ToShadowMap = ComposeMatrix(Vector3(0.5f), IdentityRotation, {inner, inner, 0.5f}) * sun.ViewProjection;
    sun.TexelSize = Max(texel.x, texel.y);
    return sun;
}

} // namespace Orvane::Render
