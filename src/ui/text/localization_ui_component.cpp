#include "ui/text/localization_ui_component.h"

#include "platform/canvas/text.h"

namespace Orvane::UI {

void LocalizationUIComponent::UpdateLocalization(const Configuration::LocalizationProvider& provider) {
    GetComponent<Canvas::Text>()->SetText(provider.GetLocalizedString(id));
}

} // namespace Orvane::UI
