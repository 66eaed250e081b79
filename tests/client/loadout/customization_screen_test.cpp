/*
 * Drives the appearance screen, built from its own markup, through taps and checks three things
 * against each other: the preview, the stored look and what is displayed. Open dispatches the
 * screen change and fills the preview with the worn look. Taps on slots then change only the
 * preview, and root->Back() is the step at which changes reach CustomizationState. Tests of the
 * screen therefore call Open first and read stored looks after Back, while the tooltip test shows
 * a widget of its own and feeds it by an event.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/loadout/customization_screen.h"
#include "client/notifiers/notifiers.h"
#include "core/ids/id_of_name.h"
#include "model/items/active_ui_container_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/exception.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "state/notifiers/active_notifiers_state.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/preview_provider.h"

namespace Orvane::Client::Loadout {
namespace {

using Core::IdOf;
using Core::UnitCustomizationId;
using Rules::CustomizationType;
using Rules::ScreenType;

// The ids are made from names, so a look renamed in the sample content has to be renamed here too.
const UnitCustomizationId Ember = IdOf<UnitCustomizationId>("head_ember");
const UnitCustomizationId Ash = IdOf<UnitCustomizationId>("head_ash");
const UnitCustomizationId Teal = IdOf<UnitCustomizationId>("suit_teal");
const UnitCustomizationId Crimson = IdOf<UnitCustomizationId>("suit_crimson");
const UnitCustomizationId Wayfarer = IdOf<UnitCustomizationId>("backpack_wayfarer");

// The customization screen on the sample game's looks and texts, for a player who wears the ember braid and owns the
// braid, the ashen locks, the teal garb and the wayfarer's pack.
struct CustomizationScreen : Testing::UITest {
    CustomizationScreen() {
        Render::Screen::SetSize(1920, 1080);
        Testing::DefineBuiltContent(*group);
        Build<Battle::UnitCustomizationProvider>();
        Build<Rules::RarityProvider>();
        DefineNew<UI::DesktopInput>();
        // Both handles are empty: these tests have no stage, camera or figure, and read the
        // preview from the store instead.
        DefineNew<UI::PresetPreviewProvider>(Handle<Render::Camera>(), Handle<Transform>());
        const auto worn = MakeRef<State::CustomizationState>();
        // Only the head is set. The suit and backpack ids stay empty, which means that nothing of
        // those kinds is worn.
        worn->HeadId = Ember;
        // Crimson is left out on purpose of this list, which makes it the locked look that the
        // tests try on.
        for (const UnitCustomizationId id : {Ember, Ash, Teal, Wayfarer}) {
            worn->UnlockedCustomizations.Add(id);
        }
        store->Dispatch(InitializeState(worn), InitializeState::Of<State::PlayerState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<State::ActiveNotifiersState>());
        Add<Notifiers::ActiveNotifiersProvider>();
        root = ShowWidget<CustomizationRootUIComponent>(R"(<Use from="ui/loadout/customization"/>)");
        StepFrame();
    }

    // As the loadout screen opens it: with what is worn, and the way back to the loadout.
    void Open(bool isReturnToPreset) {
        const State::CustomizationState& worn = Worn();
        // The three selections copy the worn ids, so the preview starts equal to the stored look
        // and leaving at once finds no change. The type None shows all three groups together, and
        // a tab later narrows them to one.
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Customization},
                        Model::PreviewCustomizationSelectedTypeChangedEvent{.SelectedType = CustomizationType::None},
                        Model::PreviewCustomizationHeadSelectedEvent{{.Id = worn.HeadId}},
                        Model::PreviewCustomizationSuitSelectedEvent{{.Id = worn.SuitId}},
                        Model::PreviewCustomizationBackpackSelectedEvent{{.Id = worn.BackpackId}},
                        Model::PreviewCustomizationReturnToPresetChangedEvent{.IsReturnToPreset = isReturnToPreset});
        // Slots fade in one after another, and thirty frames are enough for the three heads to be
        // fully visible.
        StepFrames(30);
    }

    const State::CustomizationState& Worn() const { return *store->Get<State::CustomizationState>(); }
    const Rules::CustomizationPreset& Previewed() const {
        return store->Get<Model::PreviewCustomizationState>()->CustomizationPreset;
    }
    ScreenType Screen() const { return store->Get<Model::ScreenState>()->ActiveScreen; }
    const CustomizationGroupsContainerUIComponent& Groups() const {
        return Get<CustomizationGroupsContainerUIComponent>("Groups");
    }
    // The group index counts the groups on show, not the kinds. With no tab chosen 0, 1 and 2 are
    // heads, suits and backpacks, but once a tab is tapped its group is the only one and has index
    // 0.
    CustomizationSlotUIComponent& SlotOf(int group, int index) const { return Groups().Groups()[group].Slots()[index]; }
    std::vector<std::string> GroupHeaders() const {
        std::vector<std::string> headers;
        for (const CustomizationSlotsContainerUIComponent& slots : Groups().Groups()) {
            // Takes the first text found under the group as its header, so the header has to come
            // before any text inside the slots.
            headers.push_back(slots.Owner().GetComponentInChildren<Canvas::Text>()->GetText());
        }
        return headers;
    }

    // The object of that name below the named one, for the names that the three panels of the details share.
    SceneObject& Under(std::string_view parent, std::string_view name) const {
        // The argument true includes inactive objects. Without it a hidden lock could not be
        // found, and the checks that it is hidden would end in the exception below.
        for (const Handle<Transform>& each : Named(parent).GetComponentsInChildren<Transform>(true)) {
            if (each->Owner().Name() == name) {
                return each->Owner();
            }
        }
        // The result is a reference, so a missing name cannot be returned as null and fails the
        // test here with both names.
        throw KeyNotFoundException("No object named {0} under {1}", name, parent);
    }
    const std::string& TextUnder(std::string_view parent, std::string_view name) const {
        return Under(parent, name).GetComponent<Canvas::Text>()->GetText();
    }

    Handle<CustomizationRootUIComponent> root;
};

TEST_F(CustomizationScreen, TheWornHeadTappedAgainIsTakenOffAndStoredOnlyOnTheWayBackToTheLoadout) {
    Open(true);
    EXPECT_TRUE(IsShown("View"));
    EXPECT_EQ(GroupHeaders(), (std::vector<std::string>{"Heads", "Suits", "Backpacks"}));
    ASSERT_EQ(Groups().Groups()[0].Slots().Count(), 3) << "every head, owned or not";

    // Slot 0 holds the worn ember braid, which Open has put into the preview, so this first tap
    // already counts as a second one and empties the head.
    Testing::Player::Tap(SlotOf(0, 0));
    EXPECT_EQ(Previewed().HeadId, UnitCustomizationId{});
    EXPECT_EQ(Worn().HeadId, Ember) << "nothing is stored while the player browses";

    Testing::Player::Tap(SlotOf(0, 1));
    // The pack is tapped between the two taps on the same head, to show that choosing another kind
    // neither resets the head nor hinders taking it off.
    Testing::Player::Tap(SlotOf(2, 0));
    Testing::Player::Tap(SlotOf(0, 1));
    EXPECT_EQ(Previewed().HeadId, UnitCustomizationId{}) << "the tried-on head tapped again is taken off";
    EXPECT_EQ(Worn().HeadId, Ember);

    // Back compares the preview with the stored look. The head went from ember to none and the
    // backpack from none to an owned pack, so both are stored, and the flag given to Open leads to
    // the loadout.
    root->Back();
    StepFrame();
    EXPECT_EQ(Worn().HeadId, UnitCustomizationId{});
    EXPECT_EQ(Worn().BackpackId, Wayfarer);
    EXPECT_EQ(Screen(), ScreenType::Preset);
    EXPECT_EQ(store->Get<Model::ActiveUIContainerState>()->RightContainer, State::ContainerReference::Preset);
    EXPECT_FALSE(IsShown("View"));
}

TEST_F(CustomizationScreen, ALockedSuitIsTriedOnWithWhereToGetItAndIsNotStored) {
    Open(false);
    // Slot 1 of the suits is the crimson garb, which the player does not own. Trying it on is
    // allowed, as ownership matters only when the look is to be stored.
    Testing::Player::Tap(SlotOf(1, 1));
    EXPECT_EQ(Previewed().SuitId, Crimson);
    EXPECT_TRUE(Under("Suit", "Lock").IsActiveInHierarchy());
    EXPECT_EQ(TextUnder("Suit", "Text"), "Crimson garb");
    EXPECT_EQ(TextUnder("Suit", "Description"), "Comes in the starter kit.");
    EXPECT_FALSE(Under("Head", "Lock").IsActiveInHierarchy()) << "the worn head is owned";
    EXPECT_EQ(TextUnder("Head", "Description"), "Hair the colour of a camp fire, worn long down the back.");
    StepFrame();
    // Gives the left edge of a part in the space of its panel's View, so that two parts of one
    // panel compare directly wherever the panel stands on the screen.
    const auto leftOf = [this](std::string_view info, std::string_view part) {
        return Under(info, part).GetComponent<Canvas::RectTransform>()->BoundsIn(Under(info, "View").GetTransform()).X;
    };
    EXPECT_NEAR(leftOf("Head", "Text"), leftOf("Head", "Description"), 1)
        << "an owned look's name stands aside for a lock that is not there";
    // The name has to start more than 40 units to the right of the description: with the
    // description at 20, a name at 60 still fails.
    EXPECT_GT(leftOf("Suit", "Text"), leftOf("Suit", "Description") + 40) << "the name lies under its lock";
    // No backpack is tried on: its panel names the player's own look, which is owned, rather than standing empty.
    EXPECT_TRUE(Under("Backpack", "View").IsActiveInHierarchy()) << "the empty slot's panel is blank";
    EXPECT_EQ(TextUnder("Backpack", "Text"), "Your own look");
    EXPECT_EQ(TextUnder("Backpack", "Description"), "Nothing is worn over it. Tap a look to try it on.");
    EXPECT_FALSE(Under("Backpack", "Lock").IsActiveInHierarchy()) << "the own look wears a lock";

    // Two or three panels can name the own look at once: each says by its tab's glyph which kind it is, before the
    // name and clear of it and of the lock, at either shape.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        // The new width has to pass through the layout before the picture is taken and the bounds
        // are read.
        StepFrames(2);
        Testing::Picture::Take(fmt::format("customization_kinds_{}", width));
        std::vector<const Render::Sprite*> kinds;
        for (const std::string_view info : {"Head", "Suit", "Backpack"}) {
            SceneObject* kind = nullptr;
            // Looks at the direct children only, unlike Under, which searches the whole tree. The
            // pointer stays null if no child is called Kind, and the assertion below then stops
            // the test before it is used.
            for (const Ref<SceneObject>& each : Named(info).Children()) {
                kind = each->Name() == "Kind" ? each.Get() : kind;
            }
            ASSERT_TRUE(kind && kind->IsActiveInHierarchy()) << info << "'s panel does not say what it shows";
            kinds.push_back(kind->GetComponent<Canvas::Image>()->GetSprite().Get());
            const Transform& space = Named(info).GetTransform();
            const Rect glyph = kind->GetComponent<Canvas::RectTransform>()->BoundsIn(space);
            for (const std::string_view part : {"Lock", "Text"}) {
                // A hidden lock is skipped, since its bounds say nothing about what the player
                // sees. In this test only the suit's panel shows one.
                if (Under(info, part).IsActiveInHierarchy()) {
                    const Rect other = Under(info, part).GetComponent<Canvas::RectTransform>()->BoundsIn(space);
                    // Compares the glyph's right edge with the other part's left edge. Touching is
                    // allowed: a glyph that ends at 34 passes against a name that starts at 34 and
                    // fails against one at 33.
                    EXPECT_LE(glyph.Max().x, other.X) << info << "'s glyph lies on its " << part << " at " << width;
                }
            }
        }
        // The sprites are compared by address. The null checks are needed as well, because one
        // missing sprite beside two different ones would pass the three comparisons.
        EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2] && kinds[0] != kinds[1] && kinds[1] != kinds[2] &&
                    kinds[0] != kinds[2])
            << "the panels' glyphs do not tell the kinds apart";
    }

    // The preview still holds the crimson garb here, so an empty suit afterwards shows that Back
    // left the locked look out.
    root->Back();
    StepFrame();
    EXPECT_EQ(Worn().SuitId, UnitCustomizationId{});
    EXPECT_EQ(Screen(), ScreenType::None) << "opened without the way back to the loadout";
}

TEST_F(CustomizationScreen, LeavingWithoutAChangeStoresNothingAndATabShowsItsKindAlone) {
    Open(true);
    // Child 2 of the tabs is the one for suits, and child 1, used in the next test, the one for
    // heads.
    Testing::Player::Tap(*Get<CustomizationTypeTabsContainerUIComponent>("Tabs").Owner().Children()[2]);
    EXPECT_EQ(store->Get<Model::PreviewCustomizationState>()->SelectedType, CustomizationType::Suit);
    EXPECT_EQ(GroupHeaders(), std::vector<std::string>{"Suits"});
    // The revision is compared rather than the ids, because equal ids could not rule out that the
    // same values were written again.
    const std::uint64_t revision = store->GetSnapshot<State::CustomizationState>().Revision;
    root->Back();
    StepFrame();
    EXPECT_EQ(store->GetSnapshot<State::CustomizationState>().Revision, revision);
}

TEST_F(CustomizationScreen, TheSlotsAppearOneAfterAnother) {
    Open(true);
    // The tap on the tab makes the slots appear afresh, although Open has already waited for the
    // first appearance to end.
    Testing::Player::Tap(*Get<CustomizationTypeTabsContainerUIComponent>("Tabs").Owner().Children()[1]);
    const auto alphaOf = [this](int index) {
        return SlotOf(0, index).Owner().GetComponent<Canvas::CanvasGroup>()->Alpha();
    };
    // Three frames fall between the start of the first slot's fade and that of the third. A change
    // to the delay or the fade time may need another number here.
    StepFrames(3);
    EXPECT_GT(alphaOf(0), 0.f);
    EXPECT_EQ(alphaOf(2), 0.f) << "the third head waits for those before it";
    StepFrames(30);
    EXPECT_EQ(alphaOf(2), 1.f);
}

TEST_F(CustomizationScreen, TheSexIsStoredAtOnceAndTheNameWindowOpensFromHere) {
    Open(true);
    Testing::Player::Tap(Named("Female"));
    // Read without a call to Back, since the sex does not wait in the preview as the looks do.
    EXPECT_EQ(store->Get<State::PlayerState>()->Sex, State::Sex::Female);
    EXPECT_TRUE(IsShown("FemaleSelected"));
    EXPECT_EQ(Screen(), ScreenType::Customization);
    Testing::Player::Tap(Named("Change"));
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ChangeName);
}

TEST_F(CustomizationScreen, TheTooltipOfALookShowsItsPictureNameAndDescription) {
    Show(R"(<Use from="ui/loadout/customization_tooltip"/>)");
    StepFrame();
    EXPECT_FALSE(IsShown("LookTooltip"));
    store->Dispatch(UI::InfoTooltipDataChangedEvent(
        MakeRef<UI::InfoTooltipTarget>(Rect{}, Vector3{}, UI::InfoTooltipTargetAnchor::Auto),
        MakeRef<CustomizationTooltipData>(Teal)));
    StepFrame();
    EXPECT_TRUE(IsShown("LookTooltip"));
    EXPECT_EQ(TextOf("LookName"), "Tidewater garb");
    // The picture loads over several frames. The limit of 60 keeps a load that never ends from
    // hanging the test, and the check after the loop then reports it.
    for (int frame = 0; frame < 60 && Get<UI::ContentImage>("LookIcon").IsLoading(); ++frame) {
        StepFrame();
    }
    EXPECT_FALSE(Get<UI::ContentImage>("LookIcon").IsLoading());
    EXPECT_EQ(Get<UI::ContentImage>("LookIcon").Reference(), AssetReference("icons/customization/suit_teal"));
}

} // namespace
} // namespace Orvane::Client::Loadout
