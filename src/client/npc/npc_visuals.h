#pragma once

#include "battle/render/units/body/unit_body_events.h"
#include "core/container/object_component.h"
#include "model/quests/quest_target.h"
#include "platform/content/load_handle.h"
#include "rules/client_core/npc_registries.h"

namespace Orvane::Battle {
class VFXEffect;
}

namespace Orvane::Client::Npc {

class NpcIdProvider;

// Dresses a character: its figure from the visual entry, and, for one put together from parts, those parts.
class NpcController final : public ObjectComponent {
public:
    Task<> LoadVisualAsync(AssetReference reference);
    void SendUpdateVisual(const Rules::NpcCustomVisualEntry& customVisual);

private:
    void Init() override;

    Need<Rules::NpcVisualRegistry> visualRegistry;
    Need<Rules::NpcCustomVisualRegistry> customVisualRegistry;
    Need<NpcIdProvider> npcIdProvider;
    // Keeps the figure loaded as long as the character stands.
    LoadHandle<SceneObject> loadOp;

    ORVANE_FIELDS(visualRegistry, customVisualRegistry, npcIdProvider)
};

namespace NpcCustomVisualUtils {

Battle::UnitSkinnedMeshParts GetParts(const Rules::NpcCustomVisualEntry& visual);

} // namespace NpcCustomVisualUtils

// Lights a character up while a tracked quest points at it.
class NpcVFXController final : public ObjectComponent {
    void OnNpcQuestTargetChangeState(const Model::QuestTargetActive& target);

    Handle<SceneObject> effectBlueprint;
    Handle<Battle::VFXEffect> effectInstance;

    ORVANE_FIELDS(effectBlueprint)
    ORVANE_HANDLERS(OnNpcQuestTargetChangeState)
};

} // namespace Orvane::Client::Npc
