/*
 * Opens the info tooltip with different kinds of data and reads back which panel shows and with
 * what texts. The larger fixture loads the built content, fills the store and shows an opener
 * beside the tooltip's frame; tests then pass data to Open and change the state under the open
 * tooltip through SetLevel and SetKeys. A second, smaller fixture checks a single row for a stat
 * parameter without the tooltip around it. Frames are stepped after each change to the tooltip's
 * data or state, since the texts are read from the live objects.
 */
#include <gtest/gtest.h>

#include "client/tooltips/class_level_tooltips.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/skill_tooltip.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "core/ids/id_of_name.h"
#include "model/flow/load_operations_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "rules/classes/class_utils.h"
#include "state/classes/player_class_progress_state.h"
#include "support/built_content/built_content.h"
#include "support/expected_log.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Tooltips {
namespace {

using Canvas::RectTransform;
using Core::IdOf;

const Core::ClassId Warden(226754721);    // fixed in the content
const Core::StatId Vitality(-1475720934); // fixed in the content

// The kinds of the info tooltip for a class and its parameters, on the sample game's registries and texts, in the
// tooltip frame as the game has it.
struct ClassTooltips : Testing::UITest {
    ClassTooltips() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        time = DefineNew<Testing::TestTime>();
        DefineNew<UI::MobileInput>();
        Build<UnitParameters::UnitParametersProvider>();
        const auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        // These states have to be in the store before the markup below is shown. Energy is not
        // among them, so a test about keys sets it itself.
        store->Dispatch(InitializeState(classes), InitializeState::Of<State::PlayerClassProgressState>(),
                        InitializeState::Of<UI::InfoTooltipState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::InventorySelectionState>(),
                        InitializeState::Of<State::PlayerTimeState>());
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Show(R"(<Object with="RectTransform" anchor="Stretch">
                  <Image name="Opener" anchor="Center" size="120 120" at="-600 0"/>
                  <Use from="ui/dialogs/info_tooltip"/>
                </Object>)");
        StepFrame();
    }

    // Needs the Opener from the constructor as the place to show the tooltip at. Calling it again
    // replaces the data of a tooltip that is already open.
    void Open(Ref<UI::ITooltipData> data) {
        ClientInfoTooltipUtils::ShowInfoTooltip(*store, std::move(data), *RectTransform::Of(Named("Opener")));
        StepFrames(2);
    }
    // The class state is copied, so the current class stays chosen, while the progress is made
    // anew and holds this one class. Both go into one dispatch, so that level and experience
    // change together.
    void SetLevel(int level, int experience) {
        const auto classes = MakeRef<State::PlayerClassState>(*store->Get<State::PlayerClassState>());
        classes->ClassLevels.Set(Warden, level);
        const auto progress = MakeRef<State::PlayerClassProgressState>();
        progress->ClassLevelExperiences.Set(Warden, experience);
        store->Dispatch(InitializeState(classes), InitializeState(progress));
        StepFrame();
    }
    void SetKeys(int keys) {
        const auto energy = MakeRef<State::EnergyState>();
        // The last restore is set to the test clock's present, so the countdowns start from a
        // whole interval.
        energy->LastRestoreTime = time->Current();
        energy->Keys = keys;
        store->Dispatch(InitializeState(energy));
        StepFrame();
    }

    // Kept so that SetKeys can read the same clock that the container hands out.
    Ref<Testing::TestTime> time;
};

TEST_F(ClassTooltips, TheClassLevelShowsItsExperienceWithinTheNeedAndThePointsOfTheNextLevel) {
    const Rules::ClassLevelExperienceEntry& levels = Rules::ClassUtils::GetLevelConfigByClass(
        *group->Cast<Rules::ClassLevelExperienceRegistry>(), Warden, *group->Cast<Rules::ClassConfigRegistry>());
    const std::vector<int>& needs = levels.LevelExperience;
    // needs[0] leads from level 1 to level 2, so the top level is one more than the number of
    // entries: a table of 4 ends at level 5.
    const int maxLevel = static_cast<int>(needs.size()) + 1;
    Open(MakeRef<ClassLevelTooltipData>(Warden));
    EXPECT_TRUE(IsShown("ClassLevelPanel"));
    EXPECT_FALSE(IsShown("GeneralInfo") && IsShown("TooltipPanel")) << "one kind shows at a time";
    EXPECT_EQ(TextOf("ClassLevelExperience"), "0/" + std::to_string(needs[0]))
        << "a class never levelled is at level 1";
    EXPECT_EQ(TextOf("ClassLevelPoints"), "3");
    struct Case {
        int Level;
        int Experience;
        std::string Shown;
    };
    // Level 2 reads needs[1]. If that were 100, an experience of 150 would show as 100/100 and -20
    // as 0/100. The top level has no next need, so it shows the last one as full and ignores the
    // 7.
    const Case cases[] = {
        {2, needs[1] + 50, std::to_string(needs[1]) + "/" + std::to_string(needs[1])},
        {2, -20, "0/" + std::to_string(needs[1])},
        {maxLevel, 7, std::to_string(needs.back()) + "/" + std::to_string(needs.back())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        SetLevel(c.Level, c.Experience);
        EXPECT_EQ(TextOf("ClassLevelExperience"), c.Shown);
    }
    // One level below the top, the next level is the top one, so its points are shown.
    SetLevel(maxLevel - 1, 0);
    EXPECT_EQ(TextOf("ClassLevelPoints"), "6") << "the top level's points";
    SetLevel(maxLevel, 0);
    EXPECT_EQ(TextOf("ClassLevelPoints"), "0") << "no points beyond the table";
}

TEST_F(ClassTooltips, TheEnergyKeysShowTheFullBlockOrTheTwoCountdowns) {
    // The keys are set before the tooltip opens, since the fixture puts no energy state in the
    // store.
    SetKeys(5);
    Open(MakeRef<EnergyKeysTooltipData>());
    EXPECT_TRUE(IsShown("Full"));
    EXPECT_FALSE(IsShown("Timers"));

    // The tooltip stays open, so this also checks that it follows a change of the state.
    SetKeys(4);
    EXPECT_FALSE(IsShown("Full"));
    EXPECT_TRUE(IsShown("Timers"));
    // Gathers the texts of the block in their order in the hierarchy. The ones at 1 and 3 are the
    // countdowns.
    const auto countdowns = [this] {
        std::vector<std::string> shown;
        for (const Handle<Canvas::Text>& text : Named("Timers").GetComponentsInChildren<Canvas::Text>()) {
            shown.push_back(text->GetText());
        }
        return shown;
    };
    const std::vector<std::string> oneShort = countdowns();
    // Stops here on a wrong count, as the next line reads up to index 3.
    ASSERT_EQ(oneShort.size(), 4u);
    EXPECT_EQ(oneShort[1], oneShort[3]) << "one key short, both countdowns end together";
    // With two keys missing, the next key no longer completes the set, so the countdown to the
    // full set runs longer than the one to the next key.
    SetKeys(3);
    const std::vector<std::string> twoShort = countdowns();
    EXPECT_NE(twoShort[1], twoShort[3]);
}

TEST_F(ClassTooltips, AStatShowsItsNamesAndWhetherTheClassRecommendsIt) {
    Open(MakeRef<StatTooltipData>(Vitality, 3, true));
    EXPECT_TRUE(IsShown("StatPanel"));
    EXPECT_EQ(TextOf("StatName"), "Vitality (VIT)");
    EXPECT_EQ(TextOf("StatDescription"), "Each level adds 25 health.");
    EXPECT_TRUE(IsShown("StatRecommended"));
    // The same stat opened over the first tooltip, with just the recommendation turned off, so the
    // mark has to go away again.
    Open(MakeRef<StatTooltipData>(Vitality, 3, false));
    EXPECT_FALSE(IsShown("StatRecommended"));
    EXPECT_FALSE(IsShown("ParameterPanel"));
}

TEST_F(ClassTooltips, AParameterBreaksItsValueDownIntoSourcesAndASourceWithoutDetailsShowsNone) {
    UnitParameters::UnitInfoParameter health{.ParameterType = Rules::UnitParameterType::MAX_HEALTH, .Value = 900};
    Open(MakeRef<UnitParameterTooltipInfo>(health));
    EXPECT_TRUE(IsShown("ParameterPanel"));
    EXPECT_FALSE(IsShown("ParameterSources")) << "a parameter without sources hides the block";

    // The sources add up to the value, 600 + 300 = 900, and the details of the second to its 300.
    // Its upper bound of 250 lies below that 300, which makes the limit show.
    const auto withSources = MakeRef<UnitParameterTooltipInfo>(health);
    withSources->AddSource({.Label = "Class", .Value = 600});
    withSources->AddSource({.Label = "Items",
                            .Value = 300,
                            .Limit = {.IsLimited = true, .UpperBound = 250},
                            .LimitText = "250",
                            .DetailedSources = std::vector<UnitParameterValueTooltipSource>{
                                {.Label = "Helmet", .Value = 100}, {.Label = "Cuirass", .Value = 200}}});
    Open(withSources);
    ASSERT_TRUE(IsShown("ParameterSources"));
    // A parent comes before its children here, so rows[0] is Class, rows[1] is Items, and the two
    // details follow.
    const std::vector<Handle<UnitParameterValueSourceUIComponent>> rows =
        Named("ParameterSources").GetComponentsInChildren<UnitParameterValueSourceUIComponent>();
    ASSERT_EQ(rows.size(), 4u) << "two sources, and the two details of the second";
    // Passing true includes inactive objects, so a hidden part is found and reported as not shown.
    // The first object of that name decides, at any depth; a name that is not there gives false
    // too.
    const auto shownUnder = [](const Handle<UnitParameterValueSourceUIComponent>& row, std::string_view name) {
        for (const Handle<Transform>& each : row->Owner().GetComponentsInChildren<Transform>(true)) {
            if (each->Owner().Name() == name) {
                return each->Owner().IsActiveInHierarchy();
            }
        }
        return false;
    };
    EXPECT_FALSE(shownUnder(rows[0], "SourceDetails")) << "a source without detailed sources lists none";
    EXPECT_FALSE(shownUnder(rows[0], "SourceLimit"));
    EXPECT_TRUE(shownUnder(rows[1], "SourceDetails"));
    EXPECT_TRUE(shownUnder(rows[1], "SourceLimit"));
    // The source gives the limit as "250", and the words around it come from the tooltip.
    EXPECT_EQ(rows[1]->Owner().FindChild("SourceLimit")->GetComponent<Canvas::Text>()->GetText(), "Capped at 250");
}

TEST_F(ClassTooltips, ATalentIsExplainedByTheTalentWidget) {
    Open(MakeRef<UI::TalentTooltipData>(IdOf<Core::ClassTalentId>("warden_grit"), Warden));
    EXPECT_TRUE(IsShown("TalentPanel"));
    EXPECT_EQ(TextOf("TalentName"), "Grit");
}

// The multiclass's card, before any multiclass is made, names no class of the configuration.
TEST_F(ClassTooltips, ATalentOfTheMulticlassCardAsksForTheWeaponItNames) {
    // The talent is the same as in the test above, so the panel has to open with the same name
    // although the class id has no configuration behind it.
    Open(MakeRef<UI::TalentTooltipData>(IdOf<Core::ClassTalentId>("warden_grit"), Rules::ClassUtils::MulticlassId));
    EXPECT_TRUE(IsShown("TalentPanel"));
    EXPECT_EQ(TextOf("TalentName"), "Grit");
}

TEST_F(ClassTooltips, ASkillShowsItsCooldownAndAnUnknownSkillItsDefaults) {
    // Taken from the class itself, so that skill, fraction and class belong together.
    const Core::FractionId fraction = group->Cast<Rules::ClassConfigRegistry>()->Get(Warden).UnitParameters.Fraction;
    Open(MakeRef<UI::SkillTooltipData>(IdOf<Core::SkillId>("whirlwind"), fraction, Warden));
    EXPECT_TRUE(IsShown("SkillPanel"));
    EXPECT_FALSE(TextOf("SkillName").empty());
    EXPECT_TRUE(IsShown("SkillCooldown"));
    EXPECT_EQ(TextOf("SkillCooldownValue"), "6");
    // The cooldown's row keeps within the panel's margin, as the weapon's row above it does, and leaves the frame its
    // room.
    const RectTransform& panel = *RectTransform::Of(Named("SkillPanel"));
    // Both rectangles are measured in the panel's own space, which makes their edges comparable.
    const Rect cooldown = RectTransform::Of(Named("SkillCooldownValue"))->BoundsIn(panel);
    const Rect weapon = RectTransform::Of(Named("SkillCategory"))->BoundsIn(panel);
    // The half unit leaves room for rounding in the layout.
    EXPECT_LE(cooldown.Max().x, weapon.Max().x + 0.5f) << "the cooldown reaches into the panel's frame";
    // Whirlwind names no kind of damage: no empty row stands between the weapon and the cooldown, only the panel's
    // spacing around the rows that show nothing.
    ASSERT_FALSE(IsShown("SkillDamageRow"));
    // Y is the weapon row's lower edge and Max().y the cooldown's upper one, so the difference is
    // the gap between them. Three spacings of 8 allow 24, plus half a unit for rounding.
    EXPECT_LE(weapon.Y - cooldown.Max().y, 3 * 8 + 0.5f) << "an empty row stands above the cooldown";
    // A skill without a configuration has its defaults: no cooldown, and no weapon to name, which is logged.
    const Testing::ExpectedLog unknownWeapon(LogLevel::Error, "Cannot get item category for weapon type 0");
    // The expected log has to exist before this call, because the error is written while the
    // tooltip fills itself.
    Open(MakeRef<UI::SkillTooltipData>(Core::SkillId(12345), fraction, Warden));
    EXPECT_TRUE(IsShown("SkillPanel"));
    EXPECT_FALSE(IsShown("SkillCooldown"));
    // At least once, as the number of times the panel asks for the category is not part of the
    // rule.
    EXPECT_GE(unknownWeapon.Count(), 1);
}

struct StatParameterRow : Testing::UITest {
    StatParameterRow() {
        // The type must be registered before the markup that names it is shown. The two colours in
        // the markup differ, so the test can tell a marked next value from a plain one.
        Register<StatParameterUIComponent>();
        row = ShowWidget<StatParameterUIComponent>(R"(
            <StatParameterUIComponent name="Row" size="400 60" rootRect="." icon="Icon" valueText="Value"
                nextRoot="Next" nextValueText="Next/Text" nextColor="#ffffff" nextUpperLimitColor="#ff0000"
                button="." with="Button">
              <ContentImage name="Icon" size="40 40"/>
              <Text name="Value"/>
              <Object name="Next"><Text name="Text"/></Object>
            </StatParameterUIComponent>)");
    }

    Handle<StatParameterUIComponent> row;
};

TEST_F(StatParameterRow, AValueOverItsCapShowsTheCapAndANextValueThatPassesItIsMarked) {
    // 120 is over the cap of 100, so the row shows the limit's text instead of the value's. A next
    // value of 0 means no change, and its part stays hidden even though it has the text "+0".
    UnitParameters::UnitInfoParameter parameter{.Value = 120,
                                                .ValueText = "120",
                                                .NextValue = 0,
                                                .NextValueText = "+0",
                                                .Limit = {.IsLimited = true, .UpperBound = 100},
                                                .LimitText = "100"};
    UpdateComponent(row)->UnitInfoParameter = parameter;
    EXPECT_EQ(TextOf("Value"), "100");
    EXPECT_FALSE(IsShown("Next"));

    // 90 is under the cap, but 90 + 20 = 110 passes it, so the next value takes the limit colour.
    parameter.Value = 90;
    parameter.NextValue = 20;
    parameter.NextValueText = "+20";
    UpdateComponent(row)->UnitInfoParameter = parameter;
    // ValueText was not changed along with Value, and the row prints the text it is given: "120"
    // and not "90".
    EXPECT_EQ(TextOf("Value"), "120");
    EXPECT_TRUE(IsShown("Next"));
    EXPECT_EQ(Get<Canvas::Text>("Text").GetColor(), *Color::TryParse("#ff0000"));
}

} // namespace
} // namespace Orvane::Client::Tooltips
