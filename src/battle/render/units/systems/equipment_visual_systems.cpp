/*
 * Carries changes in a unit's equipment and looks from its entity to the objects that show them.
 * Each system picks the units whose presets changed, resolves the presets to visuals through
 * registries, and sends the result to the unit's group. PlayerCustomizationAuthoring feeds this
 * path from the other end: it copies the chosen looks from the store to the player's entity, and
 * that write is what the armour and backpack systems then pick up as a change.
 */
#include "battle/client/player/player_entity.h"
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/client/skill/systems/declarations.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/units/attack_providers.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/customization_visual_utils.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/units/systems/declarations.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "platform/base/types/registry.h"
#include "rules/battle/weapon_preset.h"
#include "rules/items/armor_set_registry.h"
#include "rules/skins/customization_utils.h"
#include "state/player/customization_state.h"

namespace Orvane::Battle {

namespace {

// The weapon in hand is shown in the unit's hands.
class SetWeaponVisualSystem final : public System {
    void OnUpdate() override {
        const auto* visuals = FindSingleton<WeaponVisualRegistry>();
        if (!visuals) {
            return;
        }
        for (const auto [unit, preset, index] : units) {
            // Any index other than Main means the second weapon.
            const Rules::WeaponSlot& slot = index == Rules::WeaponPresetIndex::Main ? preset.Weapon1 : preset.Weapon2;
            const WeaponVisualEntry* visual = visuals->TryGet(slot.Id);
            GroupComponent* group = FindUnitGroup(*this, unit);
            // A weapon without a visual entry sends nothing, so the last weapon sent to the group
            // stands.
            if (!visual || !group) {
                continue;
            }
            // The damage type comes from the unit's parameters, not from the preset, and
            // index.Value selects the element that belongs to the weapon in hand. The query
            // demands WeaponParameters for this read.
            const Core::DamageTypeId damageType = Get<WeaponParameters>(unit)[index.Value].DamageType;
            // This message also reaches the flinch component, DamageAnimationFX, which takes its
            // layer weights from it.
            group->Send(UpdateUnitWeapons::WithValues(slot.Id, *visual, static_cast<Core::RarityType>(slot.Rarity),
                                                      damageType));
        }
    }

    // Not limited to players: any unit with these components is served. A swap between the two
    // weapons counts as a change even when the preset itself stays the same.
    Query<Entity, Rules::WeaponPreset, Rules::WeaponPresetIndex,
          With<UnitVisualReference, RootEntityReference, WeaponParameters>,
          Changed<Rules::WeaponPreset, Rules::WeaponPresetIndex>>
        units{*this, Required};
};

// A player's armour and looks make its body.
class SetArmorVisualSystem final : public System {
    // OnUpdate dereferences the provider without a check and relies on this requirement.
    void OnCreate() override { Require<UnitCustomizationProvider>(); }

    void OnUpdate() override {
        const auto* visuals = FindSingleton<ArmorVisualRegistry>();
        const auto* sets = FindSingleton<Rules::ArmorSetRegistry>();
        if (!visuals || !sets) {
            return;
        }
        const UnitCustomizationProvider& provider = *FindSingleton<UnitCustomizationProvider>();
        // Get, unlike a TryGet, leaves no room for a missing entry: the registry must contain the
        // naked set.
        const Rules::ArmorSetEntry& naked = sets->Get(Rules::ArmorSetUtility::NakedSetId);
        for (const auto [unit, armor, customization, sex] : players) {
            GroupComponent* group = FindUnitGroup(*this, unit);
            if (!group) {
                continue;
            }
            group->Send(UpdateUnitBody::WithValues(
                CustomizationUtils::GetParts(*visuals, armor, customization, naked, provider, sex.Value)));
        }
    }

    // Sex is read but isn't among the watched components, so a change of it alone doesn't send a
    // new body.
    Query<Entity, Rules::ArmorPreset, Rules::CustomizationPreset, SexParameter, With<Player, RootEntityReference>,
          Changed<Rules::ArmorPreset, Rules::CustomizationPreset>>
        players{*this, Required};
};

// A player's backpack, or its look of one, on its back; none while the backpack is hidden.
class SetBackpackVisualSystem final : public System {
    void OnCreate() override { Require<UnitCustomizationProvider>(); }

    void OnUpdate() override {
        const auto* visuals = FindSingleton<BackpackVisualRegistry>();
        if (!visuals) {
            return;
        }
        const UnitCustomizationProvider& provider = *FindSingleton<UnitCustomizationProvider>();
        for (const auto [unit, backpack, customization] : players) {
            GroupComponent* group = FindUnitGroup(*this, unit);
            if (!group) {
                continue;
            }
            // Stays empty unless a branch below fills it. Hidden comes first and beats a chosen
            // look, which in turn beats the backpack worn: with a look chosen and IsHidden set,
            // the reference is still empty.
            AssetReference visual;
            if (backpack.IsHidden) {
            } else if (customization.BackpackId != Core::UnitCustomizationId()) {
                visual = provider.GetBackpackPart(customization.BackpackId);
            } else if (const BackpackVisualEntry* entry =
                           visuals->TryGet(Core::BackpackId(backpack.Backpack.Id.Value))) {
                visual = entry->VisualReference;
            }
            // Sent even when the reference is empty, as for a hidden backpack or one without an
            // entry; otherwise the group would never learn that the earlier one no longer applies.
            group->Send(UpdateUnitBackpack::WithValues(visual));
        }
    }

    Query<Entity, Rules::BackpackPreset, Rules::CustomizationPreset, With<Player, RootEntityReference>,
          Changed<Rules::BackpackPreset, Rules::CustomizationPreset>>
        players{*this, Required};
};

// Puts the looks that the player chose on the player's unit.
class PlayerCustomizationAuthoring final : public ObjectComponent {
    // The state may have been filled before this component came on, so Init copies it once without
    // waiting for a change.
    void Init() override { UpdatePreset(); }
    void OnChange(const StateChanged<State::CustomizationState>&) { UpdatePreset(); }

    void UpdatePreset() {
        Ecs::EntityManager& entities = world->EntityManager();
        const std::optional<Ecs::Entity> player = PlayerAuthoringUtils::TryGetPlayerEntity(entities);
        // Without a player entity that carries the preset there is nothing to write to, and the
        // looks wait for the next call of this method.
        if (!player || !entities.Has<Rules::CustomizationPreset>(*player)) {
            return;
        }
        const Rules::CustomizationPreset preset =
            Rules::CustomizationUtils::GetCustomizationPreset(*store->Get<State::CustomizationState>());
        // A write marks the component as changed, and the armour and backpack systems would then
        // send their visuals again, so an equal preset isn't written.
        if (entities.Get<Rules::CustomizationPreset>(*player) != preset) {
            entities.Set(*player, preset);
        }
    }

    Need<EcsWorld> world;
    Need<IStore> store;
    Need<State::CustomizationState> customizationState;

    ORVANE_FIELDS(world, store, customizationState)
    ORVANE_HANDLERS(OnChange)
};

} // namespace

void AddEquipmentVisualSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<PlayerCustomizationAuthoring, UnitWeaponDamageTypeProvider>();
    systems.Add<SetWeaponVisualSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::PlayerRequestSkillActionSystem>();
    // Armour and backpack have no order between them: they send different messages and write no
    // components, so either may run first.
    systems.Add<SetArmorVisualSystem>().After<Systems::UpdatePlayerVisualSystem>();
    systems.Add<SetBackpackVisualSystem>().After<Systems::UpdatePlayerVisualSystem>();
}

} // namespace Orvane::Battle
