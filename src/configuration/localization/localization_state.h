/*
 * Keeps the chosen locale as state, which changes when an event that carries another locale is
 * applied to it. Both start out as English.
 */
#pragma once

#include "configuration/localization/locale.h"
#include "core/store/event_source.h"

namespace Orvane::Configuration {

struct LocalizationState final : IMutableState, IPrefsState {
    Locale CurrentLocale = Locale::EN;

    ORVANE_FIELDS(CurrentLocale)
};

struct LocalizationLocaleChangedEvent : EventSource<LocalizationState> {
    void ApplyTo(LocalizationState& state) const { state.CurrentLocale = Locale; }

    Configuration::Locale Locale = Configuration::Locale::EN;

    ORVANE_FIELDS(Locale)
};

} // namespace Orvane::Configuration
