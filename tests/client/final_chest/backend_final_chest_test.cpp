#include <map>

#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "platform/content/asset_reference.h"
#include "rules/locations/final_container_utils.h"
#include "services/contracts/meta.keys.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "state/containers/module.h"
#include "state/energy/energy_state.h"
#include "state/energy/module.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/module.h"
#include "state/inventory/player_storage_state.h"
#include "state/locations/locations_state.h"
#include "state/locations/module.h"
#include "state/player/module.h"
#include "support/backend/backend_final_container.h"
#include "support/backend/backend_rules.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/built_content/built_content.h"

// The test backend's final chests as a signed-in client reaches them: the Hollow Crypt's chest costs a key, or 10 gems
// for the better draw. The crypt is played alone, so its chest lies in the player's stored record of it.
namespace Orvane {
namespace {

namespace Wire = meta::goodspack::public_;
using Rules::FinalContainerOpenError;
using Service = Wire::FinalContainerEnergyPublicService;
using Method = Services::UnaryMethod<Wire::FinalContainerOpenRequest, Wire::FinalContainerOpenResponse>;

const Core::ItemId Gems = Core::IdOf<Core::ItemId>("gems");
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

struct BackendFinalChests : Testing::OnlineStoreTest {
    BackendFinalChests() {
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.energy", &State::RegisterEnergyStateTypes);
        TypeRegistry::AddModule("orvane.state.player", &State::RegisterPlayerStateTypes);
        TypeRegistry::AddModule("orvane.state.locations", &State::RegisterLocationStateTypes);
        StartOnline();
        Testing::MountBuiltContent();
        backend.Get<Testing::BackendFinalContainer>();
        Server().Change(user, State::PlayerInventoryLoadHandler().GetCreateEvents());
        // One key, and none coming back before the test is over; and 15 gems.
        Server().Change(user, {State::EnergyLastRestoreTimeChangedEvent{.Value = DateTime::UtcNow()},
                               State::EnergyKeysChangedEvent{.Delta = 1},
                               State::PlayerCurrencyChangedEvent{.Id = Gems, .Delta = 15}});
    }

    Wire::FinalContainerOpenResponse Open(const Method& method) {
        Wire::FinalContainerOpenRequest request;
        request.set_locationid(Crypt.Value);
        request.set_tier(0);
        request.set_rank(1);
        return Await(connector->Call(method, request));
    }

    int Keys() { return Server().Get<State::EnergyState>(user)->Keys; }
    // The crypt's chest in the player's record of it: none before it was opened.
    const State::ContainerState* Chest() {
        const Ref<State::LocationsState> locations = Server().Get<State::LocationsState>(user);
        const State::LocationState* crypt = locations ? locations->Locations.Find(Crypt) : nullptr;
        if (!crypt || !crypt->OpenedContainers.Contains(Rules::FinalContainerUtils::StoredChestContainerId)) {
            return nullptr;
        }
        const State::ContainerState* found = crypt->Containers.Find(Rules::FinalContainerUtils::StoredChestContainerId);
        chest = found ? std::optional(*found) : std::nullopt;
        return chest ? &*chest : nullptr;
    }
    void ClearTheCryptAgain() { Server().Change(user, {State::LocationResetEvent{.LocationId = Crypt}}); }

    std::optional<State::ContainerState> chest;
    std::int64_t HeldGems() { return Server().Get<State::CurrencyState>(user)->Currency.GetOrDefault(Gems); }
    std::vector<State::PlayerStorageElement> Stored() {
        const Ref<State::PlayerStorageState> storage = Server().Get<State::PlayerStorageState>(user);
        std::vector<State::PlayerStorageElement> elements;
        if (storage) {
            for (const auto& [id, element] : storage->Elements) {
                elements.push_back(element);
            }
        }
        return elements;
    }
};

// A key opens the chest once: the backend takes it, draws the rewards and puts them into the chest of the player's
// record in the same change; the chest then refuses another opening, and in a crypt cleared again, without another key
// the next try is refused with the price. Neither takes anything.
TEST_F(BackendFinalChests, AKeyOpensTheChestAndWithoutOneNothingIsTaken) {
    const std::size_t operations = backend.Get<Testing::BackendRules>().Operations;
    const Wire::FinalContainerOpenResponse opened = Open(Service::OpenDefault);
    EXPECT_EQ(opened.errorcode(), 0);
    EXPECT_EQ(opened.keyscost(), 1);
    EXPECT_FALSE(opened.newitems().empty()) << "the chest gave nothing";
    EXPECT_EQ(Keys(), 0) << "the backend did not take the key";
    EXPECT_EQ(backend.Get<Testing::BackendRules>().Operations, operations + 1) << "the price and rewards apart";
    ASSERT_TRUE(Chest()) << "the chest of the record is not opened";
    ASSERT_EQ(Chest()->Items.size(), static_cast<std::size_t>(opened.newitems_size()));
    for (int slot = 0; slot < opened.newitems_size(); ++slot) {
        EXPECT_EQ(*chest->Items[slot], Services::Converter::Convert(opened.newitems(slot))) << "slot " << slot;
    }
    EXPECT_TRUE(Stored().empty()) << "a key's rewards went to the storage";

    Server().Change(user, {State::EnergyKeysChangedEvent{.Delta = 1}});
    const Wire::FinalContainerOpenResponse again = Open(Service::OpenWithAds);
    EXPECT_EQ(again.errorcode(), static_cast<int>(FinalContainerOpenError::AlreadyOpened));
    EXPECT_TRUE(again.newitems().empty());
    EXPECT_EQ(Keys(), 1);
    Server().Change(user, {State::EnergyKeysChangedEvent{.Delta = -1}});

    ClearTheCryptAgain();
    const Wire::FinalContainerOpenResponse refused = Open(Service::OpenDefault);
    EXPECT_EQ(refused.errorcode(), static_cast<int>(FinalContainerOpenError::NotEnoughResources));
    EXPECT_EQ(refused.keyscost(), 1);
    EXPECT_TRUE(refused.newitems().empty());
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(HeldGems(), 15) << "a chest opened for keys took gems";
    EXPECT_FALSE(Chest()) << "a refused opening opened the chest";
    ASSERT_EQ(backend.Get<Testing::BackendFinalContainer>().Opens.size(), 3u);
}

// Gems buy the better draw once: the backend takes the price and names it, and in the same change puts the rewards
// into a new storage element, labelled as the chest labels it, and leaves the chest opened empty; short of it, the
// answer names the price and nothing is taken or stored. An ad's draw costs nothing and goes into the chest.
TEST_F(BackendFinalChests, GemsBuyTheBetterDrawAndAnAdCostsNothing) {
    const std::size_t operations = backend.Get<Testing::BackendRules>().Operations;
    const Wire::FinalContainerOpenResponse bought = Open(Service::OpenPremium);
    EXPECT_EQ(bought.errorcode(), 0);
    EXPECT_EQ(bought.spendprice().id(), Gems.Value);
    EXPECT_EQ(bought.spendprice().count(), 10u);
    EXPECT_FALSE(bought.newitems().empty());
    EXPECT_EQ(HeldGems(), 5);
    EXPECT_EQ(backend.Get<Testing::BackendRules>().Operations, operations + 1) << "the price and rewards apart";
    ASSERT_EQ(Stored().size(), 1u) << "the rewards are not in the storage";
    const State::PlayerStorageElement element = Stored().front();
    EXPECT_EQ(element.LabelId, Core::IdOf<Core::UILocalizationId>("final_chest.storage_label").Value);
    EXPECT_EQ(element.IconGuid, AssetReference::Parse("icons/items/chest").AssetGuid());
    std::map<Core::ItemId, std::int64_t> stored;
    std::map<Core::ItemId, std::int64_t> given;
    for (const State::Slot& slot : element.Items) {
        stored[slot->Id] += slot->Count;
    }
    for (const auto& wire : bought.newitems()) {
        const State::Item item = Services::Converter::Convert(wire);
        given[item.Id] += item.Count;
    }
    EXPECT_EQ(stored, given) << "the storage holds other than the answer names";
    ASSERT_TRUE(Chest()) << "the chest of the record is not opened";
    EXPECT_TRUE(Chest()->Items.empty()) << "the rewards for gems went into the chest too";

    ClearTheCryptAgain();
    const Wire::FinalContainerOpenResponse short_ = Open(Service::OpenPremium);
    EXPECT_EQ(short_.errorcode(), static_cast<int>(FinalContainerOpenError::NotEnoughResources));
    EXPECT_EQ(short_.spendprice().count(), 10u);
    EXPECT_EQ(HeldGems(), 5);
    EXPECT_EQ(Stored().size(), 1u) << "a refused opening stored something";

    const Wire::FinalContainerOpenResponse watched = Open(Service::OpenWithAds);
    EXPECT_EQ(watched.errorcode(), 0);
    EXPECT_FALSE(watched.newitems().empty());
    EXPECT_EQ(HeldGems(), 5);
    EXPECT_EQ(Keys(), 1);
    ASSERT_TRUE(Chest());
    EXPECT_EQ(Chest()->Items.size(), static_cast<std::size_t>(watched.newitems_size())) << "the ad's draw is not there";
}

// Each way to open the crypt's chest at its first rank gives the ingots that its card shows: the hoard doubles the
// chest's three for a key, and its card for gems shows three times that extra and its card for an ad twice it.
TEST_F(BackendFinalChests, EachWayToOpenGivesTheIngotsThatItsCardShows) {
    const Core::ItemId ingot = Core::IdOf<Core::ItemId>("iron_ingot");
    const auto ingots = [&](const Wire::FinalContainerOpenResponse& response) {
        EXPECT_EQ(response.errorcode(), 0);
        std::int64_t count = 0;
        for (const auto& wire : response.newitems()) {
            const State::Item item = Services::Converter::Convert(wire);
            count += item.Id == ingot ? item.Count : 0;
        }
        return count;
    };
    EXPECT_EQ(ingots(Open(Service::OpenDefault)), 3 * 2) << "for a key";
    ClearTheCryptAgain();
    EXPECT_EQ(ingots(Open(Service::OpenPremium)), 3 * (1 + 3)) << "for gems";
    ClearTheCryptAgain();
    EXPECT_EQ(ingots(Open(Service::OpenWithAds)), 3 * (1 + 2)) << "for an ad";
}

} // namespace
} // namespace Orvane
