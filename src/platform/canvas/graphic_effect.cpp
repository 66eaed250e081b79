/*
 * Writes a gradient into vertex colours, and tone and transition into vertex channels for the
 * effect material to read. As the settings travel with the vertices, graphics with different
 * settings can share that material. The tweener only moves the transition rate.
 */
#include "platform/canvas/graphic_effect.h"

#include "platform/base/clock.h"
#include "platform/canvas/drawing/canvas_shader.h"

namespace Orvane::Canvas {

void GraphicEffect::SetGradationColors(const Color& first, const Color& second) {
    Set(color1, first);
    Set(color2, second);
}

void GraphicEffect::SetTone(ToneFilter filter, float intensity) {
    Set(tone, filter);
    Set(toneIntensity, intensity);
}

float GraphicEffect::GradationAt(const Vector2& place) const {
    switch (gradation) {
    case Gradation::Rightward:
        return place.x;
    case Gradation::Downward:
        return 1 - place.y;
    default:
        // The diagonal runs from the top left, 0, through the centre, 0.5, to the bottom right, 1.
        return (place.x + 1 - place.y) / 2;
    }
}

void GraphicEffect::Modify(CanvasMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    const Vector4 settings{tone == ToneFilter::Grayscale ? toneIntensity : 0, static_cast<int>(transition), rate,
                           transitionWidth};
    const bool isShaded = RequiredMaterial() != nullptr;
    for (Vertex& vertex : mesh.Vertices()) {
        // The lower limit on the size avoids a division by zero on a flat rectangle.
        const Vector2 place = (vertex.Position - rect.Min()) / Max(rect.Size(), Vector2(SmallestNormalFloat));
        if (gradation != Gradation::None) {
            vertex.Color = vertex.Color * LerpClamped(color1, color2, GradationAt(place));
        }
        if (isShaded) {
            vertex.Channels = {Vector4(place, vertex.Position), settings, transitionColor.ToVector()};
        }
    }
}

Ref<Render::Material> GraphicEffect::RequiredMaterial() const {
    // A gradient alone needs no material, since it is already in the vertex colours.
    const bool isPlain = tone == ToneFilter::None && transition == Transition::None;
    return isPlain ? nullptr : CanvasShader::EffectMaterial();
}

void EffectTweener::SetTime(float seconds) {
    time = Wrap(seconds, duration + interval);
    if (effect) {
        // With a duration of 1 and an interval of 1.5, time 0.5 gives rate 0.5 and time 2 gives 2,
        // which the setter clamps to 1. During the pause the rate thus stays equal and the mesh is
        // not marked dirty.
        effect->SetTransitionRate(time / duration);
    }
}

void EffectTweener::OnEnabled() {
    effect = GetComponent<GraphicEffect>();
    SetTime(time);
}

void EffectTweener::OnFrame() {
    SetTime(time + Clock::DeltaTime());
}

} // namespace Orvane::Canvas
