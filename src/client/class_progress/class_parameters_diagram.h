#pragma once

#include <vector>

#include "battle/render/units/config/visual_registries.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/polygon_graphic.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ClassProgress {

struct ClassParametersDiagramCurrentState {
    Orvane::Color Color;
    Battle::ClassPresentationParameters PresentationParameters;
};

// Damage, mobility, support and survival of a class on a scale of 0 to 10, as a four-cornered chart in the colour of
// its fraction.
class ClassParametersDiagramUIComponent final : public UI::UIComponent<ClassParametersDiagramCurrentState> {
public:
    static constexpr int MaxPresentationValue = 10;

    // Damage, mobility, support, survival, and damage again: the chart closes on its first corner.
    static std::vector<float> CornerDistances(const Battle::ClassPresentationParameters& parameters);

private:
    void OnRender() override;

    Handle<Canvas::PolygonGraphic> fillPolygon;
    Handle<Canvas::PolygonGraphic> borderPolygon;
    std::vector<Handle<Canvas::Graphic>> coloredElements;

    ORVANE_FIELDS(fillPolygon, borderPolygon, coloredElements)
};

} // namespace Orvane::Client::ClassProgress
