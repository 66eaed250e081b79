/*
 * Turns the effects of location modifiers into debuffs, chains and systems of the battle world.
 * The factory finds the strategy for an effect by the type of its parameters, and that strategy
 * then picks out the effects of its type and handles them together. What the strategies produce
 * goes through the shared LocationEffectContext: buffer entries and chains are recorded in its
 * Commands, systems are added to its World, and HasAnyEffect is raised along the way.
 */
#include "battle/locations/modifiers/systems/effect_strategies.h"

#include "battle/core/effects/chains/chain_creation.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "battle/locations/modifiers/systems/registration.h"
#include "rules/battle/effect_chain_registry.h"

namespace Orvane::Battle {
namespace {

// TParameters alone decides which effects a strategy takes. Process may be given a mixed span, as
// it skips the other types. Since one call handles every match in the span, a second call with the
// same span would apply them again.
template <class TParameters>
class BaseLocationModifierEffectStrategy : public ILocationModifierEffectStrategy {
protected:
    using Effects = std::vector<std::pair<const TParameters&, Rules::LocationModifierIdToChance>>;

    // Ids are appended as they come, without a check for duplicates: 7 and 7 leave two entries.
    static void RecordActive(LocationEffectContext& context, const std::vector<Core::LocationModifierId>& ids) {
        for (const Core::LocationModifierId id : ids) {
            context.Commands.Append(context.Source, id);
        }
    }

private:
    virtual void ProcessInternal(LocationEffectContext& context, const Effects& effects) const = 0;

    bool CanHandle(const LocationModifierEffect& effect) const final { return effect.Parameters.As<TParameters>(); }

    void Process(LocationEffectContext& context, std::span<const LocationModifierEffect> effects) const final {
        // The pairs refer to the parameters inside the effects and do not own them, so a strategy
        // must copy whatever has to outlive this call.
        Effects handled;
        for (const LocationModifierEffect& effect : effects) {
            if (const auto* parameters = effect.Parameters.As<TParameters>()) {
                handled.emplace_back(*parameters, effect.Modifier);
            }
        }
        ProcessInternal(context, handled);
    }
};

class LocationModifierEffectAstralDebuffStrategy final
    : public BaseLocationModifierEffectStrategy<Rules::LocationModifierEffectAstralDebuffParameters> {
    void ProcessInternal(LocationEffectContext& context, const Effects& effects) const override {
        for (const auto& [debuff, modifier] : effects) {
            // One roll decides for both buffers, so a debuff never gets in without the id of its
            // modifier.
            if (modifier.Roll(context.Random)) {
                context.Commands.Append(context.Source, LocationModifierAstralDebuffBufferElement{debuff.DebuffMaxPower,
                                                                                                  debuff.DebuffPower});
                context.Commands.Append(context.Source, modifier.LocationModifierId);
                context.HasAnyEffect = true;
            }
        }
    }
};

// These are rolled at each death, not here.
class LocationModifierEffectOnDeathStrategy final
    : public BaseLocationModifierEffectStrategy<Rules::LocationModifierEffectOnDeathParameters> {
    void ProcessInternal(LocationEffectContext& context, const Effects& effects) const override {
        std::vector<Core::LocationModifierId> ids;
        std::vector<LocationModifierEffectChainIdToChance> chains;
        for (const auto& [parameters, modifier] : effects) {
            ids.push_back(modifier.LocationModifierId);
            for (const Core::EffectChainId chainId : parameters.EffectChainIds) {
                // Each chain takes along the chance of its modifier: a modifier with two chains
                // gives two entries with the same chance.
                chains.push_back({chainId, modifier.Chance});
            }
        }
        // If none of the modifiers names a chain, no id is recorded and no system is added.
        if (!chains.empty()) {
            context.HasAnyEffect = true;
            RecordActive(context, ids);
            // One system serves the chains of all these modifiers together, and takes over the
            // list.
            context.World.AddSystem(EffectOnDeathSystemEntry(std::move(chains)));
        }
    }
};

class LocationModifierEffectOnStartStrategy final
    : public BaseLocationModifierEffectStrategy<Rules::LocationModifierEffectOnStartParameters> {
    void ProcessInternal(LocationEffectContext& context, const Effects& effects) const override {
        std::vector<Core::LocationModifierId> ids;
        std::vector<Rules::EffectChainParameters> chains;
        for (const auto& [parameters, modifier] : effects) {
            // A modifier is rolled once for all its chains: one with three chains starts all three
            // or none.
            if (modifier.Roll(context.Random)) {
                ids.push_back(modifier.LocationModifierId);
                chains.insert(chains.end(), parameters.EffectChainParameters.begin(),
                              parameters.EffectChainParameters.end());
                context.HasAnyEffect = true;
            }
        }
        if (chains.empty()) {
            return;
        }
        for (const Rules::EffectChainParameters& chain : chains) {
            Start(context, chain);
        }
        RecordActive(context, ids);
        // One system is enough however many chains have the flag, and without such a chain it is
        // not added.
        if (FindFirst(chains, &Rules::EffectChainParameters::DisableOnLocationComplete)) {
            context.World.AddSystem(CompleteEffectOnLocationEndedSystemEntry());
        }
    }

    // The location is on nobody's side; the chain's own configuration says whom it reaches.
    static void Start(LocationEffectContext& context, const Rules::EffectChainParameters& parameters) {
        const auto& entry = context.World.Singleton<Rules::EffectChainRegistry>().Get(parameters.EffectChainId);
        const EffectChainStart start{.Source = {.Entity = context.Source, .TeamId = -1}, .Random = context.Random};
        const Entity chain = EffectUtils::CreateEffectChain(context.Commands, EffectUtils::OwnEffectChainComponents(),
                                                            parameters.EffectChainId, entry, start);
        // The tag sets this chain apart from those that go on after the location is complete.
        if (parameters.DisableOnLocationComplete) {
            context.Commands.Add<DisableOnLocationCompleteEffectTag>(chain);
        }
    }
};

} // namespace

const ILocationModifierEffectStrategy*
LocationModifierEffectStrategyFactory::GetStrategy(const LocationModifierEffect& effect) {
    // The strategies have no fields of their own, so one instance of each can serve every call.
    // They live until the program ends, and the caller must not delete the pointer it gets.
    static const LocationModifierEffectAstralDebuffStrategy astralDebuff;
    static const LocationModifierEffectOnDeathStrategy onDeath;
    static const LocationModifierEffectOnStartStrategy onStart;
    const ILocationModifierEffectStrategy* const strategies[] = {&astralDebuff, &onDeath, &onStart};
    // FindFirst gives a pointer to an element of the local array, so the strategy pointer is
    // copied out of it before the array goes. An effect that no strategy handles gives null, which
    // the caller has to check for.
    const auto* found = FindFirst(strategies, [&](const auto* strategy) { return strategy->CanHandle(effect); });
    return found ? *found : nullptr;
}

} // namespace Orvane::Battle
