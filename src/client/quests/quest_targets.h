#pragma once

#include "battle/locations/scene/location_groups.h"
#include "core/container/object_component.h"
#include "model/quests/quest_target.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Battle {
class Dead;
class UnitIdProvider;
} // namespace Orvane::Battle

namespace Orvane::Rules {
struct UnitConfigRegistry;
}

namespace Orvane::Model {
class QuestObjectIdProvider;
class QuestObjectInteracted;
} // namespace Orvane::Model

namespace Orvane::Client::Quests {

// A thing of the location that serves quests of one kind, whose parameters are TParameters. It joins the location's
// targets while it is on, and stays in its own thing's group.
template <class TParameters>
class QuestTargetBase : public AutoDefineComponentInGroup<Battle::LocationGroup>, public Model::IQuestTarget {
public:
    Vector3 Position() const override { return GetTransform().Position(); }
    GroupComponent& Group() const override { return ObjectComponent::Group(); }
    bool IsTargetExists() const override { return IsAlive(); }
    void SetTargetActive(bool) override {}
    Rules::QuestType QuestType() const final { return TParameters::ForQuestType; }
    bool IsSuitableFor(const AnyOf<Rules::IQuestParameters>& parameters) const final {
        const TParameters* own = parameters.As<TParameters>();
        return own && IsSuitableFor(*own);
    }

protected:
    virtual bool IsSuitableFor(const TParameters& parameters) const = 0;
};

// A unit that a kill quest counts, while it lives.
class KillUnitQuestTarget final : public QuestTargetBase<Rules::KillUnitQuestParameters> {
    bool IsSuitableFor(const Rules::KillUnitQuestParameters& parameters) const override;

    Need<Battle::UnitIdProvider> unitIdProvider;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Optional<Battle::Dead> dead;

    ORVANE_FIELDS(unitIdProvider, unitConfigRegistry, dead)
};

// A quest object that has not been used yet. While it is a target of the tracked quest it can be used.
class InteractQuestObjectQuestTarget final : public QuestTargetBase<Rules::InteractQuestObjectQuestParameters> {
public:
    void SetTargetActive(bool active) override;

private:
    bool IsSuitableFor(const Rules::InteractQuestObjectQuestParameters& parameters) const override;

    Need<Model::QuestObjectIdProvider> questObjectIdProvider;
    Optional<Model::QuestObjectInteracted> questObjectInteracted;
    bool isActiveQuestTarget = false;

    ORVANE_FIELDS(questObjectIdProvider, questObjectInteracted)
};

} // namespace Orvane::Client::Quests
