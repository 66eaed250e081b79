/*
 * Turns four class ratings into the corners of a chart and colours its parts.
 */
#include "client/class_progress/class_parameters_diagram.h"

#include <span>

namespace Orvane::Client::ClassProgress {

std::vector<float>
ClassParametersDiagramUIComponent::CornerDistances(const Battle::ClassPresentationParameters& parameters) {
    // The cast comes before the division, so a rating of 7 gives 0.7 and not 0.
    const auto share = [](int value) { return static_cast<float>(value) / MaxPresentationValue; };
    return {share(parameters.Damage), share(parameters.Mobility), share(parameters.Support),
            share(parameters.SurvivalRate), share(parameters.Damage)};
}

void ClassParametersDiagramUIComponent::OnRender() {
    const std::vector<float> distances = CornerDistances(currentState.PresentationParameters);
    // Drops the repeated first corner, leaving four of the five values. The span only refers to
    // distances, which must stay alive while the polygons read it.
    const std::span<const float> corners(distances.data(), distances.size() - 1);
    if (fillPolygon) {
        fillPolygon->SetCorners(corners);
    }
    if (borderPolygon) {
        borderPolygon->SetCorners(corners);
    }
    for (const Handle<Canvas::Graphic>& element : coloredElements) {
        element->SetColor(currentState.Color);
    }
}

} // namespace Orvane::Client::ClassProgress
