#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// Defined in a quest object's group: which quest object it is.
class QuestObjectIdProvider final : public Data {
public:
    explicit QuestObjectIdProvider(Core::QuestObjectId id) : Id(id) {}

    const Core::QuestObjectId Id;
};

// Defined in a quest object's group once the object was used.
class QuestObjectInteracted final : public SingletonData<QuestObjectInteracted> {};

// Sent into a quest object's group when its quest target becomes or stops being active: it can be used only meanwhile.
struct QuestObjectCanBeInteracted : SingletonEvent<QuestObjectCanBeInteracted> {
    bool CanBeInteracted = false;

    static QuestObjectCanBeInteracted WithValue(bool value) { return {.CanBeInteracted = value}; }
};

} // namespace Orvane::Model
