/*
 * Shows small widgets from inline markup, hands them a context, lets a frame pass and then reads
 * back text, visibility, images or clicks. UpdateComponent with a braced value sets a context, and
 * its arrow form changes single fields of the one already set, so several tests walk a widget from
 * one state to the next. The frame in between matters, because the checks read what the widget has
 * drawn from its context. A few tests skip the markup and call helpers directly, and those read
 * their results from the store, from a return value or from a listener.
 */
#include "client/common/common_buttons.h"
#include "client/common/module.h"
#include "client/common/utilities.h"
#include "model/popups/popup_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Common {
namespace {

// Registers the widget types before a test body runs, so that tags in the markup can be resolved
// to them. It also mounts the built assets, which the test that pulls in ui/controls/input_field
// needs. Tests further down, for the map node pointer, circular motion and preview units, share
// this fixture.
struct ShellButtons : Testing::UITest {
    ShellButtons() {
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.client.common", &RegisterCommonTypes);
    }
};

// Walks one button through its two faces, the cost and the free one. The two roots exclude each
// other: whichever is drawn, the other must be hidden.
TEST_F(ShellButtons, ThePriceShowsWhatThePlayerHoldsOfIt) {
    const auto price = ShowWidget<CurrencyButtonWithAvailableCountUIComponent>(R"(
        <CurrencyButtonWithAvailableCountUIComponent size="200 80" with="Button" button="." costRoot="Cost"
            currencyIcon="Icon" valueText="Value" freeRoot="Free" freeCurrencyIcon="FreeIcon" freeValueText="FreeValue">
          <Object name="Cost"><ContentImage name="Icon"/><Text name="Value"/></Object>
          <Object name="Free"><ContentImage name="FreeIcon"/><Text name="FreeValue"/></Object>
        </CurrencyButtonWithAvailableCountUIComponent>)");
    // The price is 5 of item 3 and the player holds 3, so the text reads 3/5 with the 3 in red
    // because it falls short.
    UpdateComponent(price, {.Price = Configuration::ItemPrice{Core::ItemId{3}, 5}, .AvailableCount = 3});
    StepFrame();
    EXPECT_EQ(TextOf("Value"), "<color=#FF0000FF>3</color>/5");
    EXPECT_FALSE(IsShown("Free"));
    // AvailableCount is still 3 here, yet the free text reads 5/5 in white: a free price counts as
    // fully held, whatever the player has.
    UpdateComponent(price)->IsFree = true;
    StepFrame();
    EXPECT_EQ(TextOf("FreeValue"), "<color=#FFFFFFFF>5</color>/5");
    EXPECT_FALSE(IsShown("Cost"));
}

// The label and the ability to press are separate results of the move type. Without a type set the
// button still carries a label, but it cannot be pressed.
TEST_F(ShellButtons, AMoveButtonWithNothingToMoveCannotBePressed) {
    int presses = 0;
    const auto move = ShowWidget<MoveItemsButtonUIComponent>(R"(
        <MoveItemsButtonUIComponent size="200 80" with="Button" button="." labelText="Label" moveAllId="1" moveId="2"
                                    moveSameId="3"><Text name="Label"/></MoveItemsButtonUIComponent>)");
    // Id 2, the markup's moveId, has no text in this table. Neither state tested here uses it: the
    // starting state reads id 1 and MoveByIdOnly reads id 3.
    const auto texts = MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::UILocalizationId{1}, "Move all"}, {Core::UILocalizationId{3}, "Move same"}});
    // MoveType is left at its default, which stands for nothing to move. OnClick holds presses by
    // reference, so the counter has to outlive the widget's use of it.
    UpdateComponent(move, {.OnClick = [&] { ++presses; }, .LocalizationProvider = texts});
    StepFrame();
    EXPECT_EQ(TextOf("Label"), "Move all");
    EXPECT_FALSE(move->GetComponent<Canvas::Button>()->IsInteractable());
    UpdateComponent(move)->MoveType = State::ContainerMoveType::MoveByIdOnly;
    StepFrame();
    // The tap goes through the drawn label rather than calling the handler, so it also proves that
    // the button became interactable again and that one tap gives one press.
    Testing::Player::TapText("Move same");
    EXPECT_EQ(presses, 1);
}

TEST_F(ShellButtons, TheInputKeepsNoMarkup) {
    const auto validator = ShowWidget<TextInputValidator>(R"(
        <TextInputValidator inputField="Input"><Use from="ui/controls/input_field" name="Input"/></TextInputValidator>)");
    StepFrame();
    auto& input = Get<Canvas::InputField>("Input");
    // The tags go and the text between them stays, so "Bold <b>name</b>" becomes "Bold name". The
    // plain text set next must come through unchanged, which shows that the validator cuts no more
    // than markup.
    input.SetText("Bold <b>name</b>");
    EXPECT_EQ(input.GetText(), "Bold name");
    input.SetText("plain");
    EXPECT_EQ(input.GetText(), "plain");
}

// The reason for a refusal can come from two places: the state known before the ad is asked for,
// or the provider's failure callback. The test takes one ad down each path and tells them apart by
// the message.
TEST_F(ShellButtons, AnAdThatCannotBeShownTellsWhy) {
    // The popup state has to be in the store first, because the messages are read back from its
    // queue.
    store->Dispatch(InitializeState::Of<Model::PopupState>());
    // A provider that is enabled but fails each ShowAd with Hidden. It calls fail before it
    // returns, so the message is queued within the same call and no frame has to pass.
    struct Ads final : Model::IAdsProviderService {
        bool IsAdsEnabled() const override { return true; }
        void AdWatchingRequest(Core::AdConfigId, bool) override {}
        void ShowAd(Core::AdConfigId, Callback<void()>, Callback<void(Model::AdFailReason)> fail) override {
            fail(Model::AdFailReason::Hidden);
        }
    };
    Ads ads;
    Model::AdsRuntimeState runtime;
    runtime.AdProviderState = Model::AdProviderState::Ready;
    // Ad 1 is known and on cooldown, while ad 2 gets no entry at all.
    runtime.Ads.Set(Core::AdConfigId{1}, {.State = Model::AdPlacementState::OnCooldown});
    const Rules::AdsSettingsVisualEntry settings{.AdOnCooldownMessageLocalizationId = Core::UILocalizationId{4},
                                                 .AdHiddenLocalizationId = Core::UILocalizationId{5}};
    const auto texts = MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
        {Core::UILocalizationId{4}, "Not yet"}, {Core::UILocalizationId{5}, "Closed early"}});
    // Ad 1 is stopped by its cooldown and gives text 4. Had it reached the provider, the message
    // would have been text 5, "Closed early".
    AdsUtils::ShowAd(*store, runtime, Core::AdConfigId{1}, {}, ads, settings, texts);
    // Ad 2 has no recorded state to stop it, so it reaches the provider, whose Hidden is turned
    // into text 5.
    AdsUtils::ShowAd(*store, runtime, Core::AdConfigId{2}, {}, ads, settings, texts);
    const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Message, "Not yet");
    EXPECT_EQ(queue[1].Message, "Closed early") << "an unknown ad is available";
}

} // namespace
} // namespace Orvane::Client::Common

#include "client/common/tabs.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Tabs {
namespace {

// Registers the same widget types as ShellButtons but leaves the built assets unmounted; the test
// that uses icons mounts them itself.
struct FractionTabs : Testing::UITest {
    FractionTabs() { TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes); }
};

// With hasDefault the container puts one extra tab before those of the ids, so tab n belongs to id
// n - 1. With no selected fraction given, that extra tab is the selected one.
TEST_F(FractionTabs, ALeadingTabStandsForNoFraction) {
    const auto tabs = ShowWidget<FractionTabsContainerUIComponent>(R"(
        <FractionTabsContainerUIComponent hasDefault="true" with="HorizontalGroup" size="600 80">
          <TabButtonUIComponent as="template" size="100 80" with="Button" button="." selectionIndicator="Mark">
            <Object name="Mark"/>
          </TabButtonUIComponent>
        </FractionTabsContainerUIComponent>)");
    std::vector<int> clicked;
    // The registry has an entry for both ids, 4 and 7, with all visual fields left at their
    // defaults.
    UpdateComponent(tabs, {.FractionIds = UI::SharedList<Core::FractionId>(
                               std::vector<Core::FractionId>{Core::FractionId{4}, Core::FractionId{7}}),
                           .OnTabClick = [&](Core::FractionId id) { clicked.push_back(id.Value); },
                           .FractionVisualRegistry =
                               Testing::MakeRegistry<Battle::FractionVisualRegistry>(R"({"4": {}, "7": {}})")});
    StepFrame();
    const auto buttons = tabs->Owner().GetComponentsInChildren<Canvas::Button>();
    // Two ids and the leading tab make three buttons; the template in the markup does not add a
    // fourth.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(buttons[0]->IsInteractable()) << "the leading tab is selected";
    // Buttons 1 and 2 report ids 4 and 7, in the order of FractionIds. The selected leading tab is
    // not clicked, as it cannot be pressed.
    buttons[1]->Click();
    buttons[2]->Click();
    EXPECT_EQ(clicked, (std::vector<int>{4, 7}));
}

// The same layout as the fraction tabs, but with an explicit selection and an icon per tab, taken
// from the attribute that matches its item type.
TEST_F(FractionTabs, ItemTypeTabsShowEachTypesIconAndALeadingTabForEveryType) {
    // Mounted before the widget is shown, since the markup names icon assets and this fixture does
    // not mount any.
    Testing::MountBuiltAssets();
    const auto tabs = ShowWidget<ItemTypeTabsContainerUIComponent>(R"(
        <ItemTypeTabsContainerUIComponent hasDefault="true" defaultIcon="icons/glyphs/star" weaponIcon="icons/glyphs/sword"
            armorIcon="icons/glyphs/shield" with="HorizontalGroup" size="600 80">
          <TabButtonUIComponent as="template" size="100 80" with="Button" button="." icon="Icon">
            <ContentImage name="Icon"/>
          </TabButtonUIComponent>
        </ItemTypeTabsContainerUIComponent>)");
    std::vector<Configuration::ItemType> clicked;
    // Armor is second in the list, so its tab is number 2 after the leading one. Being selected,
    // it is the one that cannot be pressed, and the leading tab can be.
    UpdateComponent(tabs, {.ItemTypes = {Configuration::ItemType::Weapon, Configuration::ItemType::Armor},
                           .SelectedItemType = Configuration::ItemType::Armor,
                           .OnTabClick = [&](Configuration::ItemType type) { clicked.push_back(type); }});
    StepFrame();
    const auto buttons = tabs->Owner().GetComponentsInChildren<Canvas::Button>();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->IsInteractable());
    EXPECT_FALSE(buttons[2]->IsInteractable()) << "the armour's tab is selected";
    const auto icons = tabs->Owner().GetComponentsInChildren<UI::ContentImage>();
    ASSERT_EQ(icons.size(), 3u);
    // Icons come in tab order: the leading tab takes defaultIcon and the first listed type,
    // Weapon, takes weaponIcon.
    EXPECT_EQ(icons[0]->Reference(), AssetReference("icons/glyphs/star"));
    EXPECT_EQ(icons[1]->Reference(), AssetReference("icons/glyphs/sword"));
    // The leading tab has no type of its own to report, so its click arrives as Resource. A
    // handler has to read that value as the choice of all types.
    buttons[0]->Click();
    buttons[1]->Click();
    EXPECT_EQ(clicked, (std::vector{Configuration::ItemType::Resource, Configuration::ItemType::Weapon}));
}

} // namespace
} // namespace Orvane::Client::Tabs

#include "client/common/fraction_reputation.h"

namespace Orvane::Client::FractionReputation {
namespace {

struct ReputationWidgets : Testing::UITest {
    ReputationWidgets() { TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes); }
};

// Covers two independent widgets: the first hides its tier mark when there is no tier, the second
// shows its toggler once some diary has started.
TEST_F(ReputationWidgets, TheTierMarkAndTheStartedDiaries) {
    const auto preview = ShowWidget<EquipmentUpgradePreviewUIComponent>(R"(
        <EquipmentUpgradePreviewUIComponent size="100 100" icon="Icon" tierToggler="Tier" tierText="TierText">
          <ContentImage name="Icon"/>
          <VisualObjectToggler name="Tier"><Text name="TierText"/></VisualObjectToggler>
        </EquipmentUpgradePreviewUIComponent>)");
    // Tiers are drawn as Roman numerals, so 4 reads IV.
    UpdateComponent(preview)->Upgrade = {.EquipmentId = Core::EquipmentId{3}, .Tier = 4};
    StepFrame();
    EXPECT_EQ(TextOf("TierText"), "IV");
    // Tier 0 has no numeral, so the whole toggler is hidden rather than left with an empty or
    // stale text.
    UpdateComponent(preview)->Upgrade = {.EquipmentId = Core::EquipmentId{3}, .Tier = 0};
    StepFrame();
    EXPECT_FALSE(IsShown("Tier"));

    auto diaries = MakeRef<State::DiariesState>();
    // A stage index of -1 marks a diary that has not started. Its mere presence in the state must
    // not turn the widget on.
    diaries->DiaryProgressStates.Set(Core::DiaryId{1}, {.ActiveStageIndex = -1});
    store->Dispatch(InitializeState(diaries));
    Show(R"(<ReputationAvailableRestrictionRootUIComponent toggler="Available">
              <VisualObjectToggler name="Available"/></ReputationAvailableRestrictionRootUIComponent>)");
    EXPECT_FALSE(IsShown("Available"));
    // Index 0 is the first stage and so counts as started. Diary 1 is still at -1, which shows
    // that one started diary is enough. The state is dispatched again after the change, and the
    // widget follows in the next frame.
    diaries->DiaryProgressStates.Set(Core::DiaryId{2}, {.ActiveStageIndex = 0});
    store->Dispatch(InitializeState(diaries, 5));
    StepFrame();
    EXPECT_TRUE(IsShown("Available"));
}

} // namespace
} // namespace Orvane::Client::FractionReputation

#include "client/common/scene_helpers.h"

namespace Orvane::Client::Common {
namespace {

// The flash belongs to the step from locked to unlocked between two updates, not to being
// unlocked. The test therefore needs three updates: locked, unlocked, and one in which the lock
// does not change.
TEST_F(ShellButtons, ANodeThatOpensFlashesOnce) {
    const auto pointer = ShowWidget<GlobalMapNodePointerUIComponent>(R"(
        <GlobalMapNodePointerUIComponent readyToUnlock="Ready" lockIcon="Lock" unlockEffectToggler="Flash">
          <VisualObjectToggler name="Ready"/><Object name="Lock"/><VisualObjectToggler name="Flash"/>
        </GlobalMapNodePointerUIComponent>)");
    // The first context is locked, so there is no opening to show and the lock icon stands alone.
    UpdateComponent(pointer, {.GlobalMapNodeId = Core::GlobalMapNodeId{5}, .NodeState = {.IsLocked = true}});
    StepFrame();
    EXPECT_TRUE(IsShown("Lock"));
    EXPECT_FALSE(IsShown("Flash"));
    UpdateComponent(pointer)->NodeState = {.IsLocked = false};
    StepFrame();
    EXPECT_TRUE(IsShown("Flash"));
    EXPECT_FALSE(IsShown("Lock"));
    // This changes a field other than the lock. The node was already open in the previous update,
    // so the flash goes off and does not repeat.
    UpdateComponent(pointer)->CanUnlock = true;
    StepFrame();
    EXPECT_FALSE(IsShown("Flash"));
}

// The tag's position is the centre of the circle: from x = 100 the widget moves to about 150,
// which is 50 to the right. The tolerance of 1 leaves room for the way travelled during the frame.
TEST_F(ShellButtons, ACircleStartsAtItsRightEdge) {
    const auto motion =
        ShowWidget<UICircularMotion>(R"(<UICircularMotion with="RectTransform" size="10 10" at="100 0"/>)");
    StepFrame();
    const Vector2 at = motion->GetComponent<Canvas::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(at.x, 150, 1);
}

} // namespace
} // namespace Orvane::Client::Common

#include "client/common/terrain_to_mesh.h"

namespace Orvane::Client::Common {
namespace {

// The scale is the ground size divided by the tile size: 1000 / 10 and 2000 / 20 both give 100.
// The depth is the third number of the size, not the second; with 600 it would be 600 / 20 = 30.
// The offsets 4 and 6 come out as 2 and 3.
TEST(TerrainToMeshLayers, TileOverTheWholeTerrain) {
    EXPECT_EQ(TerrainToMesh::GetTerrainLayerScaleAndOffset({1000, 600, 2000}, {10, 20}, {4, 6}),
              Vector4(100, 100, 2, 3));
}

} // namespace
} // namespace Orvane::Client::Common

#include "battle/render/units/body/unit_body_events.h"
#include "client/common/preview_unit_utils.h"

namespace Orvane::Client::Common {
namespace {

// Keeps the backpack that the preview was given.
struct BackpackListener final : ObjectComponent {
    // Stores the reference as text, so that the test can compare the whole run of events, those
    // without a model included, with one list.
    void OnBackpack(const Battle::UpdateUnitBackpack& event) { backpacks.push_back(event.Backpack.ToString()); }
    std::vector<std::string> backpacks;
    ORVANE_HANDLERS(OnBackpack)
};

// Dressing the preview sends a backpack event even when there is nothing to wear. Without it, a
// preview that already wears a bag would not be told to take it off.
TEST_F(ShellButtons, AHiddenBackpackIsNoneAndAnUnknownOneToo) {
    // The listener is local to this test and not part of the registered module, so its type is
    // registered before it is added.
    Register<BackpackListener>();
    const auto listener = Add<BackpackListener>();
    const auto sets = Testing::MakeRegistry<Rules::ArmorSetRegistry>(R"({"559359695": {}})");
    // Backpack 12 is the one id with a visual, which makes 13 an unknown one below.
    const auto backpacks =
        Testing::MakeRegistry<Battle::BackpackVisualRegistry>(R"({"12": {"VisualReference": "models/bag"}})");
    const auto armor = MakeRef<Battle::ArmorVisualRegistry>();
    const auto weapons = MakeRef<Battle::WeaponVisualRegistry>();
    const auto provider = MakeRef<Battle::UnitCustomizationProvider>(MakeRef<Battle::HeadCustomizationRegistry>(),
                                                                     MakeRef<Battle::SuitCustomizationRegistry>(),
                                                                     MakeRef<Battle::BackpackCustomizationRegistry>());
    // Varies just the two inputs under test. The head, suit and backpack customizations and the
    // armor and weapon visuals stay empty, so the backpack alone decides what the listener
    // records.
    const auto dress = [&](bool hidden, int backpack) {
        PreviewUnitUtils::UpdatePreviewUnit(*group, {}, {},
                                            {.IsHidden = hidden, .Backpack = {.Id = Core::ItemId{backpack}}}, {}, *sets,
                                            *armor, *weapons, *backpacks, *provider, State::Sex::Male);
    };
    // Three calls must give three events in this order: 12 shown gives the bag, 12 hidden gives no
    // model although it is known, and 13 gives no model because the registry lacks it.
    dress(false, 12);
    dress(true, 12);
    dress(false, 13);
    EXPECT_EQ(listener->backpacks, (std::vector<std::string>{AssetReference::Parse("models/bag").ToString(), "", ""}));
}

} // namespace
} // namespace Orvane::Client::Common
