/*
 * Gathers the asset references that weapons, skills, units, armour and the like need, and loads
 * them in groups. The Add overloads go from an id to its entries and on to what those name: a
 * weapon leads to its skill, a skill to its effect chains, a chain to its effects. On the way each
 * reference lands in one of five lists, by kind of asset. PreloadAsync then loads the lists in
 * turn and reports progress, and Clear forgets everything gathered, so that the same ids can be
 * added again.
 */
#include "battle/render/units/preload/assets_preloader.h"

#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/units/body/skinned_mesh_assets.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/vfx_pool.h"
#include "core/content/content_extensions.h"
#include "platform/animation/clip.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

namespace {

using namespace Core::ContentExtensions;

// A coroutine, so it takes its arguments by value: they live in its frame while it is suspended,
// whatever the caller does with its own. The list's callback may be empty, and calling an empty
// std::function throws, hence the check inside the wrapper.
Task<> LoadReferencesAsync(std::vector<AssetReference> references, Type type, bool useGc,
                           std::function<void(const Ref<Object>&)> onLoad) {
    const Callback<void(const Ref<Object>&)> each = [onLoad](const Ref<Object>& asset) {
        if (onLoad) {
            onLoad(asset);
        }
    };
    co_await LoadAsGroupAsync(std::move(references), each, useGc ? CollectedWeight : SafeWeight, type);
}

} // namespace

// Each list is set up with its asset type, whether it loads with the collected weight, and what to
// do with each loaded asset. Effects are the one list that loads with the safe weight instead;
// they go to the pool as they arrive. Skins have a callback too, which asks for their models.
AssetsPreloader::AssetsPreloader(
    Ref<WeaponVisualRegistry> weaponVisualRegistry, Ref<Rules::WeaponRegistry> weaponRegistry,
    Ref<ArmorVisualRegistry> armorVisualRegistry, Ref<HeadCustomizationRegistry> headCustomizationRegistry,
    Ref<SuitCustomizationRegistry> suitCustomizationRegistry, Ref<Rules::EffectChainRegistry> effectChainRegistry,
    Ref<SkillVisualRegistry> skillVisualRegistry, Ref<Rules::SkillRegistry> skillRegistry,
    Ref<EffectVisualConfigRegistry> effectRegistry, Ref<Rules::ClassConfigRegistry> classConfigRegistry,
    Ref<Rules::UnitConfigRegistry> unitConfigRegistry, Ref<UnitVisualRegistry> unitVisualRegistry,
    Ref<Rules::TrapRegistry> trapRegistry, Ref<TrapsVisualRegistry> trapsVisualRegistry)
    : weaponVisualRegistry(std::move(weaponVisualRegistry)),
      weaponRegistry(std::move(weaponRegistry)),
      armorVisualRegistry(std::move(armorVisualRegistry)),
      headCustomizationRegistry(std::move(headCustomizationRegistry)),
      suitCustomizationRegistry(std::move(suitCustomizationRegistry)),
      effectChainRegistry(std::move(effectChainRegistry)),
      skillVisualRegistry(std::move(skillVisualRegistry)),
      skillRegistry(std::move(skillRegistry)),
      effectRegistry(std::move(effectRegistry)),
      classConfigRegistry(std::move(classConfigRegistry)),
      unitConfigRegistry(std::move(unitConfigRegistry)),
      unitVisualRegistry(std::move(unitVisualRegistry)),
      trapRegistry(std::move(trapRegistry)),
      trapsVisualRegistry(std::move(trapsVisualRegistry)),
      visualObjects{TypeId<SceneObject>(), true},
      animationClips{TypeId<Animation::Clip>(), true},
      vfxes{TypeId<SceneObject>(), false, &AssetsPreloader::AddVfxToPool},
      materials{TypeId<Render::Material>(), true},
      skins{TypeId<MergableSkin>(), true, &AssetsPreloader::LoadSkinVisualObject} {}

void AssetsPreloader::AddVfxToPool(const Ref<Object>& blueprint) {
    if (const Ref<SceneObject> effect = blueprint.As<SceneObject>()) {
        VFXPool::Instance().AddToPoolAsync(effect);
    }
}

// A skin is a small asset that names its model, which is what takes the time: it is loaded beside it.
void AssetsPreloader::LoadSkinVisualObject(const Ref<Object>& skin) {
    if (const Ref<MergableSkin> mergable = skin.As<MergableSkin>();
        mergable && IsKeyValid(mergable->SkinVisualObject)) {
        // Nothing here waits for the model, so the preload can report its end while models are
        // still on their way.
        LoadAssetSafeWithGCAsync<SceneObject>(mergable->SkinVisualObject);
    }
}

// Both variants are taken, because skills and effects are added without a sex.
void AssetsPreloader::AddPack(PreloadList& list, const VFXAssetReferencePack& pack) {
    AddValid(list, pack.MaleVFXPath);
    AddValid(list, pack.FemaleVFXPath);
}

// Only ids are checked for repeats, not references: two weapons that share a clip put it in the
// list twice, and RequestedCount counts both.
void AssetsPreloader::PreloadList::Add(const AssetReference& reference) {
    Requested.push_back(reference);
}

// Empties the references only; the asset type, weight and callback stay, so the list can be filled
// again.
void AssetsPreloader::PreloadList::Clear() {
    Preloading.clear();
    Requested.clear();
}

void AssetsPreloader::AddValid(PreloadList& list, const AssetReference& reference) {
    // Entries may leave a reference unset. Such a key is dropped here, so callers can pass on
    // every field without a check of their own.
    if (IsKeyValid(reference)) {
        list.Add(reference);
    }
}

// True only the first time an id comes by. The id is marked before its entries are looked up, so
// one that has no entry is not looked up again either, until Clear.
bool AssetsPreloader::MarkKnown(std::int64_t id) {
    return knownIds.insert(id).second;
}

// The sex is part of the key, since each sex has its own meshes: armour 7 for a man and then for a
// woman is two pieces of work, and a second request for the man is none.
bool AssetsPreloader::MarkKnownPart(std::int64_t id, State::Sex sex) {
    return knownParts.insert({id, sex}).second;
}

void AssetsPreloader::AddPacks(const std::vector<AttackAnimationVariant>& variants) {
    for (const AttackAnimationVariant& variant : variants) {
        for (const AttackAnimationsPack* pack : {&variant.AnimationPacks.Male, &variant.AnimationPacks.Female}) {
            AddValid(animationClips, pack->AttackClipRef);
            AddValid(animationClips, pack->ReturnClipRef);
        }
    }
}

// A part is spread over two lists: its meshes go to the skins, whose models are then loaded
// through the callback, and its materials to the materials.
void AssetsPreloader::AddPart(const Rules::SkinnedMeshPartConfig& config) {
    AddValid(skins, config.MergableSkinReference);
    AddValid(skins, config.BeltReference);
    AddValid(skins, config.GlovesReference);
    AddValid(materials, config.MaterialReference);
    AddValid(materials, config.GlovesMaterialReference);
}

void AssetsPreloader::Add(Core::WeaponId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const WeaponVisualEntry* visual = weaponVisualRegistry->TryGet(id);
    const Rules::WeaponEntry* weapon = weaponRegistry->TryGet(id);
    // Both entries are needed. A weapon with rules but no visual adds nothing, not even its skill
    // or its effect chains.
    if (!visual || !weapon) {
        return;
    }
    Add(weapon->SkillId);
    Add(weapon->AttackExplosionEffectChainId);
    for (const Rules::EffectChainChanceConfig& effect : weapon->Effects) {
        Add(effect.ChainId);
    }
    for (const Rules::SeriesAttackConfig& attack : weapon->AttackSeriesParameters.AttackTypeConfigs) {
        Add(attack.EffectChainId);
    }
    AddPacks(visual->AttackAnimationVariants);
    AddValid(visualObjects, visual->VisualReference);
    AddValid(visualObjects, visual->VisualReferenceLeftHand);
    for (const AttackVFXVariantParameter& variant : visual->AttackVFXParameters.AttackVFXVariantParameters) {
        const DamageTypeAttackVFXParameters& parameters = variant.DamageTypeAttackVFXParameters;
        const auto addEffects = [this](const DamageTypeToVFX& effects) {
            for (const ParentTargetToVFX& target : effects.ParentToAssetReferences) {
                AddValid(vfxes, target.SexAttackVFXReferences.MaleVFXAssetReference);
                AddValid(vfxes, target.SexAttackVFXReferences.FemaleVFXAssetReference);
            }
        };
        // The default effects are taken along with those of every damage type, as the type of a
        // coming hit cannot be told from the weapon's id.
        addEffects(parameters.DefaultVFXParameters);
        for (const DamageTypeToVFX& effects : parameters.DamageTypeToVfxes) {
            addEffects(effects);
        }
    }
}

void AssetsPreloader::Add(Core::SkillId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const SkillVisualEntry* visual = skillVisualRegistry->TryGet(id);
    const Rules::SkillEntry* skill = skillRegistry->TryGet(id);
    // As with weapons, a skill that lacks either entry is passed over whole, its effect chains
    // included.
    if (!visual || !skill) {
        return;
    }
    if (visual->AnimationsPack) {
        Add(*visual->AnimationsPack);
    }
    AddPack(vfxes, visual->PrepareVFXPack);
    AddPack(vfxes, visual->CastVFXPack);
    AddValid(visualObjects, visual->AimMarkerPath);
    AddValid(visualObjects, visual->PrepareProgressVFXPath);
    for (const Rules::EffectChainSet& set : skill->SkillParameters.EffectChainSets) {
        for (const auto& chain : set.EffectChains) {
            Add(chain.Value);
        }
    }
}

void AssetsPreloader::Add(Core::EffectChainId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const Rules::EffectChainEntry* chain = effectChainRegistry->TryGet(id);
    if (!chain) {
        return;
    }
    // An effect can start at any of the three stages, and a group may bring delayed ones besides
    // its main effect, so all of them are followed.
    for (const Rules::EffectChainStage* stage : {&chain->OnCreate, &chain->OnTick, &chain->OnComplete}) {
        for (const Rules::EffectChainEffectGroup& group : stage->Effects) {
            AddEffect(group.Effect.EffectId);
            for (const Rules::DelayedEffect& delayed : group.OnTick) {
                AddEffect(delayed.EffectId);
            }
        }
    }
}

void AssetsPreloader::AddEffect(Core::EffectId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const EffectVisualEntry* visual = effectRegistry->TryGet(id);
    if (!visual) {
        return;
    }
    if (visual->AnimationsPack) {
        Add(*visual->AnimationsPack);
    }
    AddPack(vfxes, visual->StartVFX);
    // Tick parameters are optional; an effect without them needs only its start effects.
    if (visual->VFXTickParameters) {
        for (const VFXParameter& tick : visual->VFXTickParameters->TickVFXPaths) {
            AddPack(vfxes, tick.VFXPack);
        }
    }
}

void AssetsPreloader::Add(Core::ArmorId id, State::Sex sex) {
    if (!MarkKnownPart(id.Value, sex)) {
        return;
    }
    if (const ArmorVisualEntry* visual = armorVisualRegistry->TryGet(id)) {
        AddPart(visual->MeshPart.GetBySex(sex));
    }
}

void AssetsPreloader::Add(Core::UnitCustomizationId id, State::Sex sex) {
    if (!MarkKnownPart(id.Value, sex)) {
        return;
    }
    // The id does not say what it customizes, so both registries are asked. One found in neither,
    // such as a backpack's, adds nothing.
    if (const HeadCustomizationEntry* head = headCustomizationRegistry->TryGet(id)) {
        AddPart(head->Hair.GetBySex(sex));
        AddPart(head->Head.GetBySex(sex));
    }
    if (const SuitCustomizationEntry* suit = suitCustomizationRegistry->TryGet(id)) {
        AddPart(suit->Body.GetBySex(sex));
        AddPart(suit->Pants.GetBySex(sex));
        AddPart(suit->Boots.GetBySex(sex));
    }
}

void AssetsPreloader::Add(Core::ClassId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const Rules::ClassEntry* entry = classConfigRegistry->TryGet(id);
    if (!entry) {
        return;
    }
    // Start skills and the unlocks of every rank are both taken, whatever rank the player has. A
    // skill named in both places is walked once, thanks to MarkKnown.
    for (const Core::SkillId skill : entry->StartSkills) {
        Add(skill);
    }
    for (const Rules::ClassRankParameters& rank : entry->ClassRanksParameters) {
        for (const Core::SkillId skill : rank.UnlockSkill) {
            Add(skill);
        }
    }
}

void AssetsPreloader::Add(Core::UnitId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const Rules::UnitEntry* unit = unitConfigRegistry->TryGet(id);
    if (!unit) {
        return;
    }
    // A unit carries its weapon parameters in its own entry, so its skill, effects and attack
    // series are followed from here and not through a weapon id.
    Add(unit->WeaponParameters.SkillId);
    for (const Rules::AISkillParameter& skill : unit->AISkillParameters.SkillParameters) {
        Add(skill.SkillId);
    }
    Add(unit->OnSpawnEffect.ChainId);
    for (const Rules::EffectChainChanceConfig& effect : unit->WeaponParameters.Effects) {
        Add(effect.ChainId);
    }
    for (const Rules::SeriesAttackConfig& attack : unit->AttackSeriesParameters.AttackTypeConfigs) {
        Add(attack.EffectChainId);
    }
    // Unlike for weapons and skills, the visual entry may be missing: the skills and effect chains
    // above are then still preloaded.
    if (const UnitVisualEntry* visual = unitVisualRegistry->TryGet(id)) {
        AddValid(visualObjects, visual->Visual);
        AddPacks(visual->AttackAnimationVariants);
    }
}

void AssetsPreloader::Add(Core::TrapId id) {
    if (!MarkKnown(id.Value)) {
        return;
    }
    const Rules::TrapEntry* trap = trapRegistry->TryGet(id);
    if (!trap) {
        return;
    }
    // The chain is added before the visual is looked up, so a trap without a visual entry still
    // gets its effects.
    Add(trap->Effect.ChainId);
    if (const TrapsVisualEntry* visual = trapsVisualRegistry->TryGet(id)) {
        AddValid(visualObjects, visual->VisualReference);
    }
}

void AssetsPreloader::Add(const AssetReferenceAnimationPack& pack) {
    AddValid(animationClips, pack.MaleClip);
    AddValid(animationClips, pack.FemaleClip);
}

// For an effect that is known by its reference alone; it goes to the pool like the others once
// loaded.
void AssetsPreloader::AddVfx(const AssetReference& reference) {
    AddValid(vfxes, reference);
}

// Counts what still waits to be loaded, not what a run has already taken, so a second preload with
// nothing new added ends at once.
std::size_t AssetsPreloader::RequestedCount() const {
    return visualObjects.Requested.size() + animationClips.Requested.size() + vfxes.Requested.size() +
           materials.Requested.size() + skins.Requested.size();
}

Task<> AssetsPreloader::PreloadAsync(std::function<void(float)> progress) {
    // An empty callback is replaced by one that does nothing, so that the rest can call it without
    // asking.
    if (!progress) {
        progress = [](float) {};
    }
    // With nothing to load, the caller still hears 1, and a screen that waits for full progress
    // does not hang.
    if (RequestedCount() == 0) {
        progress(1.0f);
        return {};
    }
    return RunAsync(std::move(progress));
}

Task<> AssetsPreloader::RunAsync(std::function<void(float)> progress) {
    PreloadList* const lists[] = {&visualObjects, &animationClips, &vfxes, &materials, &skins};
    float reached = 0;
    for (PreloadList* list : lists) {
        // Each list counts for a fifth, whatever its size, and an empty one too. With only effects
        // and skins requested, the reports are 0.2, 0.4, 0.6 once the effects are in, 0.8, and 1
        // after the skins.
        reached += 0.2f;
        if (!list->Requested.empty()) {
            // Takes the references out before waiting, so that one added meanwhile is not lost: it
            // goes with this run if its list is still to come, and otherwise stays for the next
            // PreloadAsync.
            list->Preloading = std::exchange(list->Requested, {});
            co_await LoadReferencesAsync(list->Preloading, list->AssetType, list->UseGc, list->OnLoad);
        }
        // The last report is given as exactly 1, not as a sum of rounded fifths.
        progress(list == &skins ? 1.0f : reached);
    }
}

// The known ids must go together with the lists: if they stayed, adding the same weapon again
// would be skipped and its assets would not be requested. Effects already handed to the pool are
// not touched.
void AssetsPreloader::Clear() {
    knownIds.clear();
    knownParts.clear();
    for (PreloadList* list : {&visualObjects, &animationClips, &vfxes, &materials, &skins}) {
        list->Clear();
    }
}

} // namespace Orvane::Battle
