#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The name is also what the ads kit and analytics call the placement.
enum class AdsPlacementType { None, Resurrection, FinalContainer, WheelOfFortune };
ORVANE_ENUM(AdsPlacementType, None, Resurrection, FinalContainer, WheelOfFortune)

// One use of rewarded ads.
struct AdsConfigEntry {
    AdsPlacementType AdPlacementType{};
    bool IsNoLimit = false;
    std::uint16_t ShowLimit = 0; // a day
    float SecondsCooldown = 0;

    ORVANE_FIELDS(AdPlacementType, IsNoLimit, ShowLimit, SecondsCooldown)
};

struct AdUnitId {
    std::string AndroidId;
    std::string IosId;

    ORVANE_FIELDS(AndroidId, IosId)
};

struct AdsSettingsEntry {
    bool AdsEnabled = false;
    bool AdsPreloadingEnabled = false;   // keeps an ad loaded at all times, not only while a screen offers one
    float RetryLoadDelaySeconds = 0;     // the n-th retry in a row waits this to the power n
    std::uint16_t LoadRetryAttempts = 0; // failed loads in a row that make one failed loading
    std::uint16_t FailedLoadingsBeforeDisableAds = 0;
    std::uint16_t DisplayFailedDelaySeconds = 0;
    int WeakDeviceThreshold = 0; // a device needs more megabytes of memory than this
    AdUnitId RewardedAdUnitId;

    ORVANE_FIELDS(AdsEnabled, AdsPreloadingEnabled, RetryLoadDelaySeconds, LoadRetryAttempts,
                  FailedLoadingsBeforeDisableAds, DisplayFailedDelaySeconds, WeakDeviceThreshold, RewardedAdUnitId)
};

// The texts of a placement's button.
struct AdsConfigVisualEntry {
    Core::UILocalizationId ActiveTextLocalizationId;
    Core::UILocalizationId UnavailableTextLocalizationId;

    ORVANE_FIELDS(ActiveTextLocalizationId, UnavailableTextLocalizationId)
};

// Why an ad cannot be shown, or gave no reward.
struct AdsSettingsVisualEntry {
    Core::UILocalizationId LimitExceededMessageLocalizationId;
    Core::UILocalizationId AdDisabledMessageLocalizationId;
    Core::UILocalizationId AdLoadingMessageLocalizationId;
    Core::UILocalizationId AdOnCooldownMessageLocalizationId;
    Core::UILocalizationId LoadFailedMessageLocalizationId;
    Core::UILocalizationId AdHiddenLocalizationId;
    Core::UILocalizationId AdDisplayFailedLocalizationId;

    ORVANE_FIELDS(LimitExceededMessageLocalizationId, AdDisabledMessageLocalizationId, AdLoadingMessageLocalizationId,
                  AdOnCooldownMessageLocalizationId, LoadFailedMessageLocalizationId, AdHiddenLocalizationId,
                  AdDisplayFailedLocalizationId)
};

struct AdsConfigRegistry final : Configuration::ConfigRegistry<Core::AdConfigId, AdsConfigEntry> {};
struct AdsSettingsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, AdsSettingsEntry> {};
struct AdsConfigVisualRegistry final : Configuration::ConfigRegistry<Core::AdConfigId, AdsConfigVisualEntry> {};
struct AdsSettingsVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, AdsSettingsVisualEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::AdsConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::AdsConfigVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::AdsSettingsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::AdsSettingsVisualRegistry::Entry)
