/*
 * Checks active notifiers from the stored state up to the dot on the screen. Added and removed
 * events change the sections and ids in ActiveNotifiersState, ActiveNotifiersProvider answers
 * whether a section is lit by itself or by a descendant, and SectionNotifiersController puts a
 * section out once its configured screen is looked at. The last test draws the dot from the built
 * assets over the same state.
 */
#include "client/notifiers/module.h"
#include "client/notifiers/notifiers.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Notifiers {
namespace {

using Core::NotifierSectionId;
using State::NotifierAddedEvent;
using State::NotifierRemovedEvent;

constexpr NotifierSectionId A{1}, B{2}, C{3}, Unknown{99};

struct ActiveNotifiers : Testing::UITest {
    ActiveNotifiers() {
        TypeRegistry::AddModule("orvane.client.notifiers", &RegisterNotifierTypes);
        store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::NotificationState>());
    }

    // The registry with the parents goes into the group before the provider is added, so that the
    // provider finds it there.
    Handle<ActiveNotifiersProvider> Provider(std::string_view sections) {
        group->Define(Testing::MakeRegistry<Rules::NotifierSectionsRegistry>(sections));
        return Add<ActiveNotifiersProvider>();
    }
    const State::ActiveNotifiersState& Stored() { return *store->Get<State::ActiveNotifiersState>(); }
};

TEST_F(ActiveNotifiers, AttributesComeAndGoWithTheirSection) {
    // Id 2 is still there after 1 is removed, so the section stays lit.
    store->Dispatch(NotifierAddedEvent::Of(A, std::vector<std::int64_t>{1, 2}), NotifierRemovedEvent::Of(A, 1));
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), A, 2));
    EXPECT_FALSE(NotifiersUtil::HasNotifier(Stored(), A, 1));
    // Adding the section without ids does not make it outlive them: once 2, the last id, is
    // removed, the section goes out.
    store->Dispatch(NotifierAddedEvent::Of(A), NotifierRemovedEvent::Of(A, 2));
    EXPECT_FALSE(NotifiersUtil::HasNotifier(Stored(), A));

    // Section C is not lit, and removing it leaves the others alone.
    store->Dispatch(NotifierAddedEvent::Of(B, 5), NotifierAddedEvent::Of(B), NotifierRemovedEvent::Of(C));
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), B, 5)) << "an add without attributes keeps those there";
    NotifiersUtil::RemoveNotifier(*store, Stored(), B);
    EXPECT_EQ(Stored().Notifiers.Count(), 0);
}

TEST_F(ActiveNotifiers, ASectionLightsItsAncestorsAndAnUnknownOneOnlyItself) {
    // Stands before the provider is made so that it can catch the warning. Sections 2 and 3 name
    // each other as parents, and the provider must still answer.
    const Testing::ExpectedLog cycle(LogLevel::Warning, "has cycled inheritance");
    const auto provider = Provider(R"({"3": {"Parents": [2]}, "2": {"Parents": [1, 3]}, "1": {"Parents": [0]}})");
    store->Dispatch(NotifierAddedEvent::Of(C, std::vector<std::int64_t>{7, 8}), NotifierAddedEvent::Of(Unknown, 4));
    for (const NotifierSectionId section : {A, B, C}) {
        EXPECT_TRUE(provider->IsNotifierActive(section, 7)) << section.Value;
        EXPECT_TRUE(provider->IsNotifierActive(section, std::vector<std::int64_t>{7, 8})) << section.Value;
    }
    EXPECT_TRUE(provider->IsNotifierActive(Unknown, 4));
    EXPECT_FALSE(provider->IsNotifierActive(A, 4));
    // An empty list asks for no id, so it is enough that B is lit, here through its child C.
    EXPECT_TRUE(provider->IsNotifierActive(B, std::vector<std::int64_t>{}));
    // One match is enough: 8 is lit and 1 is not. In the next line neither 1 nor 2 is lit.
    EXPECT_TRUE(provider->IsAnyNotifierActive(A, {1, 8}));
    EXPECT_FALSE(provider->IsAnyNotifierActive(A, {1, 2}));
    // Only C was ever lit directly, so A goes dark with it.
    store->Dispatch(NotifierRemovedEvent::Of(C));
    EXPECT_FALSE(provider->IsNotifierActive(A));
}

TEST_F(ActiveNotifiers, LookingAtTheConfiguredScreenAndWindowTurnsTheDotOff) {
    group->Define(Testing::MakeRegistry<Rules::RemoveNotifierOnScreenStateRegistry>(
        R"({"1": {"Screen": "Diary", "Notification": "None"}})"));
    Add<SectionNotifiersController>();
    // The rule for section 1 asks for the diary with no notification open. The side menu breaks
    // the second half, so the dot waits until the menu closes. Section 2 has no rule and stays.
    store->Dispatch(NotifierAddedEvent::Of(A), NotifierAddedEvent::Of(B),
                    Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::SideMenu},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Diary});
    StepFrame();
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), A)) << "a window is open over the diary";
    store->Dispatch(Model::ActiveNotificationChangedEvent{});
    StepFrame();
    EXPECT_FALSE(NotifiersUtil::HasNotifier(Stored(), A));
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), B));
}

} // namespace
} // namespace Orvane::Client::Notifiers

#include "support/built_assets/built_assets.h"

namespace Orvane::Client::Notifiers {
namespace {

TEST_F(ActiveNotifiers, ASectionDotLightsWithItsSection) {
    // The markup below draws from built assets, so they are mounted before it is shown.
    Testing::MountBuiltAssets();
    Provider(R"({"2": {"Parents": [1]}})");
    Show(R"(<Use from="ui/notifiers/section_dot" section="1"/>)");
    Show(R"(<Use from="ui/notifiers/dot"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("Dot"));
    // Section 2 is lit, not the dot's own section 1, so the dot shows that the light reaches the
    // parent.
    store->Dispatch(NotifierAddedEvent::Of(B));
    StepFrame();
    EXPECT_TRUE(IsShown("Dot"));
}

} // namespace
} // namespace Orvane::Client::Notifiers
