#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct PrivacyLink {
    // Its text is the document's address in the player's language.
    Core::UILocalizationId URLId;
    int Version = 0;

    ORVANE_FIELDS(URLId, Version)
};

// The documents that a player must have accepted, in their current versions.
struct PrivacyConfigEntry {
    PrivacyLink PaymentInstruction;
    PrivacyLink PrivacyPolicy;
    PrivacyLink LicenseAgreement;
    PrivacyLink GameRules;

    ORVANE_FIELDS(PaymentInstruction, PrivacyPolicy, LicenseAgreement, GameRules)
};

struct PrivacyConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, PrivacyConfigEntry> {
    using PrivacyLink = Rules::PrivacyLink;
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::PrivacyConfigRegistry::Entry)
