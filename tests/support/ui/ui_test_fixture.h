#pragma once

#include "platform/base/types/registry.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/container/container_test_fixture.h"
#include "ui/core/ui_component_core.h"

namespace Orvane::Testing {

// A store, an update controller, the common widgets and a canvas in the static group, on which Show puts blueprints.
class UITest : public ContainerTest, protected TestCanvas {
protected:
    UITest();

    // Makes classes of the test known to its blueprints.
    template <class... T>
    static void Register() {
        TypeRegistry::AddModule((TypeId<T>().FullName() + ...), [](Module& module) { module.Add<T...>(); });
    }

    // Shows a blueprint and gives the component of its root.
    template <class T>
    Handle<T> ShowWidget(std::string_view markup) {
        return Show(markup)->GetComponent<T>();
    }

    const std::string& TextOf(std::string_view name) const { return Get<Canvas::Text>(name).GetText(); }
    bool IsShown(std::string_view name) const { return Named(name).IsActiveInHierarchy(); }
};

} // namespace Orvane::Testing
