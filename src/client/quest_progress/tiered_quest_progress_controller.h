/*
 * Adds a tier test to the located controller base, for quests that depend on the tier of a
 * location. IsTierSuitable reads the player's location at the moment of the call and hands it to
 * QuestLogicUtils with the reputation restrictions and the global map. It does not look at a
 * quest's own list of locations; IsInLocations and IsAtLocation in the base remain separate tests.
 */
#pragma once

#include "client/quest_progress/quest_progress_controller_base.h"
#include "model/quests/quest_location_tiers.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/global_map_provider.h"

namespace Orvane::Client::QuestProgress {

// A located controller that also holds to the tier rule: the tier at which the player finds the location's node.
template <class TParameters>
class TieredQuestProgressController : public LocatedQuestProgressController<TParameters> {
public:
    TieredQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                  Ref<State::PlayerLocationState> playerLocation,
                                  Ref<Model::IReputationRestrictionsProvider> restrictions,
                                  Ref<Rules::GlobalMapProvider> globalMap)
        : LocatedQuestProgressController<TParameters>(std::move(questService), std::move(questsState),
                                                      std::move(playerLocation)),
          restrictions(std::move(restrictions)),
          globalMap(std::move(globalMap)) {}

protected:
    bool IsTierSuitable(const std::vector<int>& tiers) const {
        // The `this->` is required: the base depends on TParameters, so the compiler does not
        // search it for a plain CurrentLocation().
        return Model::QuestLogicUtils::IsLocationTierSuitable(tiers, this->CurrentLocation(), *restrictions,
                                                              *globalMap);
    }

    Ref<Model::IReputationRestrictionsProvider> restrictions;
    Ref<Rules::GlobalMapProvider> globalMap;
};

} // namespace Orvane::Client::QuestProgress
