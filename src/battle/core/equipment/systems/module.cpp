/*
 * Shares players' equipment between members and applies two of its effects: worn armour raises the
 * base armour value, and a consumable cooldown is switched off when its time is over. Each
 * replicated component has a send and a receive system tied to the same template field. Class and
 * armour pass through AcceptReceived before they are stored; backpack, accessory and customization
 * do not.
 */
#include "battle/core/equipment/systems/module.h"

#include "battle/core/equipment/consumable_cooldown.h"
#include "battle/core/equipment/received_equipment.h"
#include "battle/core/parameters/change_observe_system.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "rules/items/armor_registry.h"

namespace Orvane::Battle {
namespace {

using Rules::AccessoryPreset, Rules::ActiveClass, Rules::ArmorPreset, Rules::BackpackPreset, Rules::CustomizationPreset;

// Stores a received value unless it names something that this client's configuration lacks.
template <class TComponent>
class ReceiveCheckedSystem final : public ReceiveSystem<TComponent> {
public:
    using ReceiveSystem<TComponent>::ReceiveSystem;

private:
    void Set(CommandBuffer& commands, Entity entity, const TComponent& value) override {
        // A value for an entity that lacks the component is dropped, not added. Has comes first,
        // so AcceptReceived is not even asked about such an entity.
        if (this->template Has<TComponent>(entity) && AcceptReceived(*this, value)) {
            commands.Set(entity, value);
        }
    }
};

// Adds the armour of the four pieces while a player's base values are rebuilt.
class ArmorParameterChangedByArmorSystem final : public System {
    void OnUpdate() override {
        for (auto [preset, armor] : players) {
            // Adds to BaseValue instead of replacing it, so a second run within the same rebuild
            // would count the armour twice.
            armor.Write().BaseValue += CalculateAddedByArmorValue(preset);
        }
    }

    // The order is fixed, so that all members round alike.
    float CalculateAddedByArmorValue(const ArmorPreset& preset) const {
        return ArmorOf(preset.Helmet) + ArmorOf(preset.Body) + ArmorOf(preset.Pants) + ArmorOf(preset.Boots);
    }

    float ArmorOf(const Rules::ArmorSlot& slot) const {
        // A slot with id 0 adds nothing and must not reach the registry, because AcceptReceived
        // lets 0 through without checking that it is configured.
        if (slot.Id.Value == 0) {
            return 0;
        }
        return Singleton<Rules::ArmorRegistry>().Get(slot.Id).GetByRankAndRarity(slot.Rank, slot.Rarity).Armor;
    }

    Query<ArmorPreset, Writable<ArmorParameter>, With<Player, UpdateUnitBaseParametersRequestTag>> players{*this};
};

class ConsumableItemCooldownSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, cooldown] : cooling) {
            // The end itself is included: with End at 12.5, an update at 12.5 already lifts the
            // cooldown. Only the enabled flag changes; Start and End keep their values.
            if (cooldown.End <= ElapsedTime()) {
                SetEnabled<ConsumableCooldown>(player, false);
            }
        }
    }

    Query<Entity, ConsumableCooldown> cooling{*this, Required};
};

void AddReplication(SystemRegistry& systems) {
    using Fields = PlayerTemplate;
    // Sender and receiver of a component must name the same field, or a value would be read as
    // another component. The systems are instances of shared templates, so they are given names of
    // their own.
    systems.Add<SendStructureSystem<ActiveClass>>(Fields::ActiveClass).Named("SendActiveClassSystem");
    systems.Add<SendStructureSystem<ArmorPreset>>(Fields::ArmorPreset).Named("SendArmorSystem");
    systems.Add<SendStructureSystem<BackpackPreset>>(Fields::BackpackPreset).Named("SendBackpackPresetSystem");
    systems.Add<SendStructureSystem<AccessoryPreset>>(Fields::AccessoryPreset).Named("SendAccessoryPresetSystem");
    systems.Add<SendStructureSystem<CustomizationPreset>>(Fields::CustomizationPreset).Named("SendCustomizationSystem");

    systems.Add<ReceiveCheckedSystem<ActiveClass>>(Fields::ActiveClass).Named("ReceiveActiveClassSystem");
    systems.Add<ReceiveCheckedSystem<ArmorPreset>>(Fields::ArmorPreset).Named("ReceiveArmorSystem");
    // AcceptReceived has overloads for the class and the armour only, so these three use the plain
    // receiver.
    systems.Add<ReceiveComponentSystem<BackpackPreset>>(Fields::BackpackPreset).Named("ReceiveBackpackPresetSystem");
    systems.Add<ReceiveComponentSystem<AccessoryPreset>>(Fields::AccessoryPreset).Named("ReceiveAccessoryPresetSystem");
    systems.Add<ReceiveComponentSystem<CustomizationPreset>>(Fields::CustomizationPreset)
        .Named("ReceiveCustomizationSystem");
}

} // namespace

void RegisterEquipmentTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    systems.Add<ArmorParameterChangedByArmorSystem>().In<Systems::UpdateParametersByPresetItemsSystemGroup>();
    systems.Add<ConsumableItemCooldownSystem>();

    // CustomizationPreset is replicated but gets no observer here.
    systems.Add<ChangeObserveSystem<ActiveClass>>().Named("ClassChangeObserveSystem");
    systems.Add<ChangeObserveSystem<ArmorPreset>>().Named("ArmorPresetChangeObserveSystem");
    systems.Add<ChangeObserveSystem<BackpackPreset>>().Named("BackpackPresetChangeObserveSystem");
    systems.Add<ChangeObserveSystem<AccessoryPreset>>().Named("AccessoryPresetChangeObserveSystem");

    AddReplication(systems);
}

} // namespace Orvane::Battle
