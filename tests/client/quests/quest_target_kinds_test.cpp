#include <gtest/gtest.h>

#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/locations/scene/location_groups.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_targets_fixture.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_state_provider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "state/locations/locations_state.h"

namespace Orvane::Client::Quests {
namespace {

using namespace Orvane::Testing;

const Core::QuestId OpenBoxes = IdOf<Core::QuestId>("open_boxes");
const Core::QuestId SearchTheFallen = IdOf<Core::QuestId>("search_the_fallen");
const Core::QuestId OpenTheFinalChest = IdOf<Core::QuestId>("open_the_final_chest");
const Core::QuestId KillThePack = IdOf<Core::QuestId>("kill_the_pack");
const Core::QuestId CrossTheFord = IdOf<Core::QuestId>("cross_the_ford");

class ContainerId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    explicit ContainerId(int id) : id(id) {}
    int Value() const override { return id; }

private:
    int id = 0;
};

// Things of the keep that quests of other kinds than killing point at, and the keep's memory of opened containers.
struct QuestTargetKinds : QuestTargets {
    QuestTargetKinds() {
        group->Undefine(group->Cast<Rules::QuestRegistry>());
        group->Define(MakeRegistry<Rules::QuestRegistry>(R"({
            "open_boxes": {"Type": 2, "Goal": 3},
            "search_the_fallen": {"Type": 25, "Goal": 1},
            "open_the_final_chest": {"Type": 26, "Goal": 1},
            "kill_the_pack": {"Type": 41, "Goal": 2, "Parameters": {"UnitPackPersistentId": 5}},
            "cross_the_ford": {"Type": 43, "Goal": 1, "Parameters": {"ZoneId": "ford"}}})"));
        locations = MakeRef<State::LocationsState>();
        store->Dispatch(InitializeState(locations));
        const auto memory = DefineNew<Model::LocationStateProvider>();
        memory->State = Ref<const State::LocationState>(&locations->Take(Keep), locations.Get());
    }

    template <class Target>
    Handle<SceneObject> Container(int id, const Vector3& position) {
        const Handle<GroupComponent> container = Spawn<GroupComponent>(location);
        container->Owner().GetTransform().SetPosition(position);
        container->Define(MakeRef<ContainerId>(id));
        container->Owner().AddComponent<Target>();
        return &container->Owner();
    }

    Handle<SceneObject> PackUnit(int pack) {
        const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(location);
        unit->Define(MakeRef<Battle::UnitPackPersistentIdProvider>(Core::UnitPackPersistentId(pack)));
        unit->Owner().AddComponent<KillUnitPackQuestTarget>();
        return &unit->Owner();
    }

    void Open(int id) { locations->Take(Keep).OpenedContainers.Add(id); }

    std::vector<const SceneObject*> Valid() {
        std::vector<const SceneObject*> things;
        for (const Handle<Model::IQuestTarget>& target : Provider()->ValidQuestTargets()) {
            things.push_back(&target->Group().Owner());
        }
        return things;
    }

    Ref<State::LocationsState> locations;
};

TEST_F(QuestTargetKinds, AContainerIsATargetOfItsKindOfQuestUntilItIsOpened) {
    const Handle<SceneObject> box = Container<OpenContainerQuestTarget>(1, {2, 0, 0});
    const Handle<SceneObject> body = Container<InteractUnitContainerQuestTarget>(2, {4, 0, 0});
    const Handle<SceneObject> chest = Container<InteractFinalLocationChestQuestTarget>(3, {6, 0, 0});
    Provider();
    for (const auto& [quest, thing, id] : {std::tuple(OpenBoxes, box, 1), std::tuple(SearchTheFallen, body, 2),
                                           std::tuple(OpenTheFinalChest, chest, 3)}) {
        Track(quest);
        Refresh();
        EXPECT_EQ(Valid(), std::vector<const SceneObject*>{thing.Get()}) << thing->Name();
        Open(id);
        Refresh();
        EXPECT_TRUE(Valid().empty()) << thing->Name() << " is still a target once opened";
    }
}

TEST_F(QuestTargetKinds, TheRemainsOfAUnitAreFoundWhereTheUnitLies) {
    const Handle<SceneObject> body = Container<InteractUnitContainerQuestTarget>(2, {4, 0, 0});
    Track(SearchTheFallen);
    Provider();
    Refresh();
    ASSERT_EQ(Valid().size(), 1u);
    EXPECT_EQ(Provider()->ClosestQuestTarget()->Position(), Vector3(4, 0, 0));
    const Handle<SceneObject> figure = SceneObject::Create("Figure", body);
    figure->GetTransform().SetPosition({5, 0, 1});
    figure->AddComponent<Battle::UnitNavigation>();
    StepFrame();
    EXPECT_EQ(Provider()->ClosestQuestTarget()->Position(), Vector3(5, 0, 1));
}

TEST_F(QuestTargetKinds, OnlyTheLivingOfTheAskedPackAreTargets) {
    const Handle<SceneObject> first = PackUnit(5);
    const Handle<SceneObject> second = PackUnit(5);
    PackUnit(6);
    Track(KillThePack);
    Provider();
    Refresh();
    EXPECT_EQ(Valid(), (std::vector<const SceneObject*>{first.Get(), second.Get()}));
    first->GetComponent<Battle::UnitGroup>()->Define(MakeRef<Battle::Dead>());
    Refresh();
    EXPECT_EQ(Valid(), std::vector<const SceneObject*>{second.Get()});
}

TEST_F(QuestTargetKinds, AZoneIsATargetOfTheQuestThatNamesIt) {
    const Handle<GroupComponent> ford = Spawn<GroupComponent>(location);
    ford->Owner().AddComponent<ZoneQuestTarget>()->SetZoneId(IdOf<Core::QuestObjectId>("ford"));
    const Handle<GroupComponent> bridge = Spawn<GroupComponent>(location);
    bridge->Owner().AddComponent<ZoneQuestTarget>()->SetZoneId(IdOf<Core::QuestObjectId>("bridge"));
    Track(CrossTheFord);
    Provider();
    Refresh();
    EXPECT_EQ(Valid(), std::vector<const SceneObject*>{&ford->Owner()});
}

} // namespace
} // namespace Orvane::Client::Quests
