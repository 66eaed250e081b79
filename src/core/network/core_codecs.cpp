/*
 * Defines how ids, GUIDs and the small records around them travel, and makes those codecs known to
 * the relay. Ids share one template that sends their number, a GUID has a codec of its own, and
 * the records use the relay's templates. Nothing registers itself: it all happens when
 * RegisterCoreCodecs is called.
 */
#include "core/network/core_codecs.h"

#include "core/ids/ids.h"
#include "core/ids/session.h"
#include "core/ids/user_id.h"
#include "core/network/network_event.h"
#include "relay/codecs/record_codec.h"
#include "relay/codecs/standard_codecs.h"

namespace Orvane::Core {
namespace {

// Fits any id whose Value the integer formatter can write and read back.
template <typename Id>
class IdCodec final : public Relay::Codec<Id> {
public:
    void Decode(Relay::NetworkBuffer& buffer, Id& dest) const override {
        dest.Value = Relay::IntFormatter::Read(buffer);
    }

    // Only the number is written, not the kind of id, so the reader must already know which id
    // type to decode.
    void Encode(const Id& source, Relay::NetworkBuffer& buffer) const override {
        Relay::IntFormatter::Write(source.Value, buffer);
    }
};

// A GUID travels as its text.
class GuidCodec final : public Relay::Codec<Guid> {
public:
    // The two directions must agree on the text: whatever ToString writes, Parse has to accept.
    void Decode(Relay::NetworkBuffer& buffer, Guid& dest) const override {
        dest = Guid::Parse(Relay::StringFormatter::Read(buffer));
    }

    void Encode(const Guid& source, Relay::NetworkBuffer& buffer) const override {
        Relay::StringFormatter::Write(source.ToString(), buffer);
    }
};

using UserIdCodec = Relay::RecordCodec<UserId, &UserId::Guid>;
using SessionCodec = Relay::RecordCodec<Session, &Session::Guid>;
using EmptyEventCodec = Relay::EmptyCodec<EmptyEvent>;

// Wraps each type in IdCodec, so that the lists below name only the ids. A new id that travels
// needs a place in one of them.
template <typename... Ids>
void RegisterIdCodecs() {
    Relay::RegisterCodecs<IdCodec<Ids>...>();
}

} // namespace

void RegisterCoreCodecs() {
    Relay::RegisterCodecs<GuidCodec, UserIdCodec, SessionCodec, EmptyEventCodec>();
    RegisterIdCodecs<ItemId, ItemModifierId, RarityId, ArmorSetId, ConsumableId, WeaponId, ArmorId, BackpackId,
                     ToolId>();
    RegisterIdCodecs<ClassId, ClassTalentId, RoleId, StatId, SkillId, ExperienceModifierId, UnitCustomizationId,
                     FractionId, ReputationRestrictionId>();
    RegisterIdCodecs<UnitId, UnitTypeId, UnitParameterId, UnitAIRoamingConfigId, AllyId, AllyPresetId, TrapId,
                     InteractionId, DamageTypeId, ElementalId, EffectId, EffectChainId, EffectEmitterId,
                     HealthChangeIndicatorId>();
    RegisterIdCodecs<LocationModifierId, EnergyConfigId, EnergyConfigGroupId, MazeAbilityId, QuestId>();
}

} // namespace Orvane::Core
