#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/road.h"
#include "configuration/localization/locale.h"
#include "core/ids/ids.h"
#include "platform/base/time/date_time.h"
#include "rules/screens/notification_type.h"

namespace Orvane::Client::ShopOffers {
class ShopOfferUIComponent;
}
namespace Orvane::Client::ShopScreens {
class ShopRootUIComponent;
}

namespace Orvane::App {

// The shop, by touches: what the player buys in it, and what a purchase that cannot be paid opens.
struct ShopRoad : Road {
    // The window of the keep's task comes up as the player arrives and goes by itself a few seconds later.
    static void WaitForTheKeepsTask();
    static Core::ShopOfferConfigId Offer(std::string_view name);
    static int Held(std::string_view currency);
    static void SetHeld(std::string_view currency, int count);
    static Rules::NotificationType Notification();
    static Handle<Client::ShopScreens::ShopRootUIComponent> Shop();
    // The cards that the shop's sections show now, in the order of their sections and places.
    static std::vector<Core::ShopOfferConfigId> ShownCards();
    static Handle<Client::ShopOffers::ShopOfferUIComponent> Card(std::string_view name);
    static bool Shows(std::string_view name);
    // What a player would find crowded on the cards in view: a name under its price's button or sale tag, a label or
    // the struck price over another part, a badge or the countdown on the picture or on another badge, the countdown or
    // a sale's tag on the price's button or touching it or the name. Said as "CARD: FRONT covers BACK".
    static std::vector<std::string> CrowdedCards();
    // The cards of a section's first column that show a line on their left, where no card stands. Said as
    // "NAME" of section ID.
    static std::vector<std::string> SeparatorsBeforeTheFirstColumn();
    // Nothing crowded, no line before a first column and no text out of its box in the shop, at 16:9 and 20:9 and in
    // every language.
    static void ExpectTheCardsClearAtBothSizes();
    // Loads the texts and fonts of a language and switches to it, as the settings do.
    static void Speak(Configuration::Locale locale);
    static float ScrollPosition();
    // Moves the player's clock so that it reads `target` less `early` seconds.
    static void SetClockTo(const DateTime& target, int early);
    static void OpenOfferAndBuy(std::string_view name);
    // A player past the tutorial, in the keep once its task has gone.
    void EnterPastTheTutorial();
    // The same for a player who has just entered the tutorial.
    static void PassTheTutorial();
    static void ReopenTheShop();
    // The tab of that section, and the glide of the scroll to it. The tabs show icons alone, in the order of their
    // sections.
    static void GoToTab(std::string_view section);
};

} // namespace Orvane::App
