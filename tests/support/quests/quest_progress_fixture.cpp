/*
 * Prepares a store and a group in which quests can be added, progressed and completed by the real
 * quest service. The constructor initialises the states, defines what the services depend on, and
 * only then installs the services and starts listening for completions. A test configures its
 * quests, adds them through the service and reads their state back from the store. The scene's
 * manager is created and destroyed separately, so one test can play through several scenes.
 */
#include "support/quests/quest_progress_fixture.h"

#include "client/quest_progress/active_quests_provider.h"
#include "client/quest_progress/completed_quest_controller.h"
#include "client/quest_progress/quest_progress_controller_factory.h"
#include "core/container/dependency_tree.h"
#include "platform/scene/scene_object.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/tracking/tracking_states.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Testing {
namespace {

// Notes each completion as the store delivers it.
class CompletionListener final : public ObjectComponent {
public:
    // Borrowed from the fixture, which sets it right after adding the component. OnCompleted uses
    // it unchecked, so it must be set before a quest completes.
    std::vector<Core::QuestId>* Completions = nullptr;

private:
    void OnCompleted(const State::QuestCompletedEvent& event) { Completions->push_back(event.QuestId); }

    ORVANE_HANDLERS(OnCompleted)
};

} // namespace

// Find gives a pointer into the map, or null for a quest that the test did not enter; the id is
// copied out.
std::optional<Core::DiaryId> QuestDiaries::TryGetDiaryByQuest(Core::QuestId questId) const {
    const Core::DiaryId* diary = QuestToDiary.Find(questId);
    return diary ? std::optional(*diary) : std::nullopt;
}

QuestProgressTest::QuestProgressTest() {
    store->Dispatch(InitializeState::Of<State::QuestsState>(), InitializeState::Of<State::DiariesTrackingState>(),
                    InitializeState::Of<State::PlayerInventoryState>(),
                    InitializeState(MakeRef<State::PlayerLocationState>()),
                    State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(1)});
    diaries = DefineNew<QuestDiaries>();
    DefineNew<OpenReputation>();
    Configure<Rules::UnitConfigRegistry>();
    const auto nodes = MakeRegistry<Rules::GlobalMapNodeRegistry>();
    group->Define(nodes);
    DefineNew<Rules::GlobalMapProvider>(nodes, MakeSingletonRegistry<Rules::MazeRegistry>(),
                                        MakeRegistry<Rules::MazeBiomLocationsRegistry>());
    Configure<Rules::QuestRegistry>();
    Install([](DependencyTree& tree) {
        tree.Register<Client::QuestProgress::QuestProgressControllerFactory>();
        tree.Register<Services::QuestService>();
        tree.Register<Client::QuestProgress::ActiveQuestsProvider>();
        tree.Register<Client::QuestProgress::CompletedQuestController>();
    });
    // The cast comes after Install, which is where the service is registered.
    questService = group->Cast<Services::IQuestService>();
    Add<CompletionListener>()->Completions = &completions;
}

QuestProgressTest::~QuestProgressTest() = default;

// The constructor configured this registry without entries; this call configures it again with the
// test's own.
void QuestProgressTest::ConfigureQuests(std::string_view json) {
    Configure<Rules::QuestRegistry>(json);
}

void QuestProgressTest::AddQuest(Core::QuestId id, State::QuestSource source) {
    questService->AddQuest(id, source);
}

const State::QuestState& QuestProgressTest::Quest(Core::QuestId id) const {
    return store->Get<State::QuestsState>()->Quests.At(id);
}

void QuestProgressTest::StartQuestsInScene() {
    manager = Add<Client::QuestProgress::QuestProgressControllerManager>();
}

// Needs an earlier StartQuestsInScene, which sets the manager. The frame is stepped so that the
// destruction has been carried out when this returns.
void QuestProgressTest::EndScene() {
    manager->Owner().Destroy();
    StepFrame();
}

} // namespace Orvane::Testing
