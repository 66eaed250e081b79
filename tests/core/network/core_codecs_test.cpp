/*
 * Fixes the bytes that the core codecs produce for identifiers, users and events. The fixture
 * registers the core codecs and those of the two sample records and then builds the registry,
 * which the tests use for encoding and decoding. Registration has to come before Build.
 */
#include <gtest/gtest.h>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/network/core_codecs.h"
#include "core/network/network_event.h"
#include "relay/codecs/record_codec.h"
#include "support/relay/wire.h"

namespace Orvane::Core {
namespace {

using Testing::Decoded;
using Testing::Encoded;

// EventId is what makes this an INetworkEvent; Travel lacks it and is not one.
struct Loot {
    static constexpr Relay::FieldId::Event EventId{NetworkEventIdBases::RoomEvents + 1};

    ItemId Item;
    WeaponId Weapon;
};

struct Travel {
    LocationId Target;
};

static_assert(INetworkEvent<Loot> && INetworkEvent<EmptyEvent> && !INetworkEvent<Travel>);

class CoreCodecs : public testing::Test {
protected:
    CoreCodecs() {
        RegisterCoreCodecs();
        Relay::RegisterCodecs<Relay::RecordCodec<Loot>,
                              Relay::RecordCodec<Travel, Relay::SentAs<int>(&Travel::Target)>>();
        registry = Relay::CodecRegistryBuilder::Build();
    }

    Ref<Relay::CodecRegistry> registry;
};

TEST_F(CoreCodecs, IdsAreFourBytesAndEventIdsStayOut) {
    // Numbers go high byte first: 258 is 0x0102, hence 00 00 01 02. The eight bytes are the two
    // fields, with nothing for EventId.
    EXPECT_EQ(Encoded(*registry, Loot{ItemId(258), WeaponId(-1)}), "00 00 01 02 FF FF FF FF");
    EXPECT_EQ(Decoded<ItemId>(*registry, "FF FF FF FF"), ItemId(-1));
    EXPECT_EQ(Decoded<Travel>(*registry, "00 00 00 09").Target, LocationId(9));
    EXPECT_EQ(Encoded(*registry, EmptyEvent{Loot::EventId}), "");
}

TEST_F(CoreCodecs, AUserTravelsAsTheTextOfItsGuid) {
    const UserId user{Guid::Parse("580B8CAD-EB9B-49E2-8217-FD4F710E8B0B")};
    const std::string hex = Encoded(*registry, user);
    // The leading 0x24 is 36, the length of the Guid text.
    EXPECT_EQ(Testing::BufferOf(hex).Text(), "\x24" + std::string("580b8cad-eb9b-49e2-8217-fd4f710e8b0b"));
    EXPECT_EQ(Decoded<UserId>(*registry, hex), user);
    // A well-formed text of one character, "a", which is no Guid.
    EXPECT_THROW(Decoded<Guid>(*registry, "01 61"), FormatException);
}

} // namespace
} // namespace Orvane::Core
