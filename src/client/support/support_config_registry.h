#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Client::Support {

// A community page: the button's icon, the link as a localization text, and the question asked before it opens.
struct CommunityReference {
    AssetReference Icon;
    Core::UILocalizationId UrlId;
    Model::YesNoNotificationLocalizationParameters YesNoNotificationParameters;

    ORVANE_FIELDS(Icon, UrlId, YesNoNotificationParameters)
};

// Where players reach support and the community. Addresses and links are localization texts, so that each
// language can have its own.
struct SupportConfigEntry {
    Core::UILocalizationId SupportEmailId;
    Core::UILocalizationId SupportEmailSubjectMaskId;
    Core::UILocalizationId SupportEmailBodyMaskId;
    // For every language but Russian.
    CommunityReference Discord;
    CommunityReference Telegram;
    Core::UILocalizationId SupportEmailRateUsSubjectMaskId;
    Core::UILocalizationId SupportEmailRateUsBodyMaskId;

    ORVANE_FIELDS(SupportEmailId, SupportEmailSubjectMaskId, SupportEmailBodyMaskId, Discord, Telegram,
                  SupportEmailRateUsSubjectMaskId, SupportEmailRateUsBodyMaskId)
};

struct SupportConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, SupportConfigEntry> {};

} // namespace Orvane::Client::Support

ORVANE_DESCRIBED_ONCE(Orvane::Client::Support::SupportConfigRegistry::Entry)
