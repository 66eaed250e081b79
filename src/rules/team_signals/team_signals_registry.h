#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// A short message that a player shows to the team.
struct TeamSignalEntry {
    AssetReference Icon;
    Color ButtonColor = Colors::White;
    Color IconColor = Colors::White;
    // Of notifications, health-bar markers and screen markers.
    Color NotificationColor = Colors::White;
    Core::UILocalizationId MessageKeyId;
    // Buttons stand in ascending order.
    int SortingOrder = 0;
    // Sent only by the game itself: it has no button.
    bool HiddenFromUser = false;

    ORVANE_FIELDS(Icon, ButtonColor, IconColor, NotificationColor, MessageKeyId, SortingOrder, HiddenFromUser)
};

struct TeamSignalsRegistry final : Configuration::ConfigRegistry<Core::TeamSignalId, TeamSignalEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::TeamSignalsRegistry::Entry)
