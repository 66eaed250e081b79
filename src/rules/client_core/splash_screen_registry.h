/*
 * Holds loading pictures with the dates they are meant for. An entry is only a list; choosing the
 * picture for the current date is left to the reader.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A loading picture for a stretch of the calendar.
struct SituationalSplashScreenParameters {
    DateTime StartDate;
    DateTime EndDate;
    Core::UILocalizationId LabelId;
    AssetReference Background;

    ORVANE_FIELDS(StartDate, EndDate, LabelId, Background)
};

struct SituationalSplashScreenEntry {
    // Nothing here sorts the periods or keeps them from overlapping, so the list order can matter
    // to a reader that stops at the first match.
    std::vector<SituationalSplashScreenParameters> SplashScreens;

    ORVANE_FIELDS(SplashScreens)
};

struct SituationalSplashScreenRegistry final
    : Configuration::ConfigRegistry<Core::ConfigId, SituationalSplashScreenEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::SituationalSplashScreenRegistry::Entry)
