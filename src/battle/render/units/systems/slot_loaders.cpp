/*
 * Puts weapon and backpack models into the slots of a unit and decides when the weapons are seen.
 * An update event names an asset and the loader of that slot drops the old part, loads the new one
 * and hangs it in the slot; a part that is ready before its slot waits hidden under the owner.
 * WeaponVisibleController loads nothing itself: it sends UpdateUnitWeapons to the unit's group,
 * which the two weapon loaders handle, and switches the visibility of the slots.
 */
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/vfx/markers/emission.h"
#include "core/content/content_extensions.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"
#include "platform/scene/routine.h"
#include "rules/battle/weapon_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_utils.h"

namespace Orvane::Battle {

namespace {

// The part that a slot loader has put in, and what it was asked for.
struct PartInstance {
    // Empty until the load has finished and again after an unload, while reference already names
    // what was asked for.
    Handle<SceneObject> transform;
    AssetReference reference;
    Core::RarityType rarityType = Core::RarityType::Common;

    // Local placement kept.
    void SetParent(const SceneParent& parent) const {
        if (transform) {
            transform->SetParent(parent, false);
        }
    }

    void SetEnabled(bool value) const {
        if (transform) {
            transform->SetActive(value);
        }
    }
};

// Loads the part of one slot, and puts it there; only the latest request counts.
template <class TSlot>
class UnitSlotLoader : public ObjectComponent {
protected:
    void UpdateSlot(const AssetReference& reference, Core::RarityType rarity) {
        // A repeated request changes nothing, even while its part is still loading. The same asset
        // with another rarity is loaded again, because the slot learns the rarity only when it
        // receives a part.
        if (reference == instance.reference && rarity == instance.rarityType) {
            return;
        }
        // The running load must stop first; otherwise an older request could finish late and put
        // its part in beside the new one.
        updateSlotRoutine.Stop();
        UnloadReference();
        instance.reference = reference;
        instance.rarityType = rarity;
        // A reference without a valid key empties the slot: the old part is already gone, and
        // nothing is loaded in its place.
        if (!Core::ContentExtensions::IsKeyValid(reference)) {
            return;
        }
        updateSlotRoutine = LoadPart(reference);
    }

private:
    // Takes the reference by value, because the coroutine outlives the event that the caller's
    // reference came from.
    Routine LoadPart(AssetReference reference) {
        const Ref<SceneObject> blueprint =
            co_await Core::ContentExtensions::LoadAssetSafeWithGCAsync<SceneObject>(reference);
        InstantiatePart(*blueprint);
    }

    void InstantiatePart(const SceneObject& blueprint) {
        // Without a slot the part is created under the owner, where OnSlotLoaded finds it later.
        instance.transform = slot ? Instantiate(blueprint, Handle<TSlot>(slot)) : Instantiate(blueprint, Owner());
        if (slot) {
            UpdatePartInSlot(*slot);
        }
        // A part without a slot would show at the wrong place, so it stays inactive until
        // OnSlotLoaded enables it.
        instance.SetEnabled(static_cast<bool>(slot));
        Send(UnitMeshesUpdated::Instance());
    }

    void UpdatePartInSlot(TSlot& target) {
        target.OnPartAdded(instance.rarityType);
        target.SetLayer(Owner().Layer());
        // Emission needs both providers and a config for the type; if one of them is absent, the
        // slot's emission is left untouched.
        if (emissionTypeProvider && emissionProvider) {
            if (const auto emission = emissionProvider->TryGetEmissionConfig(emissionTypeProvider->Type())) {
                target.SetEmission(emission->Color, emission->Intensity);
            }
        }
    }

    void UnloadReference() {
        if (!instance.transform) {
            return;
        }
        instance.transform->Destroy();
        // The cleared handle tells OnSlotLoaded and the next unload that there is no part to
        // handle.
        instance.transform = {};
        if (slot) {
            slot->OnPartRemoved();
        }
    }

    // A slot that comes after its part takes it.
    void OnSlotLoaded(const TSlot& newSlot) {
        // No part yet is no loss: when a running load ends, InstantiatePart looks at the slot
        // itself.
        if (!instance.transform) {
            return;
        }
        // The event hands the slot over as const, but taking a part changes it.
        TSlot& target = const_cast<TSlot&>(newSlot);
        instance.SetParent(target);
        UpdatePartInSlot(target);
        instance.SetEnabled(true);
    }

    Optional<TSlot> slot;
    Optional<ObjectEmissionTypeProvider> emissionTypeProvider;
    Optional<IEmissionConfigProvider> emissionProvider;
    PartInstance instance;
    Routine updateSlotRoutine;

    ORVANE_FIELDS(slot, emissionTypeProvider, emissionProvider)
    ORVANE_HANDLERS((OnSlotLoaded, OnDefined))
};

// Both weapon loaders hear the same event. A change of one model reloads only that side, while a
// change of rarity reloads both.
class UnitLeftWeaponSlotLoader final : public UnitSlotLoader<LeftWeaponSlot> {
    void OnWeapons(const UpdateUnitWeapons& weapons) { UpdateSlot(weapons.LeftWeapon, weapons.RarityType); }
    ORVANE_HANDLERS(OnWeapons)
};

class UnitRightWeaponSlotLoader final : public UnitSlotLoader<RightWeaponSlot> {
    void OnWeapons(const UpdateUnitWeapons& weapons) { UpdateSlot(weapons.RightWeapon, weapons.RarityType); }
    ORVANE_HANDLERS(OnWeapons)
};

// The rarity is fixed at Common, so only a different reference reloads the backpack.
class UnitBackpackSlotLoader final : public UnitSlotLoader<BackpackSlot> {
    void OnBackpack(const UpdateUnitBackpack& backpack) { UpdateSlot(backpack.Backpack, Core::RarityType::Common); }
    ORVANE_HANDLERS(OnBackpack)
};

// Hides the weapons while the unit lies and while a tool is in its hands, and gives them back after.
class WeaponVisibleController final : public ObjectComponent {
    void OnKnockdown(const Knockdown&) {
        isKnockedDown = true;
        SetWeaponVisible(false);
    }
    void OnResurrect(const Resurrect&) {
        isKnockedDown = false;
        SetWeaponVisible(true);
    }

    // Three outcomes: an interaction without an entry keeps the weapons in view, one whose tool
    // has no visual leaves the hands empty, and one with a tool shows it in place of the weapons.
    void OnInteractionStart(const InteractionStart& start) {
        const InteractionVisualConfigEntry* interaction = interactionRegistry->TryGet(start.InteractionId);
        if (!interaction) {
            SetWeaponVisible(true);
            return;
        }
        const WeaponVisualEntry* tool = weaponVisualRegistry->TryGet(interaction->ToolId);
        if (!tool) {
            SetWeaponVisible(false);
            return;
        }
        SetWeapon(interaction->ToolId, *tool, Core::RarityType::Common, Core::DamageTypeId());
        SetWeaponVisible(true);
    }

    void OnInterruptAnimation(const InterruptAnimation& interrupt) {
        // Main selects Weapon1; any other preset index selects Weapon2.
        const Rules::WeaponSlot& slot = interrupt.PresetIndex == Rules::WeaponPresetIndex::Main
                                            ? interrupt.WeaponPreset.Weapon1
                                            : interrupt.WeaponPreset.Weapon2;
        if (const WeaponVisualEntry* visual = weaponVisualRegistry->TryGet(slot.Id)) {
            SetWeapon(slot, *visual);
        }
        // A knockdown interrupts the action that was running: the fallen stay without weapons.
        SetWeaponVisible(!isKnockedDown);
    }

    void OnInteractionComplete(const InteractionComplete& complete) {
        completing = WaitForCustomState(complete.WeaponSlot);
    }

    // The slot is copied into the coroutine, since the wait can last many frames after the event
    // has gone.
    Routine WaitForCustomState(Rules::WeaponSlot slot) {
        // Without an animator the layer is -1, the loop is skipped and the weapon returns at once.
        const int layer = animator ? animator->FindLayer("FullBody") : -1;
        // While the full-body layer is in a state tagged Custom, the tool stays in the hands. The
        // animator is tested again on each pass, because it may disappear between frames.
        while (animator && layer >= 0 && animator->CurrentState(layer).Tag == Animation::NameId("Custom")) {
            co_await NextFrame();
        }
        if (const WeaponVisualEntry* visual = weaponVisualRegistry->TryGet(slot.Id)) {
            SetWeapon(slot, *visual);
        }
        // A weapon that was hidden for the work and comes back as it was is not loaded again: show it.
        SetWeaponVisible(!isKnockedDown);
    }

    // Acts on the slots, apart from PartInstance::SetEnabled, which hides a part that has no slot
    // yet.
    void SetWeaponVisible(bool visible) {
        leftWeaponSlot->SetVisible(visible);
        rightWeaponSlot->SetVisible(visible);
    }

    void SetWeapon(Core::WeaponId id, const WeaponVisualEntry& visual, Core::RarityType rarity,
                   Core::DamageTypeId damageType) {
        Send<UnitGroup>(UpdateUnitWeapons::WithValues(id, visual, rarity, damageType));
    }

    void SetWeapon(const Rules::WeaponSlot& slot, const WeaponVisualEntry& visual) {
        const Rules::WeaponEntry& weapon = weaponRegistry->Get(slot.Id);
        // The modifiers of the slot are asked for a damage type first; the weapon's own type
        // serves as the default.
        const Core::DamageTypeId damageType = Rules::ItemModifierUtils::GetWeaponDamageTypeOrDefault(
            slot.Modifiers, *itemModifierWeaponDamageTypeRegistry, weapon.DamageType);
        SetWeapon(slot.Id, visual, static_cast<Core::RarityType>(slot.Rarity), damageType);
    }

    Need<LeftWeaponSlot> leftWeaponSlot;
    Need<RightWeaponSlot> rightWeaponSlot;
    Need<InteractionVisualConfigRegistry> interactionRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<WeaponVisualRegistry> weaponVisualRegistry;
    Need<Rules::ItemModifierWeaponDamageTypeRegistry> itemModifierWeaponDamageTypeRegistry;
    Handle<Animation::Animator> animator;
    Routine completing;
    // Remembered because weapons can be restored after the knockdown event, and both restoring
    // paths must then keep them hidden.
    bool isKnockedDown = false;

    ORVANE_FIELDS(leftWeaponSlot, rightWeaponSlot, interactionRegistry, weaponRegistry, weaponVisualRegistry,
                  itemModifierWeaponDamageTypeRegistry, animator)
    ORVANE_HANDLERS((OnKnockdown, OnDefined), OnResurrect, OnInteractionStart, OnInterruptAnimation,
                    OnInteractionComplete)
};

} // namespace

void AddSlotLoaders(Module& module) {
    // The slots and bones are registered along with the loaders, which sit in an unnamed namespace
    // and so can be added only from this file.
    module.Add<LeftWeaponSlot, RightWeaponSlot, BackpackSlot, PelvisBone, UnitBodyBone, UnitHeadBone, LeftElbowBone,
               RightElbowBone, LeftKneeBone, RightKneeBone>();
    module.Add<UnitLeftWeaponSlotLoader, UnitRightWeaponSlotLoader, UnitBackpackSlotLoader, WeaponVisibleController>();
}

} // namespace Orvane::Battle
