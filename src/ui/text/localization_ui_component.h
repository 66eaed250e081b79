#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "platform/base/types/described_once.h"

namespace Orvane::UI {

// Fills the Text on its object with one localized string, and again when the language changes.
class LocalizationUIComponent final : public ObjectComponent {
    void Init() override { UpdateLocalization(*localizationProvider); }
    void OnLocalizationUpdate(const Configuration::LocalizationProvider& newProvider) {
        UpdateLocalization(newProvider);
    }
    void UpdateLocalization(const Configuration::LocalizationProvider& provider);

    Need<Configuration::LocalizationProvider> localizationProvider;
    Core::UILocalizationId id;

    ORVANE_FIELDS(localizationProvider, id)
    ORVANE_HANDLERS(OnLocalizationUpdate)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::LocalizationUIComponent)
