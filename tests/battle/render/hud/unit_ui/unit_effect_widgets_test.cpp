/*
 * Checks how a unit's active effects are gathered, ordered and shown, and how a locked PvP switch
 * explains itself. Raw effect elements go through UnitEffectsState::Update, which merges them by
 * id; EffectUIUtils::ConvertEffects then joins the result with the visual registry, and the row
 * component draws it. The description tests take another path, from an effect chain through the
 * effect values to localized text. Widget tests build their markup first, then update the
 * component, and step at least one frame before they read the scene.
 */
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/render/hud/effects/effect_ui_utils.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Battle {
namespace {

// Start and end are battle times in the same unit; the tests pass small whole numbers so that
// merged values are easy to follow.
EffectBufferElement Effect(int id, double start, double end) {
    return {.EffectId = Core::EffectId(id), .StartEffect = start, .EndEffect = end};
}

TEST(UnitEffectsStateTest, MergesRepeatsAndStopsWhenFull) {
    UnitEffectsState state;
    // The three starts 1, 3, 2 and ends 5, 4, 9 merge into one element with a stack of 3, a start
    // of 3 and an end of 9. The start of 2 arrives last and does not replace 3, so the start moves
    // only forward.
    EXPECT_FALSE(state.Update(Effect(4, 1, 5)));
    EXPECT_FALSE(state.Update(Effect(4, 3, 4)));
    EXPECT_FALSE(state.Update(Effect(4, 2, 9)));
    ASSERT_EQ(state.Count, 1);
    EXPECT_EQ(ElementAt(state, 0), (UnitEffectsState::Element{Core::EffectId(4), 3, 3, 9}));

    // Ids 10 to 14 take five more slots beside id 4, which makes six; the seventh, id 15, takes
    // the last one. Update returns true on that call, and false again for the later repeat,
    // although the state is still full.
    for (int id = 10; id < 15; ++id) {
        EXPECT_FALSE(state.Update(Effect(id, 0, 1)));
    }
    EXPECT_TRUE(state.Update(Effect(15, 0, 1)));
    EXPECT_EQ(state.Count, UnitEffectsState::MaxEffects);
    // A repeat still stacks; an eighth effect has no slot.
    EXPECT_FALSE(state.Update(Effect(15, 0, 2)));
    // With seven slots the valid indices run from 0 to 6, so both a new id and a read at index 7
    // throw instead of being dropped or clamped.
    EXPECT_THROW(state.Update(Effect(16, 0, 1)), ArgumentOutOfRangeException);
    EXPECT_THROW(ElementAt(state, 7), ArgumentOutOfRangeException);

    // Slots past the count take part in the comparison.
    UnitEffectsState shorter = state;
    // Setting the count to zero leaves the seven old elements in their slots, so the state differs
    // from a new one. Code that wants an empty state has to assign a fresh UnitEffectsState.
    shorter.Count = 0;
    UnitEffectsState empty;
    EXPECT_NE(shorter, empty);
}

// Gives each test the mounted assets, the registered HUD types and a visual registry with three
// effects. Effect 9, used below, has no entry here.
struct UnitEffectWidgets : Testing::UITest {
    UnitEffectWidgets() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        // The sorting orders 5, 1 and 3 differ from the order of the ids, so a result sorted by id
        // would fail the tests. Effect 2 is shown on the UI but hidden as a parameter, and effect
        // 3 has neither a colour nor descriptions.
        Testing::AddEntries(*visuals, R"({
            "1": {"Icon": "icons/effects/burning", "Color": "#e05a2a", "SortingOrder": 5, "ShowOnUI": true,
                  "EffectDescriptions": [{"LabelId": 101, "ValueMaskId": 102}]},
            "2": {"Icon": "icons/effects/slowed", "Color": "#4a8ae0", "SortingOrder": 1, "ShowOnUI": true,
                  "HideAsParameter": true, "EffectDescriptions": [{"LabelId": 103, "ValueMaskId": 104}]},
            "3": {"Icon": "icons/effects/stunned", "SortingOrder": 3, "ShowOnUI": true}})");
    }

    // The member initializer runs before the constructor body, which fills the registry. It is a
    // Ref because the row component is handed the same registry.
    Ref<EffectVisualConfigRegistry> visuals = MakeRef<EffectVisualConfigRegistry>();
};

TEST_F(UnitEffectWidgets, ConvertKeepsTheShownEffectsInTheirOrder) {
    UnitEffectsState state;
    state.Update(Effect(1, 0, 4));
    state.Update(Effect(9, 0, 4)); // no visual entry
    state.Update(Effect(2, 1, 3));
    state.Update(Effect(1, 2, 6));
    // The list starts with one stale element, so the size of 2 also shows that the conversion
    // replaces what the caller passes in rather than appending to it.
    std::vector<EffectInfo> shown{EffectInfo{}};
    EffectUIUtils::ConvertEffects(state, *visuals, shown);
    ASSERT_EQ(shown.size(), 2u);
    // Effect 2 comes first because its sorting order 1 is below 5, although effect 1 was added
    // earlier. The two updates of effect 1 give a stack of 2 and a cooldown from 2 to 6.
    EXPECT_EQ(shown[0], (EffectInfo{Core::EffectId(2), 1, 1, CooldownState(1, 3)}));
    EXPECT_EQ(shown[1], (EffectInfo{Core::EffectId(1), 2, 5, CooldownState(2, 6)}));

    // An empty state must clear the list too, or effects that have ended would stay on screen.
    EffectUIUtils::ConvertEffects(UnitEffectsState{}, *visuals, shown);
    EXPECT_TRUE(shown.empty());
}

TEST_F(UnitEffectWidgets, ARowShowsEachEffectWithItsStack) {
    const Handle<UnitEffectContainerUIComponent> row = ShowWidget<UnitEffectContainerUIComponent>(R"(
        <UnitEffectContainerUIComponent template="Effect" with="HorizontalGroup" size="300 60">
          <UnitEffectUIComponent name="Effect" effectIcon="Icon" effectBG="." stackRoot="Stack" stackText="Stack"
              with="Image" size="60 60">
            <ContentImage name="Icon"/>
            <Text name="Stack"/>
          </UnitEffectUIComponent>
        </UnitEffectContainerUIComponent>)");
    UnitEffectsState state;
    state.Update(Effect(1, 0, 4));
    state.Update(Effect(1, 0, 4));
    state.Update(Effect(1, 0, 4));
    state.Update(Effect(3, 0, 4));
    // Effect 1 arrives three times and effect 3 once, so the row has two effects to show and not
    // four.
    UI::UpdateComponent(row, {.Effects = state, .EffectVisualConfigRegistry = visuals});
    StepFrames(1);

    std::vector<AssetReference> icons;
    std::vector<std::string> stacks;
    for (const Ref<SceneObject>& object : row->Owner().Children()) {
        // Inactive children are passed over, so the lists hold just what is visible in the row, in
        // child order.
        if (!object->IsActiveInHierarchy()) {
            continue;
        }
        icons.push_back(object->FindChild("Icon")->GetComponent<UI::ContentImage>()->Reference());
        const Handle<SceneObject> stack = object->FindChild("Stack");
        stacks.push_back(stack->IsActiveInHierarchy() ? stack->GetComponent<Canvas::Text>()->GetText() : "");
    }
    // Effect 3 with sorting order 3 stands before effect 1 with 5. A single effect hides its
    // stack, and the three repeats show as 3.
    EXPECT_EQ(icons, (std::vector<AssetReference>{"icons/effects/stunned", "icons/effects/burning"}));
    EXPECT_EQ(stacks, (std::vector<std::string>{"", "3"}));
}

TEST_F(UnitEffectWidgets, DescriptionsFillInTheEffectsNumbers) {
    Rules::EffectChainRegistry chains;
    // Effect 2 is nested in the OnTick of effect 1, and effect 1 returns in OnComplete, so this
    // one chain covers both nesting and a repeat.
    Testing::AddEntries(chains, R"({"7": {
        "OnCreate": {"Effects": [{"Effect": {"EffectId": 1}, "OnTick": [{"EffectId": 2}]}]},
        "OnComplete": {"Effects": [{"Effect": {"EffectId": 1}}]}}})");
    Rules::EffectConfigRegistry effects;
    Testing::AddEntries(effects, R"({"1": {"Value": 12.5, "TickCount": 2}, "2": {"Value": 2, "TickCount": 5}})");
    const Configuration::LocalizationProvider texts(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(101), "Burns"},
                                                   {Core::UILocalizationId(102), "{0} a tick"},
                                                   {Core::UILocalizationId(103), "Slows"},
                                                   {Core::UILocalizationId(104), "{7} in all"}});

    // A nested effect follows its parent directly, and a repeat is kept, which gives 1, 2, 1. An
    // unknown chain id gives an empty list and does not throw.
    EXPECT_EQ(EffectUIUtils::CollectEffects(chains, Core::EffectChainId(7)),
              (std::vector{Core::EffectId(1), Core::EffectId(2), Core::EffectId(1)}));
    EXPECT_TRUE(EffectUIUtils::CollectEffects(chains, Core::EffectChainId(8)).empty());

    const std::vector<LocalizedParameter> lines =
        EffectUIUtils::GetLocalizedDescriptions(*visuals, chains, effects, Core::EffectChainId(7), texts);
    // Placeholder 0 takes the effect's value, 12.5 for effect 1. Placeholder 7 takes the total
    // over all ticks, for effect 2 a value of 2 times 5 ticks, which is 10.
    EXPECT_EQ(lines, (std::vector<LocalizedParameter>{
                         {"Burns", "12.5 a tick"}, {"Slows", "10 in all"}, {"Burns", "12.5 a tick"}}));

    // The effect hidden as a parameter has no row.
    const std::vector<ItemInfoAttribute> rows =
        EffectUIUtils::GetEffectsInfoAttributes(*visuals, chains, effects, Core::EffectChainId(7), texts);
    // Of the collected 1, 2, 1 the middle one drops out, and both occurrences of effect 1 keep a
    // row of their own. A row adds a colon to the label and carries the bare number beside the
    // formatted text.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Label, "Burns:");
    EXPECT_EQ(rows[0].Text, "12.5 a tick");
    EXPECT_FLOAT_EQ(rows[0].Value, 12.5f);
    EXPECT_EQ(rows[0].Icon, AssetReference("icons/effects/burning"));

    // An effect without a visual entry fails the descriptions but not the rows.
    Testing::AddEntries(chains,
                        R"({"8": {"OnCreate": {"Effects": [{"Effect": {"EffectId": 2}}, {"Effect": {"EffectId": 1}}]},
        "OnTick": {"Effects": [{"Effect": {"EffectId": 3}}]}}})");
    Testing::AddEntries(effects, R"({"3": {}})");
    // Chain 8 holds the effects 2, 1 and 3. Effect 2 is hidden as a parameter and effect 3 has a
    // visual entry without descriptions, so effect 1 gives the single row.
    EXPECT_EQ(EffectUIUtils::GetEffectsInfoAttributes(*visuals, chains, effects, Core::EffectChainId(8), texts).size(),
              1u);
}

TEST_F(UnitEffectWidgets, ALockedPvPSwitchSaysWhenItOpensAndShowsWhy) {
    const Ref<Configuration::LocalizationProvider> texts = DefineNew<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(31), "Opens at level {0}"}});
    const Ref<FractionVisualRegistry> fractions = MakeRef<FractionVisualRegistry>();
    Testing::AddEntries(*fractions, R"({"2": {"ReputationIconReference": "icons/glyphs/star"}})");
    const Handle<UnitPvPModeUIComponent> toggle = ShowWidget<UnitPvPModeUIComponent>(R"(
        <UnitPvPModeUIComponent activeIndicator="On" lockRoot="Lock" pvpButton="." pvpLockMessage="31"
            messageText="Popup/Message" fractionIcon="Popup/Fraction" messagePopupUIComponent="Popup"
            with="Button Image" size="80 80">
          <Object name="On"/>
          <Object name="Lock"/>
          <PVPMessagePopupUIComponent name="Popup" viewToggler="Popup" rootGroup="Popup"
              with="VisualObjectToggler CanvasGroup" showDuration="1">
            <Text name="Message"/>
            <ContentImage name="Fraction"/>
          </PVPMessagePopupUIComponent>
        </UnitPvPModeUIComponent>)");
    int clicks = 0;
    // The unlock level 12 fills the placeholder of text 31, and fraction 2 selects the icon from
    // the registry. Both are in place before the popup is first shown.
    UI::UpdateComponent(toggle, {.IsLocked = true,
                                 .UnlockLevel = 12,
                                 .UnlockFractionId = Core::FractionId(2),
                                 .OnClick = [&clicks] { ++clicks; },
                                 .LocalizationProvider = texts,
                                 .FractionVisualRegistry = fractions});
    StepFrames(1);
    EXPECT_FALSE(IsShown("On"));
    EXPECT_TRUE(IsShown("Lock"));
    EXPECT_FALSE(IsShown("Popup"));
    EXPECT_EQ(TextOf("Message"), "Opens at level 12");
    EXPECT_EQ(Get<UI::ContentImage>("Fraction").Reference(), AssetReference("icons/glyphs/star"));

    // The lock does not swallow the click: the callback runs and the popup opens as well.
    toggle->Owner().GetComponent<Canvas::Button>()->OnClick.Emit();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(IsShown("Popup"));
    // A second click while the message shows does not start it again.
    StepSeconds(0.8);
    toggle->Owner().GetComponent<Canvas::Button>()->OnClick.Emit();
    EXPECT_EQ(clicks, 2);
    // This is 1.5 seconds after the first click, past the duration of 1 second, but only 0.7 after
    // the second. Had the second click restarted the message, it would still be showing.
    StepSeconds(0.7);
    EXPECT_FALSE(IsShown("Popup"));
}

// The icon that screens fill themselves: one effect shows no stack, several show it through the widget's mask.
TEST_F(UnitEffectWidgets, AnIconThatScreensFillShowsItsStackThroughItsMask) {
    const Handle<UnitUIEffectUIComponent> icon = ShowWidget<UnitUIEffectUIComponent>(R"(
        <UnitUIEffectUIComponent effectIcon="Icon" effectBG="." stackBG="Badge" stackText="Badge/Count"
            stackMask="×{0}" with="Image" size="60 60">
          <ContentImage name="Icon"/>
          <Image name="Badge"><Text name="Count"/></Image>
        </UnitUIEffectUIComponent>)");
    const Color burning = *Color::TryParse("#e05a2a");
    UI::UpdateComponent(icon, {.Icon = "icons/effects/burning", .Color = burning, .StackCount = 1});
    StepFrames(1);
    EXPECT_EQ(Get<UI::ContentImage>("Icon").Reference(), AssetReference("icons/effects/burning"));
    // The background path is a dot, meaning the component's own object, so the effect's colour
    // lands on the root image.
    EXPECT_EQ(icon->GetComponent<Canvas::Image>()->GetColor(), burning);
    EXPECT_FALSE(IsShown("Badge"));

    // The same component is updated again, so the badge that a count of 1 had hidden must come
    // back.
    UI::UpdateComponent(icon, {.Icon = "icons/effects/burning", .Color = burning, .StackCount = 4});
    StepFrames(1);
    EXPECT_TRUE(IsShown("Count"));
    EXPECT_EQ(TextOf("Count"), "×4");
}

} // namespace
} // namespace Orvane::Battle
