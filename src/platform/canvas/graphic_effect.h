#pragma once

#include "platform/canvas/graphic.h"

namespace Orvane::Canvas {

enum class ToneFilter { None, Grayscale };
ORVANE_ENUM(ToneFilter, None, Grayscale)

// The way from the first colour to the second.
enum class Gradation { None, Rightward, Downward, Diagonal };
ORVANE_ENUM(Gradation, None, Rightward, Downward, Diagonal)

enum class Transition {
    None,
    Dissolve, // whole at rate 0 and gone at 1, with a rim in the transition colour
    Shine,    // a band of that colour crosses it as the rate goes from 0 to 1
};
ORVANE_ENUM(Transition, None, Dissolve, Shine)

// A gradient, a tone and a transition for the graphics on its object. Graphics with effects are drawn together.
class GraphicEffect final : public MeshModifier {
public:
    void SetGradation(Gradation value) { Set(gradation, value); }
    const Color& GradationColor1() const { return color1; }
    const Color& GradationColor2() const { return color2; }
    void SetGradationColors(const Color& first, const Color& second);

    ToneFilter Tone() const { return tone; }
    void SetTone(ToneFilter filter, float intensity = 1);

    void SetTransition(Transition value) { Set(transition, value); }
    float TransitionRate() const { return rate; }
    void SetTransitionRate(float value) { Set(rate, Clamp01(value)); }
    const Color& TransitionColor() const { return transitionColor; }
    void SetTransitionColor(const Color& value) { Set(transitionColor, value); }

    void Modify(CanvasMesh& mesh) override;
    Ref<Render::Material> RequiredMaterial() const override;

private:
    float GradationAt(const Vector2& place) const;

    Gradation gradation = Gradation::None;
    Color color1 = Colors::White;
    Color color2 = Colors::White;
    ToneFilter tone = ToneFilter::None;
    float toneIntensity = 1;
    Transition transition = Transition::None;
    float rate = 0;
    float transitionWidth = 0.2f;
    Color transitionColor{1, 1, 1, 0.6f};

    ORVANE_FIELDS(gradation, color1, color2, tone, toneIntensity, transition, rate, transitionWidth, transitionColor)
    ORVANE_METHODS(SetTransitionRate)
};

// Runs the transition of the effect on its object over and over, with a pause between the runs.
class EffectTweener final : public Component {
public:
    // Tweeners that are given the same time move in step.
    void SetTime(float seconds);

private:
    void OnEnabled() override;
    void OnFrame() override;

    float duration = 1;
    float interval = 1.5f;

    Handle<GraphicEffect> effect;
    float time = 0;

    ORVANE_FIELDS(duration, interval)
};

} // namespace Orvane::Canvas
