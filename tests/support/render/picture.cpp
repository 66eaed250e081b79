/*
 * Takes pictures of the display and answers questions about their pixels. Take copies what is
 * drawn at that moment, and the other methods read that copy. The counting methods all end in
 * CountPlaces, which clips the area and walks its pixels. Colours are compared by AreNear, also
 * within the gmock matcher.
 */
#include "support/render/picture.h"

#include <cstdlib>

#include "platform/base/file.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"

namespace Orvane::Testing {
namespace {

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near the colour {0:.2f}", expected)) {
    *result_listener << fmt::format("which is {0:.2f}", arg);
    return AreNear(arg, expected, tolerance);
}

} // namespace

// A name also saves a PNG, whose folder is made first. Without ORVANE_BUILD_DIR the path starts at
// "build" in the working directory.
Picture Picture::Take(std::string_view name) {
    Picture picture;
    picture.pixels = Render::Display::TakePicture();
    if (!name.empty()) {
        const char* buildFolder = std::getenv("ORVANE_BUILD_DIR");
        const Path file = Path(buildFolder ? buildFolder : "build") / "pictures" / fmt::format("{0}.png", name);
        File::CreateDirectories(file.parent_path());
        picture.pixels.SavePng(file);
    }
    return picture;
}

// A point anywhere within a pixel reads that pixel: (10.9, 3.2) gives the one at (10, 3).
Color Picture::At(const Vector2& point) const {
    return pixels.GetPixel(FloorToInt(point.x), FloorToInt(point.y));
}

// Asks the main camera as it is now, so it must exist and must not have moved since the picture
// was taken. The colour is that of whatever was drawn there, even if it hides the point.
Color Picture::AtWorld(const Vector3& point) const {
    return At(Vector2(Render::Camera::Main()->WorldToScreen(point)));
}

int Picture::Count(const std::function<bool(const Color&)>& matches, std::optional<Rect> area) const {
    return CountPlaces([&](int x, int y) { return matches(pixels.GetPixel(x, y)); }, area);
}

int Picture::CountNear(const Color& color, std::optional<Rect> area) const {
    return Count([&](const Color& pixel) { return AreNear(pixel, color); }, area);
}

// Compares pixels at the same coordinates within this picture's bounds, so both pictures should
// have the same size.
int Picture::CountDifferences(const Picture& other, std::optional<Rect> area) const {
    return CountPlaces([&](int x, int y) { return !AreNear(pixels.GetPixel(x, y), other.pixels.GetPixel(x, y)); },
                       area);
}

// The far edges are left out, so areas that share an edge do not count a pixel twice. An area from
// x = 1.4 to 3.6 covers the columns 1, 2 and 3.
int Picture::CountPlaces(const std::function<bool(int x, int y)>& matches, std::optional<Rect> area) const {
    const Rect whole = Rect::FromCorners({}, Vector2(pixels.Width(), pixels.Height()));
    const Rect inside = whole.Intersection(area.value_or(whole));
    int count = 0;
    for (int y = RoundToInt(inside.Y); y < RoundToInt(inside.Max().y); ++y) {
        for (int x = RoundToInt(inside.X); x < RoundToInt(inside.Max().x); ++x) {
            count += matches(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Each channel has to be within the tolerance by itself; the differences are not summed.
bool AreNear(const Color& first, const Color& second, float tolerance) {
    const Color difference = first - second;
    return std::abs(difference.r) <= tolerance && std::abs(difference.g) <= tolerance &&
           std::abs(difference.b) <= tolerance;
}

testing::Matcher<Color> IsNearColor(const Color& expected, float tolerance) {
    return IsNear(expected, tolerance);
}

// A plain mean, not weighted for the eye: pure green and pure blue both give a third.
float Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

} // namespace Orvane::Testing
