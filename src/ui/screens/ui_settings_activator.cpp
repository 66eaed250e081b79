/*
 * Both activators share one registration of MobileInput: the settings activator calls the input
 * activator, so a tree needs just one of them.
 */
#include "ui/screens/ui_settings_activator.h"

#include "core/container/dependency_tree.h"
#include "platform/device/screen_sleep.h"
#include "ui/input/screen_input.h"

namespace Orvane::UI {

void InputActivator::Install(DependencyTree& tree) {
    tree.Register(MakeRef<MobileInput>());
}

void UISettingsActivator::Install(DependencyTree& tree) {
    InputActivator::Install(tree);
    Device::KeepScreenAwake();
}

} // namespace Orvane::UI
