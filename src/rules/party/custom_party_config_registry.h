#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// In seconds.
struct CustomPartyConfigEntry {
    // How long the popup shows one invitation.
    float InvitationPopupTime = 0;
    // How long the player may still change their mind about leaving.
    float LeavePartyTime = 0;

    ORVANE_FIELDS(InvitationPopupTime, LeavePartyTime)
};

struct CustomPartyConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, CustomPartyConfigEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::CustomPartyConfigRegistry::Entry)
