/*
 * Paints one soft white dot and puts it into two materials, one for ordinary and one for additive
 * drawing. ProcessState holds the three together, and both functions return references into that
 * record. Callers therefore share them, and a change made to a material reaches whoever else uses
 * it.
 */
#include "platform/animation/particles/soft_dot.h"

#include "platform/base/process_state.h"
#include "platform/render/standard_shaders.h"

namespace Orvane::Animation::SoftDot {

namespace {

Ref<Render::Texture> PaintDot() {
    constexpr int side = 32;
    Render::Bitmap pixels(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Maps 0..31 to -1..1, so that distance is 0 in the middle and 1 at the rim. The
            // factor 1.25 keeps the dot at full strength up to a distance of 0.2.
            const float distance = Length(Vector2(x, y) * (2.0f / (side - 1)) - 1.0f);
            pixels.SetPixel(x, y, Colors::White.WithAlpha(SmoothStep(1.25f * (1 - distance))));
        }
    }
    return MakeRef<Render::Texture>(std::move(pixels));
}

struct Shared {
    Ref<Render::Material> WithDot(std::string_view shader) const {
        const auto material = MakeRef<Render::Material>(shader);
        material->SetTexture("_BaseMap", Dot);
        return material;
    }

    // Stands before the materials because members are initialised in this order and WithDot reads
    // it.
    Ref<Render::Texture> Dot = PaintDot();
    Ref<Render::Material> Covering = WithDot(Render::StandardShaders::Unlit);
    Ref<Render::Material> Glowing = WithDot(Render::StandardShaders::Additive);
};

} // namespace

const Ref<Render::Texture>& Texture() {
    return ProcessState::Get<Shared>().Dot;
}

const Ref<Render::Material>& Material(bool glows) {
    const Shared& shared = ProcessState::Get<Shared>();
    return glows ? shared.Glowing : shared.Covering;
}

} // namespace Orvane::Animation::SoftDot
