/*
 * Describes how notifier sections hang together and which screen state clears each. Both
 * registries use NotifierSectionId as the key, so one id leads to a section's parents and to its
 * clearing state.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {

struct NotifierSectionsEntry {
    // Ids of other sections in the same registry. A section may have several parents, and an empty
    // list marks one at the top.
    std::vector<Core::NotifierSectionId> Parents;

    ORVANE_FIELDS(Parents)
};

struct NotifierSectionsRegistry final : Configuration::ConfigRegistry<Core::NotifierSectionId, NotifierSectionsEntry> {
};

// The screen and window that count as looking at a section, which turns its dot off.
struct RemoveNotifierOnScreenStateEntry {
    ScreenType Screen = ScreenType::None;
    NotificationType Notification = NotificationType::None;

    ORVANE_FIELDS(Screen, Notification)
};

struct RemoveNotifierOnScreenStateRegistry final
    : Configuration::ConfigRegistry<Core::NotifierSectionId, RemoveNotifierOnScreenStateEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::NotifierSectionsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::RemoveNotifierOnScreenStateRegistry::Entry)
