#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "core/container/destroy_token_source.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/class_selection/class_selection_state.h"
#include "model/flow/first_location_loader.h"
#include "model/flow/load_operations_state.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/reward_registries.h"
#include "rules/items/armor_set_registry.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::ClassSelection {

// Starts the class selection with no class selected, and gives the previews and the screen the focus camera.
class ClassSelectionFocusCameraProvider final : public ObjectComponent {
    void Init() override;

    Need<IStore> store;
    Handle<Render::CameraRig> focusCamera;

    ORVANE_FIELDS(store, focusCamera)
};

// Once the player has both a selected class and a name, turns them into a player of that class and sends them to the
// first location. It does so once in the life of the scene.
class ClassSelectionCompleteController final : public ObjectComponent {
public:
    bool IsCompleted() const;

private:
    void Init() override;
    void OnPlayerChanged(const StateChanged<State::PlayerState>&) { OnChange(); }
    void OnSelectionChanged(const StateChanged<Model::ClassSelectionState>&) { OnChange(); }
    void OnChange();

    Need<IStore> store;
    Need<Model::IFirstLocationLoader> firstLocationLoader;
    Need<Model::IClientGoodsPackService> goodsPackService;
    Need<State::PlayerState> playerState;
    Need<Model::ClassSelectionState> classSelectionState;
    Need<Rules::ArmorSetRegistry> armorSetRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::EnterRewardsRegistry> enterRewardsRegistry;
    Need<IDIDestroyTokenSource> destroyTokenSource;
    bool isCompleted = false;

    ORVANE_FIELDS(store, firstLocationLoader, goodsPackService, playerState, classSelectionState, armorSetRegistry,
                  classConfigRegistry, enterRewardsRegistry, destroyTokenSource)
    ORVANE_HANDLERS(OnPlayerChanged, OnSelectionChanged)
};

// Reports the classes that are looked at, and the class that a new player starts with.
class ClassSelectionAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnSelectedClassChange(const Model::ClassSelectionSelectedClassChangedEvent& event);
    void OnPlayerClassChange(const State::PlayerClassChangedEvent& event);
    void Send(std::string_view group, std::string_view name);

    Need<State::PlayerClassState> playerClassState;
    Need<State::PlayerState> playerState;
    Core::ClassId classId;
    int classLevel = 0;

    ORVANE_FIELDS(playerClassState, playerState)
    ORVANE_HANDLERS(OnSelectedClassChange, OnPlayerClassChange)
};

} // namespace Orvane::Client::ClassSelection
