#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/party/custom_party_events.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Client::Party {

// Tells the player that an invitation went out, and why one was refused.
class CustomPartyInvitationNotificationsController final : public ObjectComponent {
public:
    // Shared by every instance; each Init writes the ids of its scene object.
    static const OrderedMap<Model::InvitationError, Core::UILocalizationId>& Messages();

private:
    void Init() override;
    void OnInvitationSent(const Model::SendCustomPartyInvitation& sent);
    void OnErrorReceived(const Model::CustomPartyInvitationError& error);
    void ShowPopup(std::string text);

    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Core::UILocalizationId inGroup;
    Core::UILocalizationId groupIsFull;
    Core::UILocalizationId groupNotFound;
    Core::UILocalizationId inviteNotFound;
    Core::UILocalizationId invitationSent;

    ORVANE_FIELDS(store, localizationProvider, inGroup, groupIsFull, groupNotFound, inviteNotFound, invitationSent)
    ORVANE_HANDLERS(OnInvitationSent, OnErrorReceived)
};

} // namespace Orvane::Client::Party
