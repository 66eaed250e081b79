#pragma once

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/base/types/fields.h"

namespace Orvane::Client::LifeCycle {

enum class DeathNotificationType {
    Default = 0,
    Tutorial = 1,
    Maze = 2,
};
ORVANE_ENUM(DeathNotificationType, Default, Tutorial, Maze)

enum class DeathNotificationVisibleState {
    FirstStage = 0,
    SecondStage = 1,
};
ORVANE_ENUM(DeathNotificationVisibleState, FirstStage, SecondStage)

// How a dead player is brought back for a price.
struct PlayerResurrectionEntry {
    // Bought for in-game currency when the player holds no token; its price is what the death screens show.
    Core::ShopOfferConfigId ResurrectionOfferConfigId;
    Configuration::IntervalValue<Core::ShopOfferConfigId> MazeResurrectionOfferConfigIds;
    Core::EffectChainId PaidResurrectionEffect;

    ORVANE_FIELDS(ResurrectionOfferConfigId, MazeResurrectionOfferConfigIds, PaidResurrectionEffect)
};

// One entry, read with GetSingleton.
struct PlayerResurrectionConfigRegistry final : Configuration::ConfigRegistry<Core::ConfigId, PlayerResurrectionEntry> {
};

// Sent into the static group when a respawn was chosen, for analytics.
struct RespawnAppliedEvent : Event {
    bool IsFree = false;
    DeathNotificationVisibleState VisibleState = DeathNotificationVisibleState::FirstStage;
    DeathNotificationType NotificationType = DeathNotificationType::Default;
};

// A death notification came up, or went on to its second stage.
struct DeathNotificationShowedEvent : Event {
    DeathNotificationType Type = DeathNotificationType::Default;
    DeathNotificationVisibleState VisibleState = DeathNotificationVisibleState::FirstStage;
};

// The player gave up the second chance.
struct RespawnDeclinedEvent : Event {
    bool IsFreeAvailable = false;
};

} // namespace Orvane::Client::LifeCycle

ORVANE_DESCRIBED_ONCE(Orvane::Client::LifeCycle::PlayerResurrectionConfigRegistry::Entry)
