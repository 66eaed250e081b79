#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/quests/quest_tracking_runtime_state.h"

namespace Orvane::Model {
class GlobalMapIsActive;
struct GlobalMapSelectionState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class GlobalMapProvider;
struct QuestRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Quests {

// Selects the node of the tracked quest once, when the global map first opens: the node the quest names, or that of
// the first location it is restricted to.
class QuestTrackingGlobalMapFocusCameraController final : public ObjectComponent {
    void Init() override;

    Need<IStore> store;
    Need<Model::GlobalMapIsActive> globalMapIsActive;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<Model::GlobalMapSelectionState> globalMapSelectionState;
    Need<Rules::QuestRegistry> questRegistry;

    ORVANE_FIELDS(store, globalMapIsActive, globalMapProvider, questTrackingRuntimeState, globalMapSelectionState,
                  questRegistry)
};

} // namespace Orvane::Client::Quests
