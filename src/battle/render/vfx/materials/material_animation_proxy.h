#pragma once

#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/scene/component.h"

namespace Orvane::Render {
class Material;
}

namespace Orvane::Battle {

// Writes the values that effect animations drive into the material of the renderer beside it, every frame. The
// element that owns it sets ParentAlpha, so that fading the element multiplies the animated alpha.
class MaterialAnimationProxy final : public Component {
public:
    // Writes at once; it would otherwise wait for the next frame.
    void Refresh();

    Color Color1 = Colors::White;
    Color Color2 = Colors::White;
    Vector4 TransformTex1{1, 1, 0, 0};
    Vector4 TransformTex2{1, 1, 0, 0};
    Vector4 TransformTex3{1, 1, 0, 0};
    Vector4 TransformTex4{1, 1, 0, 0};
    float Power = 1;
    float AlphaPower = 1;
    float Mult = 1;
    float Alpha = 1;
    float ParentAlpha = 1;

private:
    void OnFrame() override { Refresh(); }
    void OnFieldsWritten() override { Refresh(); }
    bool Initialize();

    Ref<Render::Material> material;

    ORVANE_FIELDS(Color1, Color2, TransformTex1, TransformTex2, TransformTex3, TransformTex4, Power, AlphaPower, Mult,
                  Alpha)
};

} // namespace Orvane::Battle
