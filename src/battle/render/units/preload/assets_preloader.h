#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "battle/render/units/animation/animation_packs.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "core/container/data.h"
#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/types/type.h"
#include "rules/declarations.h"
#include "state/player/sex.h"

namespace Orvane::Rules {
struct TrapRegistry;
struct SkinnedMeshPartConfig;
} // namespace Orvane::Rules

namespace Orvane::Battle {

struct WeaponVisualRegistry;
struct ArmorVisualRegistry;
struct HeadCustomizationRegistry;
struct SuitCustomizationRegistry;
struct SkillVisualRegistry;
struct UnitVisualRegistry;
struct EffectVisualConfigRegistry;
struct TrapsVisualRegistry;

// Loads ahead what the coming units, weapons, armour, looks, classes and traps will show. Callers say what is coming
// with Add, then call PreloadAsync once; each id is expanded through the registries once until Clear.
class AssetsPreloader final : public Data {
public:
    AssetsPreloader(Ref<WeaponVisualRegistry> weaponVisualRegistry, Ref<Rules::WeaponRegistry> weaponRegistry,
                    Ref<ArmorVisualRegistry> armorVisualRegistry,
                    Ref<HeadCustomizationRegistry> headCustomizationRegistry,
                    Ref<SuitCustomizationRegistry> suitCustomizationRegistry,
                    Ref<Rules::EffectChainRegistry> effectChainRegistry, Ref<SkillVisualRegistry> skillVisualRegistry,
                    Ref<Rules::SkillRegistry> skillRegistry, Ref<EffectVisualConfigRegistry> effectRegistry,
                    Ref<Rules::ClassConfigRegistry> classConfigRegistry,
                    Ref<Rules::UnitConfigRegistry> unitConfigRegistry, Ref<UnitVisualRegistry> unitVisualRegistry,
                    Ref<Rules::TrapRegistry> trapRegistry, Ref<TrapsVisualRegistry> trapsVisualRegistry);

    void Add(Core::WeaponId id);
    void Add(Core::SkillId id);
    void Add(Core::EffectChainId id);
    void Add(Core::ArmorId id, State::Sex sex);
    void Add(Core::UnitCustomizationId id, State::Sex sex);
    void Add(Core::ClassId id);
    void Add(Core::UnitId id);
    void Add(Core::TrapId id);
    void Add(const AssetReferenceAnimationPack& pack);
    void AddVfx(const AssetReference& reference);

    // Loads what was collected since the last run, list after list, and reports 0.2 after each of the five.
    Task<> PreloadAsync(std::function<void(float)> progress = {});

    // Forgets what was collected and expanded; releases nothing.
    void Clear();

    // What the next run will load, for those who check.
    std::size_t RequestedCount() const;

private:
    struct PreloadList {
        Type AssetType;
        bool UseGc = true;
        std::function<void(const Ref<Object>&)> OnLoad;
        std::vector<AssetReference> Preloading;
        std::vector<AssetReference> Requested;

        void Add(const AssetReference& reference);
        void Clear();
        Task<> LoadAsync();
    };

    Task<> RunAsync(std::function<void(float)> progress);
    void AddEffect(Core::EffectId id);
    void AddPack(PreloadList& list, const VFXAssetReferencePack& pack);
    // Effect blueprints are kept and made ready in the effect pool, so that their first use makes nothing.
    static void AddVfxToPool(const Ref<Object>& blueprint);
    static void LoadSkinVisualObject(const Ref<Object>& skin);
    bool MarkKnown(std::int64_t id);
    bool MarkKnownPart(std::int64_t id, State::Sex sex);
    void AddPacks(const std::vector<AttackAnimationVariant>& variants);
    void AddPart(const Rules::SkinnedMeshPartConfig& config);
    static void AddValid(PreloadList& list, const AssetReference& reference);

    Ref<WeaponVisualRegistry> weaponVisualRegistry;
    Ref<Rules::WeaponRegistry> weaponRegistry;
    Ref<ArmorVisualRegistry> armorVisualRegistry;
    Ref<HeadCustomizationRegistry> headCustomizationRegistry;
    Ref<SuitCustomizationRegistry> suitCustomizationRegistry;
    Ref<Rules::EffectChainRegistry> effectChainRegistry;
    Ref<SkillVisualRegistry> skillVisualRegistry;
    Ref<Rules::SkillRegistry> skillRegistry;
    Ref<EffectVisualConfigRegistry> effectRegistry;
    Ref<Rules::ClassConfigRegistry> classConfigRegistry;
    Ref<Rules::UnitConfigRegistry> unitConfigRegistry;
    Ref<UnitVisualRegistry> unitVisualRegistry;
    Ref<Rules::TrapRegistry> trapRegistry;
    Ref<TrapsVisualRegistry> trapsVisualRegistry;

    PreloadList visualObjects;
    PreloadList animationClips;
    PreloadList vfxes;
    PreloadList materials;
    PreloadList skins;
    std::set<std::int64_t> knownIds;
    std::set<std::pair<std::int64_t, State::Sex>> knownParts;
};

} // namespace Orvane::Battle
