/*
 * Defines two diary tables: one holds the texts and image of a stage, the other the conditions
 * that unlock a diary. They are keyed by different id types, so a stage id cannot be used to look
 * up an unlock entry.
 */
#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct DiaryStageVisualEntry {
    Core::UILocalizationId NameTextId;
    Core::UILocalizationId DisplayTextId;
    AssetReference Image;

    ORVANE_FIELDS(NameTextId, DisplayTextId, Image)
};

// Both flags default to false, and they are separate fields, so an entry can set either, both or
// neither. QuestId is stored whatever the flags say.
struct DiaryUnlockEntry {
    bool IsUnlockOnTutorialComplete = false;
    bool IsUnlockOnQuestComplete = false;
    Core::QuestId QuestId;

    ORVANE_FIELDS(IsUnlockOnTutorialComplete, IsUnlockOnQuestComplete, QuestId)
};

struct DiaryStageVisualRegistry final : Configuration::ConfigRegistry<Core::DiaryStageId, DiaryStageVisualEntry> {};
struct DiaryUnlockRegistry final : Configuration::ConfigRegistry<Core::DiaryId, DiaryUnlockEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::DiaryStageVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::DiaryUnlockRegistry::Entry)
