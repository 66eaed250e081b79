#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "state/rewards/altars_state.h"

namespace Orvane::Client::Altar {

// The group of one altar of desires in the world.
class AltarDesiresGroup final : public GroupComponent {};

// Which altar the object is.
class AltarDesiresIdProvider final : public AutoDefineComponent {
public:
    Core::AltarId AltarId() const { return altarId; }

private:
    Core::AltarId altarId;

    ORVANE_FIELDS(altarId)
};

// Opens the altar's screen on this altar.
class OpenAltarScreenInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments& args) override;

    Need<IStore> store;
    Need<AltarDesiresIdProvider> idProvider;

    ORVANE_FIELDS(store, idProvider)
};

// Shows the altar charged while it holds chance of its own, and at rest otherwise.
class AltarDesiresVisualVFXController final : public ObjectComponent {
public:
    void Init() override;

private:
    void OnAltarsChanged(const StateChanged<State::AltarsState>& change);
    void Show();

    Need<AltarDesiresIdProvider> idProvider;
    Need<State::AltarsState> altarsState;
    Handle<SceneObject> defaultVfxRoot;
    Handle<SceneObject> enableVfxRoot;

    ORVANE_FIELDS(idProvider, altarsState, defaultVfxRoot, enableVfxRoot)
    ORVANE_HANDLERS(OnAltarsChanged)
};

} // namespace Orvane::Client::Altar
