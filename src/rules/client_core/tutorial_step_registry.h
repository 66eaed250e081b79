#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Rules {

// When a step may be shown. An empty list accepts anything.
struct StepConditions {
    std::vector<ScreenType> Screens;
    std::vector<NotificationType> NotificationTypes;

    ORVANE_FIELDS(Screens, NotificationTypes)
};

// One instruction that the tutorial lays over the game.
struct TutorialStepEntry {
    // Input outside the step's target is blocked, and so is the back key.
    bool BlockScreen = false;
    StepConditions Conditions;

    ORVANE_FIELDS(BlockScreen, Conditions)
};

struct TutorialStepRegistry final : Configuration::ConfigRegistry<Core::TutorialStepId, TutorialStepEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::TutorialStepRegistry::Entry)
