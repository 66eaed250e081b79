#pragma once

#include "battle/core/replication/templates.h"
#include "configuration/values/progressive.h"
#include "core/ids/ids.h"
#include "platform/base/collections/fixed_list.h"
#include "platform/ecs/command_buffer.h"

namespace Orvane::Battle {

// On the source of the location's effects: one astral debuff that is in force. In percent.
struct LocationModifierAstralDebuffBufferElement {
    static constexpr auto Traits = Ecs::BufferOf();

    int DebuffMaxPower = 0;
    Configuration::ProgressiveInt DebuffPower; // by location rank

    bool operator==(const LocationModifierAstralDebuffBufferElement&) const = default;
};

// On a chain that ends when the location, or the stage of a maze floor, is complete.
struct DisableOnLocationCompleteEffectTag {};

// The two buffers of the source as they travel.
using LocationModifierIdList = FixedList128Bytes<Core::LocationModifierId>;
using LocationModifierAstralDebuffList = FixedList64Bytes<LocationModifierAstralDebuffBufferElement>;

struct LocationEffectSourceTemplate {
    static constexpr std::uint16_t Id = Template::Ids::LocationEffectSource;
    static constexpr Relay::FieldId::Structure LocationModifierIds{1401};
    static constexpr Relay::FieldId::Structure LocationModifierAstralDebuff{1402};
};

namespace LocationEffectSourceUtils {

// Records a source with empty buffers. That of LocationModifierId is for the effect modifiers that are in force.
Ecs::Entity CreateLocationEffectSource(Ecs::CommandBuffer& commands);

} // namespace LocationEffectSourceUtils

} // namespace Orvane::Battle
