#pragma once

#include <optional>

#include "core/container/data.h"
#include "platform/base/math/vector.h"
#include "platform/input/key.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

// What the player does on the screen, whether by touch or with mouse and keyboard.
class IScreenInput : public virtual Object {
public:
    // In this frame.
    virtual bool GetPressed(int button) const = 0;
    virtual bool GetReleased(int button) const = 0;
    // While a zoom gesture is under way: how far it went in this frame, in pixels. Otherwise false, with 0.
    virtual bool TryGetZoom(float& magnitude) = 0;
    virtual bool Any() const = 0;

    // Both leave `position` as it is when there is nothing to report.
    void GetInputPosition(int index, Vector3& position) const;
    void GetInputPosition2D(int index, Vector2& position) const { position = FindPosition(index).value_or(position); }

private:
    virtual std::optional<Vector2> FindPosition(int index) const = 0;
};

// A button is a touch, the oldest first. Pinching two fingers together is a positive zoom.
class MobileInput final : public Data, public IScreenInput {
public:
    bool GetPressed(int button) const override;
    bool GetReleased(int button) const override;
    bool TryGetZoom(float& magnitude) override;
    bool Any() const override;

private:
    std::optional<Vector2> FindPosition(int index) const override;
};

// Every button is the primary one. Moving the pointer up while Alt is held is a positive zoom.
class DesktopInput final : public Data, public IScreenInput {
public:
    static bool GetKey(Input::Key key);
    static bool GetKeyDown(Input::Key key);
    static bool GetKeyUp(Input::Key key);

    bool GetPressed(int button) const override;
    bool GetReleased(int button) const override;
    bool TryGetZoom(float& magnitude) override;
    bool Any() const override;

private:
    std::optional<Vector2> FindPosition(int index) const override;

    bool isZooming = false;
    Vector3 zoomStartPosition{};
    Vector3 zoomCurrentPosition{};
};

namespace ScreenInputUtils {

// Whether the primary button was pressed in this frame, inside the rectangle or else outside it.
bool IsPressedInRect(const IScreenInput& input, const Canvas::RectTransform& rect, bool isInside = true);
bool IsPressedOutsideWindow(const IScreenInput& input, const Canvas::RectTransform& rect);

} // namespace ScreenInputUtils

} // namespace Orvane::UI
