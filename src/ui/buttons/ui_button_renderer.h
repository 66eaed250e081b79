#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/graphic.h"

namespace Orvane::UI {

enum class ButtonFormType { Rect = 0, Circle = 1 };
ORVANE_ENUM(ButtonFormType, Rect, Circle)

// Lengths are in canvas units.
struct UIButtonVisualState {
    // Its alpha is that of the whole shape.
    Color FillColor = Colors::White;
    Color BorderColor;
    // How far inside the rectangle the fill ends. A large one leaves only the border.
    float FillOffset = 0;
    float FillCorner = 0;
    float BorderThickness = 0;
    float BorderCorner = 0;
    // Room around the rectangle for the glow, as a share of its shorter side.
    float AdditionalOffset = 0;
    // A glow in the colour of the border.
    bool IsEffectActive = false;

    bool operator==(const UIButtonVisualState&) const = default;

    ORVANE_FIELDS(FillColor, BorderColor, FillOffset, FillCorner, BorderThickness, BorderCorner, AdditionalOffset,
                  IsEffectActive)
};

// A rounded rectangle or a circle with a fill and a border. A shader draws it, so it is sharp at any size, and all of
// them share one material.
class UIButtonRenderer final : public Canvas::Graphic {
public:
    static constexpr std::string_view ShaderName = "Orvane/Button";

    void UpdateProperties(ButtonFormType formType, const UIButtonVisualState& state);
    const UIButtonVisualState& VisualState() const { return visualState; }

private:
    void BuildMesh(Canvas::CanvasMesh& mesh) override;
    Render::Material* MaterialForDrawing() override;

    ButtonFormType buttonFormType = ButtonFormType::Rect;
    UIButtonVisualState visualState;

    ORVANE_FIELDS(buttonFormType, visualState)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::UIButtonRenderer)
