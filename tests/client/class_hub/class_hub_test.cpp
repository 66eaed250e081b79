/*
 * Shows the class hub over the battle HUD and checks how it moves between screens, what it asks
 * before leaving and when its rank effect plays. The fixture registers the modules, dispatches the
 * states, shows the blueprint and keeps a handle to the hub's root component. Tests then tap
 * buttons or call that component, step time and read the result from the store, where the active
 * screen, the selected class, the pending stat points and the open question all live. A listener
 * for ApplyClassStatUpgradeRequest records what would be saved.
 */
#include <gtest/gtest.h>

#include "client/battle_hud/battle_screens_fixture.h"
#include "client/class_hub/class_background_group_root.h"
#include "client/class_hub/module.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/notifiers/module.h"
#include "client/screens/module.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_selection/class_change_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/particles/module.h"
#include "platform/animation/particles/particle_system.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/multiclass/multiclass_service.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/quests/quests_state.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"

namespace Orvane::Client::ClassHub {
namespace {

using Rules::ScreenType;

const Core::ClassId Warden = Core::IdOf<Core::ClassId>("warden");

// The warden in the keep with the HUD and the class screens' background over it.
struct ClassHub : HUD::BattleScreens {
    // The types are registered before the blueprint that uses them is shown, and the texts are
    // defined by then too, since the tests find the tabs by their captions.
    ClassHub() {
        TypeRegistry::AddModule("orvane.platform.animation.particles", &Animation::RegisterParticleTypes);
        TypeRegistry::AddModule("orvane.client.notifiers", &Notifiers::RegisterNotifierTypes);
        TypeRegistry::AddModule("orvane.client.screens", &Screens::RegisterScreenTypes);
        TypeRegistry::AddModule("orvane.client.class_hub", &RegisterClassHubTypes);
        Testing::DefineTexts(*group, {{Core::IdOf<Core::UILocalizationId>("class.hub.tab.level"), "Level"},
                                      {Core::IdOf<Core::UILocalizationId>("class.hub.tab.rank"), "Rank"},
                                      {Core::IdOf<Core::UILocalizationId>("class.hub.stats_saved"), "Stats saved"}});
        store->Dispatch(InitializeState::Of<State::PlayerClassProgressState>(),
                        InitializeState::Of<State::PlayerClassStatsState>(),
                        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::BackTraceState>(),
                        InitializeState::Of<State::QuestsState>());
        // No pair makes a multiclass yet.
        group->Define(HUD::MakeRegistry<Rules::ClassMulticlassPairRegistry>("{}"));
        group->Define(HUD::MakeSingletonRegistry<Rules::MulticlassRegistry>(
            R"({"MinClassLevel": 3, "QuestsRestrictions": [{"QuestId": 1}]})"));
        Build<Rules::MulticlassService>();
        // Added before the hub is shown, so no request can go by unheard.
        applied = Add<Testing::Heard<Model::ApplyClassStatUpgradeRequest>>();
        ShowScreens();
        Show(R"(<Use from="ui/class_hub/class_hub"/>)");
        // Lets the shown blueprint come up before it is looked up by name.
        StepSeconds(0.2);
        hub = Named("ClassHub").GetComponent<ClassBackgroundGroupRootUIComponent>();
    }

    ScreenType Screen() { return store->Get<Model::ScreenState>()->ActiveScreen; }
    // Looks at the whole chain of parents, so a view that is active itself under an inactive
    // parent counts as hidden.
    bool IsShown() { return Part("View")->IsActiveInHierarchy(); }
    Handle<SceneObject> Part(std::string_view path) { return hub->Owner().FindChild(path); }
    // The selection is dispatched ahead of the screen change, so the hub already finds its class
    // when the screen opens. An empty classId gives the case without a selection.
    void Open(ScreenType screen, Core::ClassId classId = Warden) {
        store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = classId},
                        Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepSeconds(0.3);
    }
    // Keeps two figures in step: the levels added to strength and the points spent in total. Both
    // must change together, as the hub's saving is checked against both. The level is narrowed to
    // 16 bits, so points has to fit that range.
    void PickStatPoints(int points) {
        store->Dispatch(Model::ClassStatLevelChangedEvent{.StatId = Core::IdOf<Core::StatId>("strength"),
                                                          .LevelDelta = static_cast<std::int16_t>(points)},
                        Model::ClassStatPointsSpendChangedEvent{.StatPointsSpendDelta = points});
    }
    // Reads the store on each call, so a test sees the question as it stands now and not as it was
    // before the last click.
    const Model::YesNoNotificationState& Question() { return *store->Get<Model::YesNoNotificationState>(); }

    Handle<ClassBackgroundGroupRootUIComponent> hub;
    Handle<Testing::Heard<Model::ApplyClassStatUpgradeRequest>> applied;
};

TEST_F(ClassHub, TheClassButtonOpensTheHubOnTheLevelTabAndTheTabsSwitchTheScreens) {
    EXPECT_FALSE(IsShown());
    // Goes through the button on the HUD and not through Open, so the selection of the warden
    // checked below is the button's own doing.
    Testing::Player::Tap(Named("ClassButton"));
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::ClassLevelUpgrade);
    EXPECT_EQ(store->Get<Model::ClassUpgradesState>()->SelectedClass, Warden);
    ASSERT_TRUE(IsShown());
    EXPECT_TRUE(Testing::Player::FindText("Level"));
    // The warden is no multiclass, and the sample game makes none yet.
    EXPECT_FALSE(Part("View/Tabs/Row/Skills")->IsActiveSelf());

    Testing::Player::TapText("Rank");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::ClassRankUpgrade);
    EXPECT_TRUE(IsShown());
    Testing::Player::TapText("Level");
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::ClassLevelUpgrade);

    // Leads out of the hub and not back to the rank tab visited before: switching tabs leaves no
    // step to return through.
    hub->Back();
    StepSeconds(0.3);
    EXPECT_EQ(Screen(), ScreenType::None);
    EXPECT_FALSE(IsShown());
}

TEST_F(ClassHub, WithoutASelectedClassItGoesBackAtOnceToWhereItWasEntered) {
    // With no class here and none chosen in the class change either, the hub has nothing to return
    // to and ends on no screen.
    Open(ScreenType::ClassRankUpgrade, Core::ClassId());
    EXPECT_EQ(Screen(), ScreenType::None);

    // A class chosen in the class change state is what marks the hub as entered from there. The
    // class change screen itself was never opened in this test.
    store->Dispatch(Model::ClassChangeSelectedClassChangedEvent{.ClassId = Warden});
    Open(ScreenType::ClassRankUpgrade, Core::ClassId());
    EXPECT_EQ(Screen(), ScreenType::ClassChange);
}

TEST_F(ClassHub, PendingStatPointsAreOfferedForSavingBeforeLeavingTheLevelScreen) {
    Open(ScreenType::ClassLevelUpgrade);
    // The three points are merely pending in the store; nothing has been sent yet.
    PickStatPoints(3);
    StepSeconds(0.1);

    // The level tab asks nothing; the rank tab asks, and cancelling moves on and keeps the points.
    hub->OnLevelTabClick();
    EXPECT_FALSE(Question().IsActive);
    hub->OnRankTabClick();
    ASSERT_TRUE(Question().IsActive);
    // The switch waits for the answer, so the screen must not have changed while the question is
    // open.
    EXPECT_EQ(Screen(), ScreenType::ClassLevelUpgrade);
    Question().Parameters.OnCancelClick();
    StepSeconds(0.1);
    EXPECT_EQ(Screen(), ScreenType::ClassRankUpgrade);
    EXPECT_EQ(store->Get<Model::ClassStatUpgradeState>()->StatPointsSpend, 3);
    EXPECT_TRUE(applied->Events.empty());

    // Back asks too; saving sends the picked levels, clears them, tells so at the bottom and then leaves.
    hub->Back();
    StepSeconds(0.1);
    EXPECT_EQ(Screen(), ScreenType::ClassRankUpgrade);
    Question().Parameters.OnApplyClick();
    StepSeconds(0.1);
    ASSERT_EQ(applied->Events.size(), 1u);
    EXPECT_EQ(applied->Events[0].ClassId, Warden);
    // Find gives a pointer, null when the stat is missing, so it is asserted before it is read.
    const std::int16_t* strength = applied->Events[0].StatToAddedLevel.Find(Core::IdOf<Core::StatId>("strength"));
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(*strength, 3);
    const Model::ClassStatUpgradeState& pending = *store->Get<Model::ClassStatUpgradeState>();
    // The total and the levels by stat are separate fields and both have to be emptied, or the
    // saved points would still look pending.
    EXPECT_EQ(pending.StatPointsSpend, 0);
    EXPECT_EQ(pending.StatToLevel.Count(), 0);
    // The answer also finishes the Back that raised the question, so no second call is needed to
    // leave.
    EXPECT_EQ(Screen(), ScreenType::None);
    const auto& messages = store->Get<Model::PopupState>()->MessagesQueue;
    // Asserted first because back() on an empty queue is undefined.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().Message, "Stats saved");
    EXPECT_EQ(messages.back().Position, Model::MessagePopupPosition::Bot);
}

TEST_F(ClassHub, TheRankUpEffectPlaysOnlyForARiseOfTheClassItShowedLast) {
    const Handle<Animation::ParticleSystem> effect =
        Part("View/Title/RankUp")->GetComponent<Animation::ParticleSystem>();
    // On the first showing there is no earlier rank to compare with, so the effect must stay still
    // whatever the rank is.
    Open(ScreenType::ClassRankUpgrade);
    EXPECT_FALSE(effect->IsPlaying());
    // Away and back, with the rank risen meanwhile.
    Open(ScreenType::None);
    // Raised while the hub is away, so the hub cannot learn of it from the event while shown; it
    // has to remember the rank it showed last for this class.
    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = Warden, .LevelDelta = 1});
    Open(ScreenType::ClassRankUpgrade);
    // Open steps 0.3 seconds after the screen change, so the effect has to start with the screen
    // and still be running by then.
    EXPECT_TRUE(effect->IsPlaying());
}

} // namespace
} // namespace Orvane::Client::ClassHub
