/*
 * Keeps the size, density and covered edges of the picture in one process-wide state. Orientation
 * and safe area are worked out from it at each call, so they follow a new size at once.
 */
#include "platform/render/screen.h"

#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

struct ScreenMetrics {
    Vector2Int Size{1280, 720};
    float Dpi = 96;
    Vector2 LowInsets{};
    Vector2 HighInsets{};
};

ScreenMetrics& Metrics() {
    return ProcessState::Get<ScreenMetrics>();
}

} // namespace

Vector2Int Screen::Size() {
    return Metrics().Size;
}

ScreenOrientation Screen::Orientation() {
    // A square counts as landscape.
    return Width() >= Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    return Metrics().Dpi;
}

Rect Screen::SafeArea() {
    // The insets count inwards: 100 at the left and 50 at the right of 1280 pixels leave x from
    // 100 to 1180 + 50 = 1230.
    return Rect::FromCorners(Metrics().LowInsets, Vector2(Size()) - Metrics().HighInsets);
}

void Screen::SetSize(int width, int height) {
    // Never below 1, so that dividing by a side stays possible.
    Metrics().Size = {Max(width, 1), Max(height, 1)};
}

void Screen::SetDpi(float dpi) {
    Metrics().Dpi = dpi;
}

void Screen::SetSafeInsets(float left, float bottom, float right, float top) {
    Metrics().LowInsets = {left, bottom};
    Metrics().HighInsets = {right, top};
}

} // namespace Orvane::Render
