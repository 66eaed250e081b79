#pragma once

#include "model/quests/quest_progress.h"
#include "platform/base/exception.h"
#include "rules/quests/quests_core_utils.h"
#include "services/quests/quest_service.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::QuestProgress {

// What every progress controller shares: its quest, the record of its parameters, and progress through the quest
// service. The parameters record ties a controller class to its quest type.
template <class TParameters>
class QuestProgressControllerBase : public Model::IQuestProgressController {
public:
    using Parameters = TParameters;

    QuestProgressControllerBase(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState)
        : questService(std::move(questService)), questsState(std::move(questsState)) {}

    void Activate(Core::QuestId id, const AnyOf<Rules::IQuestParameters>& parameters) final {
        const auto* own = parameters.template As<TParameters>();
        if (parameters && !own) {
            throw InvalidCastException("The parameters of quest {0} are not those of its controller", id);
        }
        QuestId = id;
        QuestParameters = own ? *own : TParameters{};
        OnActivated();
    }

    void Deactivate() final { OnDeactivated(); }

    void CalculateInitialProgress() override {}

protected:
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    // A delta of 0 dispatches nothing.
    void AddProgress(int delta) { questService->AddQuestProgress(QuestId, delta); }
    // Up or down to the value.
    void SetProgress(int value) { Services::SetQuestProgress(*questService, QuestId, value, *questsState); }
    // To the value when that is above the progress; never down.
    void RaiseProgress(int value) {
        const int current = GetCurrentProgress();
        if (value > current) {
            AddProgress(value - current);
        }
    }
    int GetCurrentProgress() const { return Rules::QuestsCoreUtils::GetQuestProgress(*questsState, QuestId); }

    Ref<Services::IQuestService> questService;
    Ref<State::QuestsState> questsState;
    Core::QuestId QuestId;
    TParameters QuestParameters;
};

// A controller whose quest is done in certain locations: it reads where the player is.
template <class TParameters>
class LocatedQuestProgressController : public QuestProgressControllerBase<TParameters> {
public:
    LocatedQuestProgressController(Ref<Services::IQuestService> questService, Ref<State::QuestsState> questsState,
                                   Ref<State::PlayerLocationState> playerLocation)
        : QuestProgressControllerBase<TParameters>(std::move(questService), std::move(questsState)),
          playerLocation(std::move(playerLocation)) {}

protected:
    Core::LocationId CurrentLocation() const { return playerLocation->CurrentLocationId; }
    bool IsInLocations(const std::vector<Core::LocationId>& locations) const {
        return Rules::IsEmptyOrContains(locations, CurrentLocation());
    }
    bool IsAtLocation(const Rules::OptionalParameter<Core::LocationId>& location) const {
        return Rules::MatchesOrUnspecified(location, CurrentLocation());
    }

    Ref<State::PlayerLocationState> playerLocation;
};

} // namespace Orvane::Client::QuestProgress
