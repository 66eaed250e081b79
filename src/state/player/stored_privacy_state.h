/*
 * Records the versions of three legal documents, each 0 until an event sets it. A single event
 * replaces them together.
 */
#pragma once

#include "core/store/event_source.h"

namespace Orvane::State {

// The versions of the legal documents that the player has accepted.
struct StoredPrivacyState final : IStoredState {
    int PrivacyPolicyVersion = 0;
    int LicenseAgreementVersion = 0;
    int GameRulesVersion = 0;

    ORVANE_FIELDS(PrivacyPolicyVersion, LicenseAgreementVersion, GameRulesVersion)
};

// Carries the full set: a version left at its default 0 overwrites the stored one, so to change
// one document, fill in the current versions of the other two.
struct PrivacyVersionUpdatedEvent : StoredEventSource<StoredPrivacyState> {
    int PrivacyPolicyVersion = 0;
    int LicenseAgreementVersion = 0;
    int GameRulesVersion = 0;

    ORVANE_FIELDS(PrivacyPolicyVersion, LicenseAgreementVersion, GameRulesVersion)

    void ApplyTo(StoredPrivacyState& state) const {
        state.PrivacyPolicyVersion = PrivacyPolicyVersion;
        state.LicenseAgreementVersion = LicenseAgreementVersion;
        state.GameRulesVersion = GameRulesVersion;
    }
};

} // namespace Orvane::State
