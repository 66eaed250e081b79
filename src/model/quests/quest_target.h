#pragma once

#include "core/container/data.h"
#include "core/declarations.h"
#include "platform/base/math/vector.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_tracking_config_registry.h"

namespace Orvane::Model {

// A thing in a location that may be what the tracked quest asks for.
class IQuestTarget : public virtual Object {
public:
    // Where icons and the compass point.
    virtual Vector3 Position() const = 0;
    // The thing's own group, by which icons and markers find it.
    virtual GroupComponent& Group() const = 0;
    virtual bool IsTargetExists() const = 0;
    // Whether it is now a valid target of the tracked quest.
    virtual void SetTargetActive(bool active) = 0;
    // The one kind of quest that it serves.
    virtual Rules::QuestType QuestType() const = 0;
    // The parameters are of its kind of quest.
    virtual bool IsSuitableFor(const AnyOf<Rules::IQuestParameters>& parameters) const = 0;
};

// Sent by the validation of the location's quest targets after each refresh.
struct QuestTargetsRefreshed : SingletonEvent<QuestTargetsRefreshed> {};

// Sent into a person's own group when it becomes or stops being a target of the tracked quest.
struct QuestTargetActive : SingletonEvent<QuestTargetActive> {
    bool IsActive = false;

    static QuestTargetActive WithValue(bool active) { return {.IsActive = active}; }
};

// The quest that a location validates its targets against.
struct QuestTrackingData {
    bool IsLocationValid = false;
    Core::QuestId QuestId;
    const Rules::QuestEntry* QuestConfig = nullptr;
    Rules::QuestTrackingConfig TrackingConfig;
};

} // namespace Orvane::Model
