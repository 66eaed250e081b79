/*
 * Holds the configuration of multiclasses: what making one costs and asks for, how it looks, and
 * which two classes a combined class comes from. The rules and the looks are separate registries
 * keyed by ConfigId, while the pairs are keyed by the ClassId of the combined class. Quests,
 * talents and classes are named by id only, so a reader looks them up elsewhere.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/portraits/asset_reference_portraits.h"

namespace Orvane::Rules {

// The quest that stands before the making of a multiclass.
struct MulticlassRestriction {
    // The field hides the type of the same name inside the struct, which is why the type is
    // written with Core::.
    Core::QuestId QuestId;
    bool IsSkippable = false;

    ORVANE_FIELDS(QuestId, IsSkippable)
};

struct MulticlassEntry {
    // The restriction of the next multiclass. The last one serves all further ones.
    const MulticlassRestriction& GetRestrictionByCreatedMulticlassCount(int count) const;

    std::uint16_t MinClassLevel = 0;
    std::uint16_t UnlockClassLevelDelta = 0;
    Configuration::CurrencyItem CreateCost;
    Configuration::CurrencyItem SkipQuestCost;
    // In the order of making: entry 0 stands before the first multiclass, entry 1 before the
    // second. Reordering the list changes which quest a player meets.
    std::vector<MulticlassRestriction> QuestsRestrictions;

    // The list repeats the fields by hand, so a new field has to be added here as well.
    ORVANE_FIELDS(MinClassLevel, UnlockClassLevelDelta, CreateCost, SkipQuestCost, QuestsRestrictions)
};

struct MulticlassVisualEntry {
    AssetReference Icon;
    AssetReferencePortraits Portraits;
    AssetReference BackgroundIllustration;
    Core::UILocalizationId Name;
    Core::UILocalizationId Description;
    Core::UILocalizationId Bonuses;
    Core::UILocalizationId RestrictionMask;
    Core::ClassTalentId DefaultMulticlassTalent;
    Core::RoleId DefaultMulticlassRole;
    Core::FractionId FractionId;

    ORVANE_FIELDS(Icon, Portraits, BackgroundIllustration, Name, Description, Bonuses, RestrictionMask,
                  DefaultMulticlassTalent, DefaultMulticlassRole, FractionId)
};

// Only for a class that is made of two others.
struct ClassMulticlassPairEntry {
    Core::ClassId ClassReference1;
    Core::ClassId ClassReference2;

    ORVANE_FIELDS(ClassReference1, ClassReference2)
};

struct MulticlassRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MulticlassEntry> {};
struct MulticlassVisualRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MulticlassVisualEntry> {};
// A class that is not combined has no entry, so a lookup by ClassId also has to allow for a miss.
struct ClassMulticlassPairRegistry final : Configuration::ConfigRegistry<Core::ClassId, ClassMulticlassPairEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ClassMulticlassPairRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MulticlassRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MulticlassVisualRegistry::Entry)
