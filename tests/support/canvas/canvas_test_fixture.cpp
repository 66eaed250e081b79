/*
 * Turns markup written in a test into objects on a canvas, and finds them again by name. Markup is
 * added to the catalog as a file and loaded like any other blueprint, so it takes the normal
 * content path. The render and canvas types are registered before the canvas is spawned.
 */
#include "support/canvas/canvas_test_fixture.h"

#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/module.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/module.h"

namespace Orvane::Testing {

TestCanvas::TestCanvas(const SceneParent& parent) {
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.canvas", &Canvas::RegisterCanvasTypes);
    canvas = SceneTest::Spawn<Canvas::UICanvas>(parent);
    canvas->SetScaler({.Mode = Canvas::ScaleMode::Pixels});
}

Handle<SceneObject> TestCanvas::Show(std::string_view markup) {
    return Put(markup, canvas);
}

Handle<SceneObject> TestCanvas::ShowAlone(std::string_view markup) {
    return Put(markup, nullptr);
}

Handle<SceneObject> TestCanvas::Put(std::string_view markup, const SceneParent& parent) {
    // The count of shown blueprints makes the path unique, so a second markup is not taken for the
    // first: shown/0.blueprint, then shown/1.blueprint.
    const std::string path = fmt::format("shown/{0}.blueprint", shown.size());
    Catalog::Get().AddFile(path, std::string(markup));
    shown.push_back(Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), parent));
    // The frame lets the new objects start up before the test looks at them.
    SceneTest::StepFrame();
    return shown.back();
}

SceneObject& TestCanvas::Named(std::string_view name) const {
    for (const Handle<SceneObject>& root : shown) {
        // Roots whose handle has become empty are skipped, and inactive children are searched too.
        for (const Handle<Transform>& each :
             root ? root->GetComponentsInChildren<Transform>(true) : std::vector<Handle<Transform>>()) {
            if (each->Owner().Name() == name) {
                return each->Owner();
            }
        }
    }
    throw KeyNotFoundException("No object named {0} was shown", name);
}

Rect TestCanvas::ScreenRectOf(std::string_view name) const {
    const auto corners = Get<Canvas::RectTransform>(name).WorldCorners();
    // Two opposite corners describe the rectangle fully only while the object is not rotated.
    return Rect::FromCorners(corners[0], corners[2]);
}

} // namespace Orvane::Testing
