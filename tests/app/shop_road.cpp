/*
 * Drives the shop the way a player would, by taps and stepped frames, and reads the result back
 * from the scene and the store for the tests to judge. Helpers that change the player's state,
 * such as the balance and the clock, dispatch events and then step a few frames, so that the
 * interface has caught up when they return. The layout checks gather their findings as lines of
 * text, and an empty list means that nothing was found. Most of the card helpers search under the
 * shop's root component, so the shop has to be in the scene before they are called. Fatal
 * assertions here end just the helper they stand in, and a caller that must stop has to check for
 * them itself.
 */
#include "app/shop_road.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/battle_hud/hud_root.h"
#include "client/localization/font_loader.h"
#include "client/shop_offers/offer_card.h"
#include "client/shop_screens/offer_popup.h"
#include "client/shop_screens/shop_root.h"
#include "client/shop_screens/shop_sections.h"
#include "configuration/localization/localization_loader.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/rect.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/shop/config/catalogue_registries.h"
#include "state/inventory/currency_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"

namespace Orvane::App {

using Testing::Player::Tap;

// Waits twice: first for the window to come up, then for it to go. Waiting for its absence alone
// would end at once when called before the window has appeared.
void ShopRoad::WaitForTheKeepsTask() {
    const auto taskShown = [] { return Notification() == Rules::NotificationType::LocationTask; };
    StepUntil(taskShown);
    StepUntil([&] { return !taskShown(); }, 900);
    StepFrames(2);
}

Core::ShopOfferConfigId ShopRoad::Offer(std::string_view name) {
    return Core::IdOf<Core::ShopOfferConfigId>(name);
}

// Reads the balance from the store, not from the counter on the screen. A currency without an
// entry gives the default count.
int ShopRoad::Held(std::string_view currency) {
    return static_cast<int>(
        Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>(currency)));
}

void ShopRoad::SetHeld(std::string_view currency, int count) {
    // The event carries a difference, not a total, so the present balance is taken off first: with
    // 100 held and 10 wanted, the delta is -90.
    Store()->Dispatch(
        State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>(currency), .Delta = count - Held(currency)});
    StepFrame();
}

Rules::NotificationType ShopRoad::Notification() {
    return Store()->Get<Model::NotificationState>()->ActiveNotification;
}

Handle<Client::ShopScreens::ShopRootUIComponent> ShopRoad::Shop() {
    return Scenes::FindComponent<Client::ShopScreens::ShopRootUIComponent>(true);
}

// Reads the cards that exist in the scene, not the catalogue. Cards are made as their section
// scrolls into view, so an offer further along may be missing although it is on sale.
std::vector<Core::ShopOfferConfigId> ShopRoad::ShownCards() {
    std::vector<Core::ShopOfferConfigId> shown;
    for (const auto& card : Shop()->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
        shown.push_back(card->OfferId());
    }
    return shown;
}

Handle<Client::ShopOffers::ShopOfferUIComponent> ShopRoad::Card(std::string_view name) {
    for (const auto& card : Shop()->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
        if (card->OfferId() == Offer(name)) {
            return card;
        }
    }
    // An empty handle tells the caller that no card shows the offer; Shows() rests on this.
    return {};
}

bool ShopRoad::Shows(std::string_view name) {
    return Card(name).IsSet();
}

// Measures the parts of a card on the screen and compares them in pairs. A part that is missing or
// hidden gives an empty rectangle, and a pair with an empty rectangle is passed over, so one list
// of paths serves cards of different views.
std::vector<std::string> ShopRoad::CrowdedCards() {
    std::vector<std::string> crowded;
    for (const auto& card : Shop()->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
        const SceneObject& root = card->Owner();
        const auto shown = [&](std::string_view path) {
            const Handle<SceneObject> part = root.FindChild(path);
            return part && part->IsActiveInHierarchy() ? part : Handle<SceneObject>{};
        };
        // Texts are measured by their drawn letters, since the box of a text may be wider than its
        // words and would report overlaps that nobody sees.
        const auto ink = [&](std::string_view path) {
            const Handle<SceneObject> part = shown(path);
            const Handle<Canvas::Text> text = part ? part->GetComponent<Canvas::Text>() : Handle<Canvas::Text>{};
            return text ? Testing::Player::ScreenInkOf(*text) : Rect{};
        };
        const auto box = [&](std::string_view path) {
            const Handle<SceneObject> part = shown(path);
            return part ? Testing::Player::ScreenRectOf(*part) : Rect{};
        };
        const auto expectApart = [&](std::string_view front, const Rect& over, std::string_view back,
                                     const Rect& under) {
            if (!over.IsEmpty() && !under.IsEmpty() && over.Overlaps(under)) {
                // The card is named by its header as shown, so the message is in the language of
                // the moment. The header's text is read without a check, so a card that is
                // measured here needs one.
                const Handle<SceneObject> header = root.FindChild("Header/Text");
                crowded.push_back(fmt::format("\"{0}\": {1} covers {2}",
                                              header->GetComponent<Canvas::Text>()->GetText(), front, back));
            }
        };
        // The countdown and the sale's tags, in the row between the name and the price, keep a gap to both.
        const auto expectAGap = [&](std::string_view front, const Rect& over, std::string_view back,
                                    const Rect& under) {
            constexpr float gap = 8;
            // Grows the front part by the gap on its four sides: X 100 and width 50 become X 92
            // and width 66. An empty rectangle is kept as it is, because widening would turn it
            // into a 16 by 16 one that counts as a visible part.
            const Rect widened = over.IsEmpty() ? over
                                                : Rect{.X = over.X - gap,
                                                       .Y = over.Y - gap,
                                                       .Width = over.Width + 2 * gap,
                                                       .Height = over.Height + 2 * gap};
            expectApart(front, widened, back, under);
        };
        for (const std::string_view part : {"Timer/View", "Price/Root/Sale/Tag", "Price/Root/HotSale/Tag"}) {
            expectAGap(part, box(part), "Header/Text", ink("Header/Text"));
            expectAGap(part, box(part), "Price/Root/Button", box("Price/Root/Button"));
        }
        const Rect name = ink("Header/Text");
        for (const std::string_view part : {"Price/Root/Button", "Price/Root/Sale/Tag", "Price/Root/HotSale/Tag",
                                            "Label/View", "HotSale/View", "Limit/View", "Timer/View"}) {
            // The countdown and the sale tags were already held against the name with a gap, so
            // one that truly covers the name is listed twice. The length of the list is therefore
            // not a count of separate faults.
            expectApart(part, box(part), "Header/Text", name);
        }
        const Rect before = ink("Price/Root/Before/Value");
        for (const std::string_view part :
             {"Price/Root/Button/Valid/Icon", "Price/Root/Sale/Tag", "Price/Root/HotSale/Tag"}) {
            expectApart(part, box(part), "Price/Root/Before/Value", before);
        }
        expectApart("Price/Root/Button/Valid/Value", ink("Price/Root/Button/Valid/Value"), "Price/Root/Before/Value",
                    before);
        // The badges keep to the frame and the corners: none lies on the picture, nor on another.
        const std::vector<std::string_view> badges = {"Label/View", "HotSale/View",        "Limit/View",
                                                      "Timer/View", "Price/Root/Sale/Tag", "Price/Root/HotSale/Tag"};
        for (auto badge = badges.begin(); badge != badges.end(); ++badge) {
            expectApart(*badge, box(*badge), "Icon/Picture", box("Icon/Picture"));
            // The inner loop stops before the badge itself, so no badge is compared with itself
            // and a pair is met once: six badges make 15 pairs.
            for (auto other = badges.begin(); other != badge; ++other) {
                expectApart(*badge, box(*badge), *other, box(*other));
            }
        }
    }
    return crowded;
}

std::vector<std::string> ShopRoad::SeparatorsBeforeTheFirstColumn() {
    std::vector<std::string> found;
    for (const auto& section : Shop()->Owner().GetComponentsInChildren<Client::ShopScreens::ShopSectionUIComponent>()) {
        const Handle<SceneObject> holder = section->Owner().FindChild("Offers");
        if (!holder) {
            continue;
        }
        const Rect columns = Testing::Player::ScreenRectOf(*holder);
        // The first column stands at the left edge of the columns; its cards may be all that is left in view.
        for (const auto& card : section->Owner().GetComponentsInChildren<Client::ShopOffers::ShopOfferUIComponent>()) {
            const Handle<SceneObject> line = card->Owner().FindChild("Separator/Line");
            // A card belongs to the first column when its left edge is at most one pixel right of
            // the columns' edge, which allows for rounding. With the columns at X 100, a card at
            // 100.5 is looked at and one at 102 is skipped.
            if (Testing::Player::ScreenRectOf(card->Owner()).X > columns.X + 1 || !line ||
                !line->IsActiveInHierarchy()) {
                continue;
            }
            // What the masks above it cut away is not seen.
            Rect seen = Testing::Player::ScreenRectOf(*line);
            // Climbs from the line to the top of the scene and keeps what lies inside each mask on
            // the way. A line from X 100 to 104 under a mask that begins at 110 has nothing left
            // and is not reported.
            for (Handle<SceneObject> above = line->Parent(); above && !seen.IsEmpty(); above = above->Parent()) {
                if (above->GetComponent<Canvas::Mask>()) {
                    seen = seen.Intersection(Testing::Player::ScreenRectOf(*above));
                }
            }
            if (!seen.IsEmpty()) {
                const Handle<SceneObject> name = card->Owner().FindChild("Header/Text");
                found.push_back(fmt::format("\"{0}\" of section {1}",
                                            name ? name->GetComponent<Canvas::Text>()->GetText() : "",
                                            section->SectionId().Value));
            }
        }
    }
    return found;
}

void ShopRoad::ExpectTheCardsClearAtBothSizes() {
    // In every language, as the longest of them makes the badges and names widest.
    for (int number = 0; number <= static_cast<int>(Configuration::Locale::VI); ++number) {
        // The loop runs over the enum's numbers from zero up to VI, so a locale placed after VI
        // would not be looked at until the bound is moved.
        const auto locale = static_cast<Configuration::Locale>(number);
        // If the switch fails its assertion, only Speak() returns; the loop goes on, and the
        // findings below then carry the name of a language that may not be on the screen.
        Speak(locale);
        const std::string language = EnumToString(locale);
        for (const int width : {2400, 1920}) {
            // The last width is 1920, and that size stays set when the method returns.
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(CrowdedCards(), testing::IsEmpty()) << width << "x1080 in " << language;
            EXPECT_THAT(SeparatorsBeforeTheFirstColumn(), testing::IsEmpty())
                << "a line before a card with none on its left at " << width << "x1080 in " << language;
            EXPECT_THAT(Testing::Player::FindTextFaults(In<Client::ShopScreens::ShopRootUIComponent>("View/Panel")),
                        testing::IsEmpty())
                << width << "x1080 in " << language;
        }
    }
    // The tests look for English texts afterwards, so the language is put back.
    Speak(Configuration::Locale::EN);
}

void ShopRoad::Speak(Configuration::Locale locale) {
    // The provider in use is fetched before the new one is defined, because it is the one to be
    // taken out of the group below.
    const Ref<Configuration::ILocalizationProvider> previous = Find<Configuration::ILocalizationProvider>();
    const Ref<Configuration::ILocalizationProvider> loaded =
        Await(Find<Configuration::LocalizationLoader>()->LoadAsync(locale));
    // Texts and fonts are both loaded before the change is announced, so that whatever redraws on
    // the event finds them ready.
    Await(Find<Client::Localization::FontLoader>()->LoadFonts(locale));
    StaticGroup::Instance()->Undefine(previous);
    StaticGroup::Instance()->Define(loaded);
    Store()->Dispatch(Configuration::LocalizationLocaleChangedEvent{.Locale = locale});
    StepFrames(3);
    // The shop's title stands for all its texts here, so the shop must be in the scene. It is
    // compared with the newly loaded provider, which shows that the switch has reached the screen.
    const Handle<Canvas::Text> title =
        In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Header/Name").GetComponent<Canvas::Text>();
    ASSERT_EQ(title->GetText(), loaded->GetLocalizedString(Core::IdOf<Core::UILocalizationId>("shop.title")));
}

// The shop scrolls sideways, so x is the part that matters; it grows towards the later sections.
float ShopRoad::ScrollPosition() {
    return In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Scroll")
        .GetComponent<Canvas::ScrollView>()
        ->NormalizedPosition()
        .x;
}

void ShopRoad::SetClockTo(const DateTime& target, int early) {
    const DateTime now = Find<Core::ITimeProvider>()->Current();
    // A positive `early` stops short of the target and a negative one goes past it. At 12:00 with
    // a target of 13:00, 600 gives 3000 seconds and the clock reads 12:50, while -600 gives 4200
    // and 13:10. Fractions of a second are dropped.
    const auto seconds = static_cast<int>((target - now).TotalSeconds()) - early;
    // The delta comes on top of earlier moves. Calls can follow one another because the current
    // time is read afresh in each.
    Store()->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = seconds});
    StepFrames(2);
}

void ShopRoad::OpenOfferAndBuy(std::string_view name) {
    const Handle<Client::ShopOffers::ShopOfferUIComponent> card = Card(name);
    ASSERT_TRUE(card) << name << " is not shown";
    Tap(*card);
    StepFrames(12);
    ASSERT_EQ(Notification(), Rules::NotificationType::ShopOffer) << "the card of " << name << " opens no window";
    // No frame is stepped after this tap, so that the caller can count the frames until the
    // purchase or the window for missing currency shows.
    Tap(In<Client::ShopScreens::ShopOfferNotificationRootUIComponent>("View/Card/OfferDetails/Price/Root/Button"));
}

void ShopRoad::EnterPastTheTutorial() {
    StartInTheKeep();
    PassTheTutorial();
}

void ShopRoad::PassTheTutorial() {
    Store()->Dispatch(State::TutorialCompletedEvent{});
    // Goes over a copy of the list, since deactivating a step is handed the very state that holds
    // it and could change the list under the loop.
    for (const Model::ActiveStep& step : std::vector(Store()->Get<Model::ActiveTutorialStepsState>()->ActiveSteps)) {
        Model::TutorialUtils::DeactivateTutorialStep(step.Id, *Store(),
                                                     *Store()->Get<Model::ActiveTutorialStepsState>());
    }
    WaitForTheKeepsTask();
    // The diaries that the tutorial's end opens are announced once the keep's task has been told.
    CloseTheDiaryAnnouncement(600);
}

void ShopRoad::ReopenTheShop() {
    // The HUD is looked for under the current battle, so this works in a location; the world map
    // has a shop button of its own.
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    Tap(*hud->Owner().FindChild("Root/Buttons/Shop"));
    StepSeconds(0.5);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Shop) << "the HUD's shop button opens no shop";
}

void ShopRoad::GoToTab(std::string_view section) {
    std::vector<std::pair<int, Core::ConfigId>> sections;
    for (const auto& [id, entry] : *Find<Rules::ShopSectionsRegistry>()) {
        sections.emplace_back(entry.OrderIndex, id);
    }
    // Puts the sections in the order of the tabs, so that a place in this list is also the index
    // of a tab. With order 20 for one section and 10 for another, the second gets tab 0 and the
    // first tab 1. Equal orders keep the registry's sequence.
    StableSortBy(sections, [](const std::pair<int, Core::ConfigId>& row) { return row.first; });
    const auto tab =
        std::ranges::find(sections, Core::IdOf<Core::ConfigId>(section), &std::pair<int, Core::ConfigId>::second);
    ASSERT_NE(tab, sections.end()) << "the shop has no section " << section;
    // The index counts all sections of the registry, also those with nothing to show, so it relies
    // on hidden tabs keeping their place among the children.
    const SceneObject& tapped =
        In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Tabs").Child(static_cast<int>(tab - sections.begin()));
    Tap(tapped);
    // Longer than the half second of the glide, so that the frame and the scroll are at rest
    // before they are measured.
    StepSeconds(0.7);
    const Rect frame =
        Testing::Player::ScreenRectOf(In<Client::ShopScreens::ShopRootUIComponent>("View/Panel/Selection"));
    const Rect chosen = Testing::Player::ScreenRectOf(tapped);
    EXPECT_NEAR(frame.Center().x, chosen.Center().x, 1) << "the frame is not on the chosen tab";
    EXPECT_NEAR(frame.Center().y, chosen.Center().y, 1) << "the frame is not on the chosen tab";
}

} // namespace Orvane::App
