#pragma once

#include <cstdint>
#include <string>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Client::Chat {

// A channel's tab: its icon and title. The keys of the section are the channels that the panel offers.
struct ChatChannelVisualEntry {
    AssetReference Icon;
    Core::UILocalizationId HeaderId;
    // Higher comes first on the tab bar.
    std::uint8_t SortingOrder = 0;

    ORVANE_FIELDS(Icon, HeaderId, SortingOrder)
};

struct ChatChannelVisualRegistry final : Configuration::ConfigRegistry<Core::ChatChannelId, ChatChannelVisualEntry> {};

// How a line looks. The name formats take {0} the name and {1} the clan tag; the message format {0} the header and
// {1} the text. Names and texts go into them as literal text.
struct ChatMessageStyleEntry {
    Orvane::Color BackgroundColor{0, 0, 0, 0};
    Orvane::Color TextColor{1, 1, 1, 1};
    // Carried by the configuration; the client shows no clan tags.
    std::string ClanTagFormat;
    std::string SelfPlayerNameFormat;
    std::string PlayerNameFormat;
    std::string MessageFormat;
    std::string PremiumIndicatorSpace;

    ORVANE_FIELDS(BackgroundColor, TextColor, ClanTagFormat, SelfPlayerNameFormat, PlayerNameFormat, MessageFormat,
                  PremiumIndicatorSpace)
};

struct ChatMessageStyleRegistry final : Configuration::ConfigRegistry<Core::ChatMessageStyleId, ChatMessageStyleEntry> {
};

// The notice that replaces a banned user's lines, by the ban's level; each text takes {0} for the name.
struct ChatBanNotificationEntry {
    Core::ChatMessageStyleId StyleId;
    Core::UILocalizationId Level1Id;
    Core::UILocalizationId Level2Id;
    Core::UILocalizationId Level3Id;
    Core::UILocalizationId Level4Id;
    Core::UILocalizationId Level5Id;

    ORVANE_FIELDS(StyleId, Level1Id, Level2Id, Level3Id, Level4Id, Level5Id)
};

struct ChatBanNotificationRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ChatBanNotificationEntry> {};

} // namespace Orvane::Client::Chat

ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatChannelVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatMessageStyleRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Chat::ChatBanNotificationRegistry::Entry)
