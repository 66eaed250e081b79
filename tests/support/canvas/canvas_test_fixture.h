#pragma once

#include <string_view>

#include "platform/canvas/ui_canvas.h"
#include "support/canvas/player.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing {

// A canvas of 1280 x 720 on which a unit is a pixel, and blueprints written in the test.
class TestCanvas {
protected:
    explicit TestCanvas(const SceneParent& parent = {});

    // Puts a blueprint on the canvas, and runs a frame.
    Handle<SceneObject> Show(std::string_view markup);
    // The same outside it.
    Handle<SceneObject> ShowAlone(std::string_view markup);

    // The first object of that name among those that were shown; throws when there is none.
    SceneObject& Named(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }
    Rect ScreenRectOf(std::string_view name) const;

    Handle<Canvas::UICanvas> canvas;

private:
    Handle<SceneObject> Put(std::string_view markup, const SceneParent& parent);

    std::vector<Handle<SceneObject>> shown;
};

class CanvasTest : public SceneTest, protected TestCanvas {};

} // namespace Orvane::Testing
