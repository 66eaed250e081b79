/*
 * Puts the class widgets on a canvas from markup, hands them their state and checks what they show
 * and how they answer taps. The fixture loads the sample game's registries and texts and makes the
 * warden the player's current class, at rank 3. A test looks up or shows a widget, passes a filled
 * state struct to UpdateComponent, steps at least one frame, and then reads texts, images and
 * active children or taps. The diagram test at the end needs no fixture, as it calls a static
 * function on plain values.
 */
#include <gtest/gtest.h>

#include "battle/core/interaction/interaction_utils.h"
#include "battle/render/hud/config/hud_visual_registries.h"
#include "client/class_progress/class_information.h"
#include "client/class_progress/class_parameters.h"
#include "client/class_progress/class_parameters_diagram.h"
#include "client/class_progress/class_rank_lock.h"
#include "core/ids/id_of_name.h"
#include "platform/render/screen.h"
#include "rules/stats/stat_registry.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/rank_preview.h"
#include "ui/progress/progress_bars.h"

namespace Orvane::Client::ClassProgress {
namespace {

using Core::IdOf;

// The quest restriction in the first test spells the same number as its JSON key, so the two must
// change together.
const Core::ClassId Warden(226754721); // fixed in the content

// The warden asks for the wardens' favour at level 5, of which the player has 3.
class WardenReputation final : public Model::IReputationRestrictionsProvider,
                               public Rules::IReputationRestrictionService {
    int GetProgress(Core::ReputationRestrictionId) const override { return 3; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return table; }
    // One object is both the provider and the service behind it, so it returns itself.
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    // Of the overloads this one alone gives a restriction, and for the warden alone. An empty
    // optional means that nothing is asked for.
    std::optional<Restriction> TryGetRestriction(Core::ClassId classId) const override {
        if (classId != Warden) {
            return {};
        }
        return Restriction{IdOf<Core::ReputationRestrictionId>("wardens_favour"), 5};
    }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 1; }

    // Stays empty. It is a member because the getter returns a reference, which a local map would
    // leave dangling.
    OrderedMap<Core::GlobalMapNodeId, Restriction> table;
};

// The class widgets on the sample game's own registries and texts.
struct ClassWidgets : Testing::UITest {
    ClassWidgets() {
        Render::Screen::SetSize(1920, 1080);
        // The content comes first, because the provider at the end is built from two of the
        // registries it defines.
        Testing::DefineBuiltContent(*group);
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        classes->ClassRanks.Add(Warden, 3);
        store->Dispatch(InitializeState(classes));
        store->Dispatch(InitializeState(MakeRef<State::PlayerClassStatsState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerInventoryState>()));
        // No quest is recorded as done, so the quest that the first test requires is still open
        // and gets its line.
        store->Dispatch(InitializeState(MakeRef<State::QuestsState>()));
        store->Dispatch(InitializeState(MakeRef<State::PlayerState>()));
        provider = MakeRef<UnitParameters::UnitParametersProvider>(*group->Cast<Rules::UnitParameterRegistry>(),
                                                                   *group->Cast<Rules::UnitParameterVisualRegistry>());
    }

    template <class T>
    Ref<T> Registry() const {
        return group->Cast<T>();
    }

    // Builds the whole state of the parameter list and returns it by value, so a test can swap one
    // field afterwards: one sets the click handler, another puts in an empty stat registry.
    // Designated initializers have to follow the order in which the struct declares its fields.
    ClassParametersContainerCurrentState Parameters(Core::ClassId classId) const {
        return {.ClassId = classId,
                .PlayerClassState = store->GetSnapshot<State::PlayerClassState>(),
                .PlayerClassStatsState = store->GetSnapshot<State::PlayerClassStatsState>(),
                .PlayerInventoryState = store->GetSnapshot<State::PlayerInventoryState>(),
                .LocalizationProvider = Registry<Configuration::ILocalizationProvider>(),
                .BattleConfigRegistry = Registry<Rules::BattleConfigRegistry>(),
                .ClassConfigRegistry = Registry<Rules::ClassConfigRegistry>(),
                .ClassTalentConfigRegistry = Registry<Rules::ClassTalentConfigRegistry>(),
                .WeaponRegistry = Registry<Rules::WeaponRegistry>(),
                .ItemRegistry = Registry<Configuration::ItemRegistry>(),
                .ItemModifierElementalRegistry = Registry<Rules::ItemModifierElementalRegistry>(),
                .UnitParametersProvider = provider,
                .StatRegistry = Registry<Rules::StatRegistry>(),
                .UnitParameterRegistry = Registry<Rules::UnitParameterRegistry>()};
    }

    Ref<UnitParameters::UnitParametersProvider> provider;
};

// The tests find the widgets by the names given here, so a renamed element breaks its lookup. The
// classIcon path includes the lock's own name; where the lock is shown alone, the path is just
// "Emblem".
constexpr std::string_view Panel = R"(
    <VerticalGroup name="Panel" style="panel" size="720 840" padding="40 32" spacing="16" stretch="false">
      <Use from="ui/class_progress/class_title" name="Title"/>
      <Use from="ui/class_progress/class_parameters" name="Parameters"/>
      <Use from="ui/class_progress/class_unlock_restrictions" name="Restrictions"/>
      <HorizontalGroup name="Row" size="640 104" spacing="24" stretch="false">
        <Use from="ui/class_progress/fraction_icon" name="Fraction"/>
        <ClassRankLockUIComponent name="Lock" size="96 96" classIcon="Lock/Emblem">
          <Use from="ui/class_progress/unit_class" name="Emblem" anchor="Stretch" size="0 0"/>
        </ClassRankLockUIComponent>
        <Use from="ui/class_progress/select_class_button" name="Select"/>
      </HorizontalGroup>
    </VerticalGroup>)";

TEST_F(ClassWidgets, TheWardenIsPresentedWithItsRoleItsParametersAndWhatItAsksFor) {
    Show(Panel);
    UpdateComponent(Get<UnitClassTitleUIComponent>("Title"),
                    {.ClassId = Warden,
                     .ClassLevel = 7,
                     .ClassRank = 3,
                     .LocalizationProvider = Registry<Configuration::ILocalizationProvider>(),
                     .ClassConfigRegistry = Registry<Rules::ClassConfigRegistry>(),
                     .ClassVisualRegistry = Registry<Battle::ClassVisualRegistry>(),
                     .RoleVisualRegistry = Registry<Battle::RoleVisualRegistry>(),
                     .LeaderboardVisualRegistry = Registry<Battle::LeaderboardVisualRegistry>(),
                     .RankVisualRegistry = Registry<Rules::RankVisualRegistry>()});
    // Declared outside the block below because the click handler keeps a reference to it and runs
    // when the row is tapped, near the end of the test.
    std::vector<std::string> tapped;
    {
        ClassParametersContainerCurrentState parameters = Parameters(Warden);
        parameters.OnParameterClick = [&](const UnitParameters::UnitInfoParameter& parameter, Canvas::RectTransform&) {
            tapped.push_back(parameter.Label);
        };
        UpdateComponent(Get<ClassParametersContainerUIComponent>("Parameters"), parameters);
    }
    // Made for this test instead of taken from the content, so the warden asks for exactly one
    // quest. The quest's name is the key that joins the requirement to its display text in the
    // second registry, and the sample texts turn that text id into the line expected below.
    const auto quests = Testing::MakeRegistry<Rules::ClassQuestsRestrictionRegistry>(
        R"({"226754721": {"RequiredQuests": ["slay_the_golem"]}})");
    const auto questVisuals = Testing::MakeRegistry<Rules::QuestVisualRegistry>(
        R"({"slay_the_golem": {"DisplayTextId": "quest.slay_the_golem"}})");
    UpdateComponent(Get<ClassUnlockRestrictionsContainerUIComponent>("Restrictions"),
                    {.ClassId = Warden,
                     .QuestsState = store->GetSnapshot<State::QuestsState>(),
                     .ReputationRestrictionsProvider = MakeRef<WardenReputation>(),
                     .LocalizationProvider = Registry<Configuration::ILocalizationProvider>(),
                     .ClassQuestsRestrictionRegistry = quests,
                     .QuestRegistry = Registry<Rules::QuestRegistry>(),
                     .QuestVisualRegistry = questVisuals,
                     .RestrictionVisualRegistry = Registry<Battle::ReputationRestrictionVisualRegistry>(),
                     .PlayerState = store->GetSnapshot<State::PlayerState>()});
    const Rules::ClassEntry& warden = Registry<Rules::ClassConfigRegistry>()->Get(Warden);
    // The visual entry goes in as a plain pointer, so the registry that owns it has to outlive the
    // widget's use of it.
    UpdateComponent(
        Get<FractionIconUIComponent>("Fraction"),
        {.FractionVisualEntry = &Registry<Battle::FractionVisualRegistry>()->Get(warden.UnitParameters.Fraction)});
    // The required rank 5 lies above the rank 3 that the player's warden has.
    UpdateComponent(Get<ClassRankLockUIComponent>("Lock"),
                    {.ClassId = Warden,
                     .RequiredClassRank = 5,
                     .ClassVisualRegistry = Registry<Battle::ClassVisualRegistry>(),
                     .LeaderboardVisualRegistry = Registry<Battle::LeaderboardVisualRegistry>(),
                     .RankVisualRegistry = Registry<Rules::RankVisualRegistry>()});
    int selects = 0;
    // The class is opened, not marked as current, and no change is under way: this is the state in
    // which a tap has to count.
    UpdateComponent(Get<SelectClassButtonUIComponent>("Select"),
                    {.IsClassOpened = true, .OnClassChangeClick = [&] { ++selects; }});
    // By now all widgets have their state, so the picture and the checks after it see the same
    // result. The picture is taken before the taps, which could change it.
    StepFrames(2);
    Testing::Picture::Take("class_widgets");

    const auto& title = Get<UnitClassTitleUIComponent>("Title").Owner();
    EXPECT_EQ(title.FindChild("Names/Name")->GetComponent<Canvas::Text>()->GetText(), "Warden");
    EXPECT_EQ(title.FindChild("Names/Role")->GetComponent<Canvas::Text>()->GetText(), "Defender");
    // Health and move speed differ from the baseline for a warden; what equals it is left out.
    const auto& list = Get<ClassParametersContainerUIComponent>("Parameters").Owner();
    // Counts active children, since the list may hold inactive ones as well. The lower bound
    // leaves room for content in which more parameters differ from the baseline.
    int shown = 0;
    for (const Ref<SceneObject>& child : list.Children()) {
        shown += child->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_GE(shown, 2);
    // Fixes the order as well: health has to be the first row, and the tap further down goes to
    // that same row.
    EXPECT_EQ(list.Children()[0]->FindChild("Name")->GetComponent<Canvas::Text>()->GetText(), "Health");
    const auto& restrictions = Get<ClassUnlockRestrictionsContainerUIComponent>("Restrictions").Owner();
    // Stops the test on a wrong count, because both rows are indexed next. The reputation line is
    // expected first and the quest line second.
    ASSERT_EQ(restrictions.ChildCount(), 2);
    EXPECT_EQ(restrictions.Children()[1]->FindChild("Text")->GetComponent<Canvas::Text>()->GetText(),
              "Slay the crypt golem");
    // Searches for the required level 5 anywhere in the text, so the wording around it may change.
    EXPECT_NE(restrictions.Children()[0]->FindChild("Text")->GetComponent<Canvas::Text>()->GetText().find("5"),
              std::string::npos);
    // Progress over the required level: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(restrictions.Children()[0]->FindChild("Bar/Fill")->GetComponent<Canvas::Image>()->FillAmount(),
                    0.6f);
    Testing::Player::Tap(*list.Children()[0]);
    EXPECT_EQ(tapped.size(), 1u);
    Testing::Player::Tap(Get<SelectClassButtonUIComponent>("Select"));
    EXPECT_EQ(selects, 1);
}

// The handler is passed in both states below, so a count of 0 shows that the button held the tap
// back, not that there was nothing to call.
TEST_F(ClassWidgets, TheSelectButtonOfTheCurrentClassOrDuringTheChangeDoesNothing) {
    const auto button =
        ShowWidget<SelectClassButtonUIComponent>(R"(<Use from="ui/class_progress/select_class_button"/>)");
    int selects = 0;
    // The class is opened, which leaves being the current one as the reason for the tap to be
    // ignored.
    UpdateComponent(button,
                    {.IsCurrentSelectedClass = true, .IsClassOpened = true, .OnClassChangeClick = [&] { ++selects; }});
    StepFrame();
    Testing::Player::Tap(*button);
    EXPECT_EQ(selects, 0);

    // This time the class is not marked as current. What holds the tap back is the running class
    // change, so the interaction carries the id of that change, and both the timer and the block
    // have to be visible.
    UpdateComponent(button, {.IsInteraction = true,
                             .IsClassOpened = true,
                             .IsClassChangeBlocked = true,
                             .InteractionId = Battle::InteractionUtils::ChangeClassId,
                             .OnClassChangeClick = [&] { ++selects; }});
    StepFrame();
    EXPECT_TRUE(IsShown("Timer"));
    EXPECT_TRUE(IsShown("Block"));
    Testing::Player::Tap(*button);
    EXPECT_EQ(selects, 0);
}

TEST_F(ClassWidgets, AClassAtTheBaselineListsNothing) {
    const auto battle = Registry<Rules::BattleConfigRegistry>();
    const auto classes = Registry<Rules::ClassConfigRegistry>();
    // A class that is the baseline itself, without stats that take a step.
    Rules::ClassEntry plain;
    // Equal to the baseline in its battle parameters, so there is no difference left to list.
    plain.BattleParameters = battle->GetSingleton().BaselineBattleParameters;
    const Core::ClassId plainId(77);
    // Goes into the registry that Parameters hands to the widget, so it has to be added before the
    // update. The id must not be one that the content already uses.
    classes->Add(plainId, plain);
    const auto list =
        ShowWidget<ClassParametersContainerUIComponent>(R"(<Use from="ui/class_progress/class_parameters"/>)");
    ClassParametersContainerCurrentState state = Parameters(plainId);
    // An empty registry takes the stats away as a source of rows, so the battle parameters alone
    // decide the outcome.
    state.StatRegistry = MakeRef<Rules::StatRegistry>();
    UpdateComponent(list, state);
    StepFrame();
    // Looks at active rows again: the list may own children and still show nothing.
    int shown = 0;
    for (const Ref<SceneObject>& child : list->Owner().Children()) {
        shown += child->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0);
}

} // namespace
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::ClassProgress {
namespace {

TEST_F(ClassWidgets, ARankLockShowsTheRankItNeedsAndClassZeroLeavesItAsItWas) {
    const auto lock = ShowWidget<ClassRankLockUIComponent>(R"(
        <ClassRankLockUIComponent size="96 96" classIcon="Emblem">
          <Use from="ui/class_progress/unit_class" name="Emblem" anchor="Stretch" size="0 0"/>
        </ClassRankLockUIComponent>)");
    // Kept as a named value because the second half of the test copies it and changes two fields.
    const ClassRankLockCurrentState state{.ClassId = Warden,
                                          .RequiredClassRank = 3,
                                          .ClassVisualRegistry = Registry<Battle::ClassVisualRegistry>(),
                                          .LeaderboardVisualRegistry = Registry<Battle::LeaderboardVisualRegistry>(),
                                          .RankVisualRegistry = Registry<Rules::RankVisualRegistry>()};
    UpdateComponent(lock, state);
    StepFrame();
    const auto& stars = Get<UI::RankPreviewContainerUIComponent>("Rank").Owner();
    // Counts the stars that are active when it is called. The expected number comes from the rank
    // helper and the content, not from the rank itself: a rank of 3 need not mean three stars, and
    // a change of the rank visuals does not break the test.
    const auto shownStars = [&] {
        int count = 0;
        for (const Ref<SceneObject>& star : stars.Children()) {
            count += star->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    // The player's warden is at rank 3 too, but the badge follows only what it is given.
    EXPECT_EQ(shownStars(), UI::RankUtils::GetRankPreview(Registry<Rules::RankVisualRegistry>()->GetSingleton(), 3,
                                                          UI::RankPreviewType::Class)
                                .Count);
    EXPECT_EQ(Get<UI::ContentImage>("Icon").Reference(),
              Registry<Battle::ClassVisualRegistry>()->Get(Warden).IconReference);

    // The registries stay filled in the copy, so the icon is not kept for want of a place to look
    // it up; the default class id is what has to leave it alone.
    ClassRankLockCurrentState none = state;
    none.ClassId = Core::ClassId();
    none.RequiredClassRank = 5;
    // Goes to the same lock, which already shows the warden. A fresh lock would have no earlier
    // icon to keep.
    UpdateComponent(lock, none);
    StepFrame();
    EXPECT_EQ(Get<UI::ContentImage>("Icon").Reference(),
              Registry<Battle::ClassVisualRegistry>()->Get(Warden).IconReference);
}

} // namespace
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::ClassProgress {
namespace {

// The diagram's corners go damage, mobility, support, survival and close on damage; control is not drawn.
TEST(ClassParametersDiagram, PutsEachPresentationValueAtItsShareOfTheRadius) {
    // A share is the value divided by 10: damage 10 gives 1, mobility 2 gives 0.2, support 5 gives
    // 0.5 and survival 0 gives 0. The fields are written in the order of the struct, which is not
    // the order of the corners. The fifth distance repeats the first.
    Battle::ClassPresentationParameters parameters{.Damage = 10, .Support = 5, .SurvivalRate = 0, .Mobility = 2};
    // Vectors of float compare exactly here, without the tolerance of EXPECT_FLOAT_EQ, so a
    // changed formula may fail on rounding alone.
    EXPECT_EQ(ClassParametersDiagramUIComponent::CornerDistances(parameters),
              (std::vector<float>{1.0f, 0.2f, 0.5f, 0.0f, 1.0f}));
    // Set well above 0, so that a corner drawn for it would change the list; the expected
    // distances stay the same as before.
    parameters.Control = 9;
    EXPECT_EQ(ClassParametersDiagramUIComponent::CornerDistances(parameters),
              (std::vector<float>{1.0f, 0.2f, 0.5f, 0.0f, 1.0f}));
}

} // namespace
} // namespace Orvane::Client::ClassProgress
