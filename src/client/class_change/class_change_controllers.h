#pragma once

#include <optional>

#include "battle/core/world/ecs_world.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/flow/flow_events.h"
#include "platform/ecs/entity.h"
#include "rules/battle/interaction_config.h"
#include "rules/classes/class_config_registry.h"

namespace Orvane::Client::ClassChange {

// Tells the player to stay while the class changes, says so when the change was broken off, and changes the class
// when the interaction is done. The popup counts down in calendar time, the change in battle time, which falls behind
// whenever a frame is longer than the battle takes at once: its end is moved on to what the battle has left.
class ClassChangeProgressController final : public ObjectComponent {
    void Init() override;
    void OnFrame() override;
    void OnClassChangeStart(const Model::ClassChangeStart& start);
    void OnClassChangeInterrupt(const Model::ClassChangeInterrupt&);
    void OnClassChangeDone(const Model::ClassChangeDone&);
    void ShowPopup(Core::UILocalizationId message, bool isMessageOnly, float seconds);

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::InteractionConfigRegistry> interactionConfigRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    float exitInterruptedPopupDurationSec = 2;
    Core::UILocalizationId stayToClassChangeId;
    Core::UILocalizationId classChangeWasInterruptedId;
    float exitTime = 0;
    Core::ClassId targetClassId;
    // The battle's time at the start of the change under way, and the end that its popup shows; none without either.
    std::optional<double> changeStartBattleTime;
    DateTime shownEndTime;

    ORVANE_FIELDS(store, timeProvider, localizationState, localizationProvider, interactionConfigRegistry,
                  classConfigRegistry, exitInterruptedPopupDurationSec, stayToClassChangeId,
                  classChangeWasInterruptedId)
    ORVANE_HANDLERS(OnClassChangeStart, OnClassChangeInterrupt, OnClassChangeDone)
};

// Holds the battle's entity that asks the local player for the class change interaction.
class ClassChangeAuthoring final : public ObjectComponent {
    void Init() override;
    void OnClassChangeStart(const Model::ClassChangeStart&);

    Need<Battle::EcsWorld> world;
    Ecs::Entity inputEntity;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnClassChangeStart)
};

} // namespace Orvane::Client::ClassChange
