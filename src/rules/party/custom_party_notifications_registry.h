#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// A system message of the party in its chat channel.
struct CustomPartyNotificationConfig {
    Core::ChatMessageStyleId StyleId;
    Core::UILocalizationId TextFormatId;

    ORVANE_FIELDS(StyleId, TextFormatId)
};

// The dialog shown when some members may not enter the location that the party was asked into.
struct LocationIsNotAvailableConfig {
    Core::UILocalizationId HeaderId;
    // With the member's name as {0}.
    Core::UILocalizationId BodyFormatId;
    Core::UILocalizationId UnknownUserBodyFormatId;
    Core::UILocalizationId CancelButtonId;
    Core::UILocalizationId LeavePartyButtonId;

    ORVANE_FIELDS(HeaderId, BodyFormatId, UnknownUserBodyFormatId, CancelButtonId, LeavePartyButtonId)
};

// How the party tells the player what its members do.
struct CustomPartyNotificationsEntry {
    Core::ChatChannelId ChannelId;
    CustomPartyNotificationConfig MemberJoined;
    CustomPartyNotificationConfig MemberLeft;
    CustomPartyNotificationConfig MemberLeftLocation;
    CustomPartyNotificationConfig MemberLocationChanged;
    CustomPartyNotificationConfig MemberCancelLocationRequest;
    CustomPartyNotificationConfig GroupDisbanded;
    // With the seconds left as {0}.
    Core::UILocalizationId MatchIsPending;
    LocationIsNotAvailableConfig LocationIsNotAvailable;

    ORVANE_FIELDS(ChannelId, MemberJoined, MemberLeft, MemberLeftLocation, MemberLocationChanged,
                  MemberCancelLocationRequest, GroupDisbanded, MatchIsPending, LocationIsNotAvailable)
};

struct CustomPartyNotificationsRegistry final
    : Configuration::ConfigRegistry<Core::ConfigId, CustomPartyNotificationsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::CustomPartyNotificationConfig)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationIsNotAvailableConfig)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::CustomPartyNotificationsRegistry::Entry)
