/*
 * Defines the notifications through which a party learns of membership changes, invitations and
 * declines. Ids are typed wrappers, and the senders' extra data travels as Base64Bytes.
 */
#pragma once

#include "model/notifications/notification_service_interface.h"
#include "model/party/invitations.h"
#include "platform/base/text/base64.h"

namespace Orvane::Services {

// Has no fields, so it says only that the members changed and not who they are.
struct CustomGroupChangeMembersNotification final : Model::INotification {};

struct CustomGroupNewInviteToGroupNotification final : Model::INotification {
    Model::InviteToGroupGuid Invite;
    Base64Bytes Attachment;

    ORVANE_FIELDS(Invite, Attachment)
};

struct CustomGroupInviteToMatchNotification final : Model::INotification {
    Model::InviteToMatchGuid InviteGuid;
    Core::LocationId Location;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    Base64Bytes BinaryAttachment;

    ORVANE_FIELDS(InviteGuid, Location, LocationTier, LocationRank, BinaryAttachment)

    std::string ToString() const override {
        // The arguments follow the order of the placeholders. fmt prints std::uint8_t as a number,
        // so a tier of 3 reads "3" and not as a control character.
        return fmt::format(
            "InviteGuid: {0}, Location: {1}, LocationTier: {2}, LocationRank: {3}, BinaryAttachment: {4}",
            InviteGuid.Guid, Location.Value, LocationTier, LocationRank, BinaryAttachment.ToString());
    }
};

struct CustomGroupDeclineMatchNotification final : Model::INotification {
    Core::LocationId Location;
    Model::InviteToMatchGuid InviteGuid;
    Base64Bytes DeclineAttachment;

    ORVANE_FIELDS(Location, InviteGuid, DeclineAttachment)
};

} // namespace Orvane::Services
