/*
 * Declares the interface that values donated items and an implementation that reads only
 * configuration. The result depends on the item, the rank passed in and four registries, and no
 * player state is changed.
 */
#pragma once

#include "configuration/core/item_registry.h"
#include "core/container/injected.h"
#include "rules/class_rank/experience_modifier_registries.h"
#include "rules/classes/class_experience_registries.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// What a donated item is worth to a class of some rank.
class IClassRankExperienceService : public virtual Object {
public:
    // Of one unit; 0 for an item that cannot be donated.
    virtual int CalculateOneItemExperience(const State::Item& item, int classRank) const = 0;
    // Empty when the preset has no map for this very rank, or the map has no pair for the item's
    // tier. CalculateOneItemExperience then leaves the experience unscaled.
    virtual std::optional<Core::ExperienceModifierId> TryGetExperienceModifierId(Core::ItemId itemId,
                                                                                 int classRank) const = 0;
};

class ClassRankExperienceService final : public IClassRankExperienceService {
public:
    int CalculateOneItemExperience(const State::Item& item, int classRank) const override;
    std::optional<Core::ExperienceModifierId> TryGetExperienceModifierId(Core::ItemId itemId,
                                                                         int classRank) const override;

private:
    Need<Configuration::ItemRegistry> items;
    // An item without an entry here is worth 0.
    Need<ClassUpgradeExperienceRegistry> donations;
    Need<ExperienceModifierRegistry> modifiers;
    // Read as a singleton, so the same table of ranks and tiers serves all classes.
    Need<ClassUpgradeExperienceModifiersPresetRegistry> presets;

    ORVANE_FIELDS(items, donations, modifiers, presets)
};

} // namespace Orvane::Rules
