/*
 * Looks id up in the provider it is passed, so that Init and the language handler can share one
 * step.
 */
#include "ui/text/localization_ui_component.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/text.h"

namespace Orvane::UI {

void LocalizationUIComponent::UpdateLocalization(const Configuration::LocalizationProvider& provider) {
    GetComponent<Canvas::Text>()->SetText(provider.GetLocalizedString(id));
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::LocalizationUIComponent)
