#include <gtest/gtest.h>

#include "client/battle_hud/battle_screens_fixture.h"
#include "client/class_skill_change/class_skill_change_screen.h"
#include "client/class_skill_change/module.h"
#include "model/class_selection/class_skill_change_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/multiclass/multiclass_events.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/scene/scene_object.h"
#include "state/classes/player_class_state.h"
#include "support/canvas/player.h"
#include "support/container/heard.h"
#include "support/render/picture.h"

namespace Orvane::Client::ClassSkillChange {
namespace {

using Rules::ScreenType;
using Skills = std::vector<Core::SkillId>;

const Core::ClassId Warden = Core::IdOf<Core::ClassId>("warden");
const Core::SkillId Whirlwind = Core::IdOf<Core::SkillId>("whirlwind");
const Core::SkillId Charge = Core::IdOf<Core::SkillId>("charge");
const Core::SkillId Bulwark = Core::IdOf<Core::SkillId>("bulwark");

// The skill screen of the sample game over the keep, for the warden as its opening left it: its two start skills in
// the first two places, and the third skill, which its second rank opens, in none.
struct ClassSkillChange : HUD::BattleScreens {
    ClassSkillChange() {
        TypeRegistry::AddModule("orvane.client.class_skill_change", &RegisterClassSkillChangeTypes);
        ShowScreens();
        auto classes = MakeRef<State::PlayerClassState>(*store->Get<State::PlayerClassState>());
        classes->ClassLevels[Warden] = 1;
        classes->ClassToSelectedSkills[Warden] = {Whirlwind, Charge};
        store->Dispatch(InitializeState(classes));
        applied = Add<Testing::Heard<Model::MulticlassSelectedSkillChangedEvent>>();
        Show(R"(<Use from="ui/class_skill_change/class_skill_change"/>)");
        root = Named("ClassSkillChange").GetComponent<ClassSkillChangeRootUIComponent>();
    }

    void Open(Core::ClassId classId = Warden) {
        store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = classId},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::ClassSkillChange});
        StepSeconds(0.2);
    }
    void Leave() {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::ClassLevelUpgrade});
        StepSeconds(0.2);
    }
    // Selects the skill in the list and taps the place, as a player does.
    void Put(Core::SkillId skill, int place) {
        root->OnSkillSelectionClick(skill);
        StepSeconds(0.1);
        Testing::Player::Tap(*Part(fmt::format("View/Settings/Slots/Slot{}", place)));
        StepSeconds(0.1);
    }
    Handle<SceneObject> Part(std::string_view path) { return root->Owner().FindChild(path); }
    bool CanApply() { return Part("View/Settings/Apply")->GetComponent<Canvas::Button>()->IsInteractable(); }
    void Apply() {
        Testing::Player::Tap(*Part("View/Settings/Apply"));
        StepSeconds(0.1);
    }
    const Skills& Edited() { return store->Get<Model::ClassSkillChangeState>()->ActiveSkillIds; }
    Skills Stored(Core::ClassId classId = Warden) {
        return store->Get<State::PlayerClassState>()->ClassToSelectedSkills.GetOrDefault(classId);
    }

    // Whether a list item or a place wears the rank lock badge.
    static bool HasBadge(const SceneObject& item) {
        const Handle<SceneObject> lock = item.FindChild("RankLock/Badge");
        return lock && lock->IsActiveInHierarchy();
    }
    bool ListBadge(int index) { return HasBadge(Part("View/Skills/Scroll/List")->Child(index)); }
    bool PlaceBadge(int place) { return HasBadge(*Part(fmt::format("View/Settings/Slots/Slot{}", place))); }

    Handle<ClassSkillChangeRootUIComponent> root;
    Handle<Testing::Heard<Model::MulticlassSelectedSkillChangedEvent>> applied;
};

TEST_F(ClassSkillChange, TheSelectedSkillGoesToATappedPlaceAndApplyStoresThePlacesThatChanged) {
    EXPECT_FALSE(Part("View")->IsActiveInHierarchy());
    Open();
    ASSERT_TRUE(Part("View")->IsActiveInHierarchy());
    EXPECT_EQ(Edited(), (Skills{Whirlwind, Charge}));
    EXPECT_EQ(store->Get<Model::ClassSkillChangeState>()->SelectedSkillId, Whirlwind);
    EXPECT_EQ(Part("View/Skills/Scroll/List")->ChildCount(), 3) << "the list holds every skill of the class";
    EXPECT_FALSE(CanApply());

    // The third place is empty; the bulwark fills it.
    Put(Bulwark, 3);
    EXPECT_EQ(Edited(), (Skills{Whirlwind, Charge, Bulwark}));
    EXPECT_EQ(Stored(), (Skills{Whirlwind, Charge})) << "the edit is stored before it is applied";
    ASSERT_TRUE(CanApply());
    Apply();
    EXPECT_EQ(Stored(), (Skills{Whirlwind, Charge, Bulwark}));
    ASSERT_EQ(applied->Events.size(), 1u);
    EXPECT_EQ(applied->Events[0].ClassId, Warden);
    EXPECT_FALSE(CanApply());

    // A skill in the loadout swaps places; the place that holds the selected skill cannot be tapped.
    Put(Bulwark, 1);
    EXPECT_EQ(Edited(), (Skills{Bulwark, Charge, Whirlwind}));
    EXPECT_FALSE(Part("View/Settings/Slots/Slot1")->GetComponent<Canvas::Button>()->IsInteractable());
    Apply();
    EXPECT_EQ(Stored(), (Skills{Bulwark, Charge, Whirlwind}));
    EXPECT_EQ(applied->Events.size(), 2u);

    // Changes left unapplied are dropped when the screen is left.
    Put(Whirlwind, 2);
    EXPECT_EQ(Edited(), (Skills{Bulwark, Whirlwind, Charge}));
    Leave();
    Open();
    EXPECT_EQ(Edited(), (Skills{Bulwark, Charge, Whirlwind}));
    EXPECT_FALSE(CanApply());
}

// Nothing stored yet: the edit starts from every skill of the class, and applying writes its three places in order, so
// that they land where the player put them.
TEST_F(ClassSkillChange, AClassWithNothingStoredGetsItsThreePlacesWrittenInFull) {
    auto classes = MakeRef<State::PlayerClassState>();
    classes->CurrentClassId = Warden;
    classes->ClassLevels[Warden] = 1;
    store->Dispatch(InitializeState(classes));
    Open();
    EXPECT_EQ(Edited(), (Skills{Whirlwind, Charge, Bulwark}));
    EXPECT_FALSE(CanApply());

    Put(Bulwark, 1);
    Apply();
    EXPECT_EQ(Stored(), (Skills{Bulwark, Charge, Whirlwind}));
    ASSERT_EQ(applied->Events.size(), 1u);
    EXPECT_EQ(applied->Events[0].ClassId, Warden);
}

// A skill that the class's rank has not opened yet can be planned into the loadout, as on its skill button it waits for
// that rank: in the list and in its place it wears the badge of the rank, until the class reaches it.
TEST_F(ClassSkillChange, ASkillThatItsRankHasNotOpenedCanBePlacedAndWearsTheRankItWaitsFor) {
    Open();
    EXPECT_FALSE(ListBadge(0));
    EXPECT_FALSE(ListBadge(1));
    EXPECT_TRUE(ListBadge(2)) << "the bulwark waits for the warden's second rank";
    EXPECT_FALSE(PlaceBadge(3)) << "an empty place";

    Put(Bulwark, 3);
    EXPECT_EQ(Edited(), (Skills{Whirlwind, Charge, Bulwark}));
    EXPECT_TRUE(PlaceBadge(3));
    EXPECT_FALSE(PlaceBadge(1));
    Testing::Picture::Take("class_skill_change_rank_locked");
    Apply();
    EXPECT_EQ(Stored(), (Skills{Whirlwind, Charge, Bulwark}));

    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = Warden, .LevelDelta = 1});
    StepSeconds(0.1);
    EXPECT_FALSE(ListBadge(2)) << "the second rank opened the bulwark";
    EXPECT_FALSE(PlaceBadge(3));
}

} // namespace
} // namespace Orvane::Client::ClassSkillChange
