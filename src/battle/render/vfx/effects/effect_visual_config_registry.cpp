/*
 * Collects on first request the effects whose entry has ShowOnUI, and then keeps that set in step
 * with entry changes, so later requests need no new scan of the registry.
 */
#include "battle/render/vfx/effects/effect_visual_config_registry.h"

#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

const std::unordered_set<Core::EffectId>& EffectVisualConfigRegistry::ShowOnUIEffects() const {
    if (!showOnUIEffects) {
        showOnUIEffects.emplace();
        showOnUIEffects->reserve(static_cast<std::size_t>(Count()));
        for (const auto& [id, entry] : *this) {
            if (entry.ShowOnUI) {
                showOnUIEffects->insert(id);
            }
        }
    }
    return *showOnUIEffects;
}

void EffectVisualConfigRegistry::OnEntryChanged(Core::ConfigId id, const void* entry) {
    // Before the first request there is nothing to update: the set will be built from the entries
    // as they then stand.
    if (!showOnUIEffects) {
        return;
    }
    const Core::EffectId effectId(id.Value);
    const auto* visual = static_cast<const EffectVisualEntry*>(entry);
    if (visual && visual->ShowOnUI) {
        showOnUIEffects->insert(effectId);
    } else {
        showOnUIEffects->erase(effectId);
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::EffectVisualEntry)
