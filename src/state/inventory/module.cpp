/*
 * Ties the state structs of the player's inventory, storage and currency, and the events that go
 * with them, to fixed GUIDs in a module's type registry. An event carries its changes as data and
 * applies them to its state through ApplyTo, so both sides of a pair are registered here. The load
 * handler goes in by type alone, without a GUID.
 */
#include "state/inventory/module.h"

#include "platform/base/types/registry.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"

namespace Orvane::State {

void RegisterInventoryStateTypes(Module& module) {
    module.Add<PlayerInventoryState>("3211D309-0F9F-4D32-B45A-C0D38C30D58B");
    module.Add<PlayerPocketsStateChangedEvent>("5E3EED08-4259-4D7B-9856-7DEBC8428E44");
    module.Add<PlayerPresetStateChangedEvent>("958A43DB-D550-4218-A340-0F143369CC32");
    module.Add<PlayerInventoryLoadHandler>();

    // The storage state and the five events that change it; a further storage event needs its own
    // line and its own GUID here.
    module.Add<PlayerStorageState>("22198590-AC23-461E-A7EF-97701F129FAD");
    module.Add<PlayerStorageElementAddedEvent>("188577FE-42BA-4A25-B654-A2803D0A64A3");
    module.Add<PlayerStorageElementItemsChangedEvent>("B43C62B9-2E12-4E65-93FD-0E72CE35616A");
    module.Add<PlayerStorageItemChangedEvent>("EBACF2DA-3692-4E54-8F64-65F1245368C0");
    module.Add<PlayerStorageItemCountChangedEvent>("A6506198-8EAF-465B-9C1B-548583B2FAF9");
    module.Add<PlayerStorageItemDurabilityChangedEvent>("5909CB5B-A047-4BC5-862F-2CC2096C0B11");

    module.Add<CurrencyState>("53701F36-1C35-48AD-AAE6-CBF4F5685573");
    module.Add<PlayerCurrencyChangedEvent>("2E41B58E-4347-4F12-9C6B-6D7E6FF00802");
    module.Add<GiftCurrencyReceivedEvent>("7EBFD285-E82B-4027-B42C-62C8DC1064DB");
}

} // namespace Orvane::State
