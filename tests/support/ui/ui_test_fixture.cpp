/*
 * Registers the animation and UI types, then puts an update controller into the group that the
 * canvas is built on.
 */
#include "support/ui/ui_test_fixture.h"

#include "platform/animation/module.h"
#include "ui/core/ui_update_controller.h"
#include "ui/module.h"

namespace Orvane::Testing {

// ContainerTest is the first base, so its group exists by the time TestCanvas takes it.
UITest::UITest() : TestCanvas(group) {
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
    Add<UI::UIUpdateController>();
}

} // namespace Orvane::Testing
