/*
 * Defines the two forms in which an effect chain travels: a flat event record, and numbered fields
 * for a relay object whose source and target are nested structures. Both carry the same start
 * data. The object form adds the server time of the start, from which a late receiver works out
 * the chain's age.
 */
#pragma once

#include <cstdint>

#include "battle/core/replication/templates.h"
#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/battle/weapon_type.h"

// A chain travels as what it was started with, its random state included; each member then plays it alone.
namespace Orvane::Battle {

struct CreateEffectChainNetworkEvent {
    static constexpr Relay::FieldId::Event EventId{3004};

    Core::EffectChainId ChainId;
    Relay::NetworkObjectId SourceEntity;
    float SourceDamageMultiplier = 0;
    std::int64_t SourceTeamId = 0;
    bool SourcePvPMode = false;
    Core::SkillId SourceSkillId;
    Rules::WeaponType SourceWeaponType{};
    // The chain's random state as the sender read it; a received copy starts from this state.
    std::uint32_t RandomSeed = 0;
    // Empty for none.
    Relay::NetworkObjectId TargetEntity;
    // Sent besides the entity, so a receiver that does not know the target still has its place.
    Vector3 TargetPosition;
    Vector3 ChainPosition;
    bool IsCrit = false;
    Core::DamageTypeId DamageType;
};

struct EffectChainSourceData {
    Relay::NetworkObjectId Entity;
    float DamageMultiplier = 0;
    std::int64_t TeamId = 0;
    bool PvPMode = false;
    Core::SkillId SkillId;
    Rules::WeaponType WeaponType{};
};

struct EffectChainTargetData {
    // Empty for none.
    Relay::NetworkObjectId Entity;
    Vector3 Position;
};

struct EffectChainTemplate {
    static constexpr std::uint16_t Id = Template::Ids::EffectChain;

    static constexpr Relay::FieldId::Structure ChainId{1301};
    static constexpr Relay::FieldId::Double StartServerTime{1302};
    // The seed widened to a Long; the receiver casts it back to std::uint32_t.
    static constexpr Relay::FieldId::Long RandomSeed{1303};
    static constexpr Relay::FieldId::Structure SourceData{1304};
    static constexpr Relay::FieldId::Structure TargetData{1305};
    static constexpr Relay::FieldId::Structure ChainPosition{1306};
    static constexpr Relay::FieldId::Long IsCrit{1307};
    static constexpr Relay::FieldId::Structure DamageType{1308};
};

} // namespace Orvane::Battle
