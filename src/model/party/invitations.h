#pragma once

#include "core/ids/ids.h"
#include "platform/base/guid.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {

struct InviteToGroupGuid {
    Orvane::Guid Guid;

    ORVANE_FIELDS(Guid)
    bool operator==(const InviteToGroupGuid&) const = default;
};

// Names one request that the party enter a location.
struct InviteToMatchGuid {
    Orvane::Guid Guid;

    ORVANE_FIELDS(Guid)
    bool operator==(const InviteToMatchGuid&) const = default;
};

// The attachments travel from player to player as JSON that the backend does not read. Each names its sender.
struct CustomPartyServiceGroupAttachment {
    std::string Name;

    ORVANE_FIELDS(Name)
};

struct CustomPartyServiceMatchAttachment {
    std::string Name;

    ORVANE_FIELDS(Name)
};

struct CustomPartyServiceMatchDeclinedInviteAttachment {
    std::string Name;

    ORVANE_FIELDS(Name)
};

// An invitation into a party.
struct Invite {
    InviteToGroupGuid InviteGuid;
    CustomPartyServiceGroupAttachment Attachment;
};

struct InviteToMatch {
    Core::LocationId Location;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    InviteToMatchGuid InviteGuid;
    CustomPartyServiceMatchAttachment Attachment;
};

} // namespace Orvane::Model
