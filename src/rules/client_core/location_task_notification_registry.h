#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// How many times in the player's life the task of a location is told: in key (raid) locations and in all others.
struct LocationTaskNotificationEntry {
    int MaxChestNotifications = 0;
    int MaxKeyNotifications = 0;

    ORVANE_FIELDS(MaxChestNotifications, MaxKeyNotifications)
};

struct LocationTaskNotificationRegistry final
    : Configuration::ConfigRegistry<Core::ConfigId, LocationTaskNotificationEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationTaskNotificationRegistry::Entry)
