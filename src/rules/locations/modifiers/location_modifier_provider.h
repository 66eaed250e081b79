#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/random/random.h"
#include "platform/base/random/xorshift_random.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Rules {

struct LocationModifierRegistry;
struct LocationModifierTriggerChanceMultiplierParameters;

// All that decides which modifiers may act.
struct LocationModifierAttributes {
    Core::LocationId LocationId;
    std::uint8_t LocationTier = 0;
    std::uint16_t LocationRank = 0;
    DateTime RequestTime; // chooses the season of the astral tide
};

struct LocationModifierIdToChance {
    Core::LocationModifierId LocationModifierId;
    float Chance = 0;

    // The two rolls differ on purpose where the draw equals the chance.
    bool Roll(Random& random) const { return random.NextDouble() < Chance; }
    bool Roll(XorshiftRandom& random) const { return random.NextFloat() <= Chance; }

    bool operator==(const LocationModifierIdToChance&) const = default;
};

using LocationModifierList = std::vector<LocationModifierIdToChance>;

class ILocationModifierBySourceProvider : public virtual Object {
public:
    virtual std::vector<Core::LocationModifierId>
    GetModifierIds(const LocationModifierAttributes& attributes) const = 0;
};

// Lists the modifiers that may act. Whoever handles a type of them rolls the chances.
class ILocationModifierProvider : public virtual Object {
public:
    // A modifier that two sources name is listed twice.
    virtual LocationModifierList GetModifiers(const LocationModifierAttributes& attributes) = 0;

    // Only those with a chance above 0.
    LocationModifierList GetPossibleModifiers(const LocationModifierAttributes& attributes);
};

// Lets the modifiers that change the chances of others have their turn.
class LocationModifierTriggerChanceMultiplier final : public Data {
public:
    explicit LocationModifierTriggerChanceMultiplier(Ref<LocationModifierRegistry> registry);
    ~LocationModifierTriggerChanceMultiplier() override;

    void Modify(LocationModifierList& modifiers, std::uint16_t locationRank);

private:
    using Multiplier = LocationModifierTriggerChanceMultiplierParameters;

    bool IsTarget(const Multiplier& multiplier, Core::LocationModifierId id) const;

    Ref<LocationModifierRegistry> locationModifierRegistry;
    Random random;
};

class LocationModifierProvider final : public Data, public ILocationModifierProvider {
public:
    LocationModifierProvider(Ref<LocationModifierRegistry> registry,
                             Ref<LocationModifierTriggerChanceMultiplier> multiplier,
                             std::vector<Ref<ILocationModifierBySourceProvider>> providers);
    ~LocationModifierProvider() override;

    LocationModifierList GetModifiers(const LocationModifierAttributes& attributes) override;
    // An unknown modifier has the chance 1.
    LocationModifierIdToChance GetModifierToChance(Core::LocationModifierId modifierId, std::uint16_t rank) const;

private:
    Ref<LocationModifierRegistry> locationModifierRegistry;
    Ref<LocationModifierTriggerChanceMultiplier> locationModifierTriggerChanceMultiplier;
    std::vector<Ref<ILocationModifierBySourceProvider>> providers;
};

} // namespace Orvane::Rules
