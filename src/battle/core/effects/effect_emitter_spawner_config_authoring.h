#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle {

// Places an effect emitter in a room of a location's scene.
class EffectEmitterSpawnerConfigAuthoring final : public Component {
public:
    Rules::EffectEmitterSpawnerConfig ToConfig() const {
        return {effectEmitterId, GetTransform().Position(), ToEuler(GetTransform().Rotation()).y};
    }

private:
    Core::EffectEmitterId effectEmitterId;

    ORVANE_FIELDS(effectEmitterId)
};

} // namespace Orvane::Battle
