/*
 * Defines how battle values travel in a NetworkBuffer and registers the codecs for them. In the
 * codecs written out here, Decode has to read the same parts in the same order as Encode writes
 * them. Larger codecs build on smaller ones from the registry: a slot may hold an item, and an
 * item consists of fixed fields and modifiers. That is why the order of registration at the end
 * matters.
 */
#include "battle/core/replication/systems/value_codecs.h"

#include "battle/core/replication/network_events.h"
#include "battle/core/replication/replica.h"
#include "platform/base/collections/fixed_text.h"
#include "platform/ecs/local_transform.h"
#include "relay/codecs/record_codec.h"
#include "state/items/item.h"
#include "state/items/item_codecs.h"

namespace Orvane::Battle {
namespace {

using namespace Relay;

// Units only turn about the vertical axis, so two components are enough.
class QuaternionCodec final : public Codec<Quaternion> {
public:
    // A turn of 90 degrees about the vertical axis has y and w of about 0.707 and zeros elsewhere,
    // so it arrives whole. The zeros are written here because dest may still hold another
    // rotation.
    void Decode(NetworkBuffer& buffer, Quaternion& dest) const override {
        dest.y = FloatFormatter::Read(buffer);
        dest.w = FloatFormatter::Read(buffer);
        dest.x = 0;
        dest.z = 0;
    }

    void Encode(const Quaternion& source, NetworkBuffer& buffer) const override {
        FloatFormatter::Write(source.y, buffer);
        FloatFormatter::Write(source.w, buffer);
    }
};

// A received text that is too long is cut.
class FixedString128BytesCodec final : public Codec<FixedString128Bytes> {
public:
    void Decode(NetworkBuffer& buffer, FixedString128Bytes& dest) const override {
        dest = StringFormatter::Read(buffer);
    }

    void Encode(const FixedString128Bytes& source, NetworkBuffer& buffer) const override {
        StringFormatter::Write(source.View(), buffer);
    }
};

// The modifiers travel last, and only as many as there are.
class ItemCodec final : public Codec<State::Item> {
public:
    explicit ItemCodec(const CodecRegistry& registry)
        : fixedFields(registry), modifierCodec(registry.GetCodec<State::Modifier>()) {}

    void Decode(NetworkBuffer& buffer, State::Item& dest) const override {
        fixedFields.Decode(buffer, dest);
        const int count = UShortFormatter::Read(buffer);
        for (int index = 0; index < count; ++index) {
            modifierCodec.Decode(buffer, dest.Modifiers[index]);
        }
    }

    void Encode(const State::Item& source, NetworkBuffer& buffer) const override {
        fixedFields.Encode(source, buffer);
        // The count goes ahead of the modifiers so that the reader knows how many follow. The loop
        // takes the entries from index 0, so the modifiers in use have to stand at the front: with
        // two of them, a 2 is followed by Modifiers[0] and Modifiers[1].
        const int count = State::CountModifiers(source.Modifiers);
        UShortFormatter::Write(static_cast<std::uint16_t>(count), buffer);
        for (int index = 0; index < count; ++index) {
            modifierCodec.Encode(source.Modifiers[index], buffer);
        }
    }

private:
    using Item = State::Item;

    // The fixed part of an item on the wire. Sender and receiver need the same list, and a member
    // added to Item is not sent until it is named here.
    RecordCodec<Item, &Item::Id, &Item::Count, &Item::Rank, &Item::Rarity, &Item::NormalizedExperience,
                &Item::Durability, &Item::Flags>
        fixedFields;
    const Codec<State::Modifier>& modifierCodec;
};

// An empty slot travels as a single false, a filled one as true followed by the item.
class NullableItemCodec final : public Codec<State::Slot> {
public:
    explicit NullableItemCodec(const CodecRegistry& registry) : itemCodec(registry.GetCodec<State::Item>()) {}

    void Decode(NetworkBuffer& buffer, State::Slot& dest) const override {
        // Clearing first makes an empty slot remove the item that dest held.
        dest.reset();
        if (BoolFormatter::Read(buffer)) {
            itemCodec.Decode(buffer, dest.emplace());
        }
    }

    void Encode(const State::Slot& source, NetworkBuffer& buffer) const override {
        BoolFormatter::Write(source.has_value(), buffer);
        if (source) {
            itemCodec.Encode(*source, buffer);
        }
    }

private:
    const Codec<State::Item>& itemCodec;
};

using LocalTransformCodec =
    RecordCodec<Ecs::LocalTransform, &Ecs::LocalTransform::Position, &Ecs::LocalTransform::Rotation>;
using BattleObjectIdCodec = RecordCodec<BattleObjectId, &BattleObjectId::Value>;
using PingNetworkEventCodec = RecordCodec<PingNetworkEvent>;
using SendTeamSignalNetworkEventCodec = RecordCodec<SendTeamSignalNetworkEvent>;

} // namespace

void RegisterBattleValueCodecs() {
    // ItemCodec asks the registry for a codec of State::Modifier, which is not in the list below,
    // so the item codecs of the state go first. Within the list, ItemCodec stands ahead of
    // NullableItemCodec, which looks up the codec of State::Item.
    State::RegisterItemCodecs();
    RegisterCodecs<ItemCodec, NullableItemCodec, QuaternionCodec, LocalTransformCodec, FixedString128BytesCodec,
                   BattleObjectIdCodec, PingNetworkEventCodec, SendTeamSignalNetworkEventCodec>();
}

} // namespace Orvane::Battle
