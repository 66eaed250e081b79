#pragma once

#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/base/math/rect.h"
#include "platform/render/bitmap.h"

namespace Orvane::Testing {

// What the player would see now, drawn off screen at the size of Render::Screen. Any test may take one; no display has
// to be opened first.
class Picture {
public:
    // With a name, it is also saved as pictures/NAME.png in the build folder.
    static Picture Take(std::string_view name = {});

    // In pixels from the bottom left corner.
    Color At(const Vector2& point) const;
    // Where the main camera sees that point of the world.
    Color AtWorld(const Vector3& point) const;

    // Of the whole picture unless an area is given.
    int Count(const std::function<bool(const Color&)>& matches, std::optional<Rect> area = {}) const;
    int CountNear(const Color& color, std::optional<Rect> area = {}) const;
    int CountDifferences(const Picture& other, std::optional<Rect> area = {}) const;

    const Render::Bitmap& Pixels() const { return pixels; }

private:
    int CountPlaces(const std::function<bool(int x, int y)>& matches, std::optional<Rect> area) const;

    Render::Bitmap pixels;
};

constexpr float ColorTolerance = 0.03f;

// Red, green and blue; alpha is not compared.
bool AreNear(const Color& first, const Color& second, float tolerance = ColorTolerance);
testing::Matcher<Color> IsNearColor(const Color& expected, float tolerance = ColorTolerance);
float Brightness(const Color& color);

} // namespace Orvane::Testing
