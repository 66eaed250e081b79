#include "battle/core/replication/systems/value_codecs.h"

#include "battle/core/replication/network_events.h"
#include "battle/core/replication/replica.h"
#include "platform/base/collections/fixed_text.h"
#include "platform/ecs/local_transform.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using namespace Relay;

// Units only turn about the vertical axis, so two components are enough.
class QuaternionCodec final : public Codec<Quaternion> {
public:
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

using LocalTransformCodec =
    RecordCodec<Ecs::LocalTransform, &Ecs::LocalTransform::Position, &Ecs::LocalTransform::Rotation>;
using BattleObjectIdCodec = RecordCodec<BattleObjectId, &BattleObjectId::Value>;
using PingNetworkEventCodec = RecordCodec<PingNetworkEvent>;
using SendTeamSignalNetworkEventCodec = RecordCodec<SendTeamSignalNetworkEvent>;

} // namespace

void RegisterBattleValueCodecs() {
    RegisterCodecs<QuaternionCodec, LocalTransformCodec, FixedString128BytesCodec, BattleObjectIdCodec,
                   PingNetworkEventCodec, SendTeamSignalNetworkEventCodec>();
}

} // namespace Orvane::Battle
