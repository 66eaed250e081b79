#pragma once

#include <vector>

#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/type.h"
#include "rules/quests/quest_type.h"

namespace Orvane {
class Module;
}

// The one table of progress controllers: a controller's parameters record names its quest type.
namespace Orvane::Client::QuestProgress::QuestsClientUtils {

struct QuestControllerType {
    Type Controller;
    Type Parameters;
};

// Throws, when first built, for two controllers of one quest type.
const OrderedMap<Rules::QuestType, QuestControllerType>& GetControllerTypesByQuestType();
std::vector<Type> GetQuestControllerTypes();
// Throws for a type that is no progress controller.
Type GetParametersType(Type controllerType);

// Lets the tree build every controller from its constructor.
void RegisterQuestControllerTypes(Module& module);

} // namespace Orvane::Client::QuestProgress::QuestsClientUtils
