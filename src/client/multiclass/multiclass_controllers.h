#pragma once

#include <vector>

#include "client/analytics/analytics_controller_base.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/client_core/multiclass_registries.h"

namespace Orvane::Model {
class IActiveQuestsProvider;
struct MulticlassCreatedEvent;
struct MulticlassSelectedSkillChangedEvent;
struct MulticlassUnlockSlotEvent;
} // namespace Orvane::Model

namespace Orvane::Services {
class IQuestService;
}

namespace Orvane::State {
struct PlayerClassState;
struct QuestsState;
} // namespace Orvane::State

namespace Orvane::Client::Multiclass {

// Keeps with the player the quest that stands before the next multiclass, and only that one: an earlier one still
// short of its goal goes. It looks again only when the player has more classes than at its last look.
class MulticlassUnlockQuestsController final : public ObjectComponent {
    void Init() override;
    void OnClassOpened(const StateChanged<State::PlayerClassState>& changed);
    void UpdateRestrictionQuests();

    Need<Services::IQuestService> questService;
    Need<Model::IActiveQuestsProvider> activeQuestsProvider;
    Need<Rules::MulticlassRegistry> multiclassRegistry;
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<State::PlayerClassState> playerClassState;
    Need<State::QuestsState> questsState;

    std::vector<Core::QuestId> removeQuests;
    int previousClassCount = 0;
    OrderedSet<Core::ClassId> multiclassIds;
    Rules::MulticlassEntry multiclassEntry;

    ORVANE_FIELDS(questService, activeQuestsProvider, multiclassRegistry, classMulticlassPairRegistry, playerClassState,
                  questsState)
    ORVANE_HANDLERS(OnClassOpened)
};

// Reports a multiclass made, the quest before one skipped for currency, and the skills chosen for a multiclass.
class MulticlassAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnMulticlassCreatedEvent(const Model::MulticlassCreatedEvent& created);
    void OnMulticlassUnlockSlotEvent(const Model::MulticlassUnlockSlotEvent& unlocked);
    void OnMulticlassSkillChanged(const Model::MulticlassSelectedSkillChangedEvent& changed);

    Need<State::PlayerClassState> playerClass;

    Core::ClassId targetClassId;
    std::uint32_t cost = 0;

    ORVANE_FIELDS(playerClass)
    ORVANE_HANDLERS(OnMulticlassCreatedEvent, OnMulticlassUnlockSlotEvent, OnMulticlassSkillChanged)
};

} // namespace Orvane::Client::Multiclass
