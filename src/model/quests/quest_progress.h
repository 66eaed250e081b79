#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/container/di_object.h"
#include "core/ids/ids.h"
#include "platform/base/types/value.h"
#include "rules/quests/quest_parameters.h"

namespace Orvane::Model {

// Counts the progress of one active quest from the events of the group it is attached to, which keeps it until it
// is detached.
class IQuestProgressController : public InjectedObject {
public:
    // Throws when the parameters are not the record of the controller's quest type; none stand for the defaults.
    virtual void Activate(Core::QuestId id, const AnyOf<Rules::IQuestParameters>& parameters) = 0;
    virtual void Deactivate() = 0;
    // Runs once per quest and player, in the first scene in which the quest is active with a controller.
    virtual void CalculateInitialProgress() = 0;
};

// Makes the controller of a quest type from the values of a group, or none when the group lacks one of its inputs.
class IQuestProgressControllerFactory : public virtual Object {
public:
    // Throws for a quest type that has no controller.
    virtual Ref<IQuestProgressController> TryCreate(Rules::QuestType questType, GroupComponent& group) = 0;
};

// Which quests count their progress now: not yet done, and a diary's only while it is the tracked diary.
class IActiveQuestsProvider : public virtual Object {
public:
    virtual const std::vector<Core::QuestId>& GetActiveQuests() = 0;
};

// The set of active quests may have changed.
struct ActiveQuestsUpdatedEvent : SingletonEvent<ActiveQuestsUpdatedEvent> {};

} // namespace Orvane::Model
