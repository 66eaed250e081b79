#include "client/battle_hud/hud_root.h"

#include "model/battle/player_input_events.h"
#include "model/items/active_ui_container_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/device/device.h"
#include "rules/items/inventory_utils.h"
#include "state/containers/container_updates.h"

namespace Orvane::Client::HUD {
using State::PresetSlot;

void HUDRootUIComponent::OnDefined() {
    internalState.BattleConfigEntry = &battleConfigRegistry->GetSingleton();
}

void HUDRootUIComponent::OnCreate() {
    UpdateComponent(minimapComponent)->OnClick = {this, &HUDRootUIComponent::OnGoToGlobalMap};
    downloadButtonUIComponent->InitState().OnClick = {this, &HUDRootUIComponent::OnDownloadClick};
    presetButton->OnClick.Subscribe(this, [this] { OnGoToPreset(); });
    sideMenuButton->OnClick.Subscribe(this, [this] { OnSideMenu(); });
}

void HUDRootUIComponent::OnEnabled() {
    rootGroup->SetInteractable(true);
}

void HUDRootUIComponent::OnDisabled() {
    rootGroup->SetInteractable(false);
    rootGroup->SetBlocksPointer(false);
}

bool HUDRootUIComponent::HasBrokenPresetItem() const {
    if (!currentState.PlayerInventoryState) {
        return false;
    }
    for (const State::Slot& item : currentState.PlayerInventoryState->Preset.Items) {
        if (item && !State::IsEmpty(*item) && Rules::InventoryUtils::IsBroken(*item, *itemRegistry)) {
            return true;
        }
    }
    return false;
}

void HUDRootUIComponent::OnStateChanges() {
    internalState.IsActive =
        !currentState.ScreenState || currentState.ScreenState->ActiveScreen == Rules::ScreenType::None;
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    internalState.PlayerState =
        currentState.UnitStates ? currentState.UnitStates->GetOrDefault(playerId) : Battle::UnitState();
    if (!internalState.IsActive) {
        return;
    }
    UpdateComponent(unitStatusComponent, {.UnitState = internalState.PlayerState,
                                          .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                          .PlayerState = currentState.PlayerState});
    UpdateComponent(minimapComponent, {.IsActive = loadOperationsState->IsGameLogicLoaded,
                                       .PlayerLocationState = currentState.PlayerLocationState,
                                       .LocationProgress = currentState.LocationProgressState,
                                       .Icons = currentState.ActiveMinimapIconsState,
                                       .RuntimeLocationState = currentState.RuntimeLocationsState,
                                       .MinimapRegistry = minimapRegistry,
                                       .LocationMinimapRegistry = locationMinimapRegistry,
                                       .MinimapIconsRegistry = minimapIconsRegistry,
                                       .MinimapOffMapIconsRegistry = minimapOffMapIconsRegistry,
                                       .LocationRegistry = locationRegistry,
                                       .Target = Handle<Battle::CameraTarget>(target),
                                       .Camera = Handle<Battle::MainCamera>(mainCamera)});

    const Relay::NetworkObjectId targetId = currentState.PlayerAttackTargetState
                                                ? currentState.PlayerAttackTargetState->AttackTargetId
                                                : Relay::NetworkObjectId();
    Battle::UnitState targetState;
    if (!currentState.UnitStates || !currentState.UnitStates->TryGetValue(targetId, targetState)) {
        targetState = Battle::UnitState();
    }
    internalState.TargetState = targetState;
    const bool isElite = targetState.IsElite;
    eliteTargetUnitComponent->Owner().SetActive(isElite);
    targetUnitComponent->Owner().SetActive(!isElite);
    UpdateComponent(isElite ? eliteTargetUnitComponent : targetUnitComponent,
                    {.PlayerLocationState = currentState.PlayerLocationState,
                     .NodeTier = 0,
                     .Id = targetId,
                     .UnitState = targetState,
                     .AdditionalLevel = 0,
                     .ClassConfigRegistry = classConfigRegistry,
                     .UnitVisualRegistry = unitVisualRegistry,
                     .PlayerState = currentState.PlayerState,
                     .ElementalVisualRegistry = elementalVisualRegistry});
    UpdateComponent(pingUIComponent, {.EventQueueState = currentState.EventQueueState});
    UpdateComponent(batteryUIComponent,
                    {.BatteryLevel = Device::BatteryLevel(), .PlayerState = currentState.PlayerState});
    UpdateComponent(knockdownDisablerComponent, {.LifeCycleType = internalState.PlayerState.LifeCycleType});
    UpdateComponent(durabilityIndicator, {.HasBrokenItem = HasBrokenPresetItem()});
    const bool showsDownload =
        currentState.DownloadState &&
        (currentState.DownloadState->IsInProgress || currentState.DownloadState->Error != Model::DownloadError::None);
    downloadButtonUIComponent->Owner().SetActive(showsDownload);
    if (showsDownload) {
        UpdateComponent(downloadButtonUIComponent)->DownloadState = currentState.DownloadState;
    }
}

void HUDRootUIComponent::OnRender() {
    const bool isHidden = currentState.HUDState && currentState.HUDState->IsHidden;
    rootGroup->SetAlpha(internalState.IsActive && !isHidden ? 1.0f : 0.0f);
    rootGroup->SetInteractable(internalState.IsActive);
    rootGroup->SetBlocksPointer(internalState.IsActive);
}

bool HUDRootUIComponent::IsInputBlocked() const {
    return currentState.BattlePlayerInputState && currentState.BattlePlayerInputState->IsInputBlocked;
}

void HUDRootUIComponent::OnAttackStateChanged(bool isActive) {
    if (!IsHudEnabled()) {
        return;
    }
    if (IsInputBlocked()) {
        if (!currentState.BattlePlayerInputState->IsAttackPressed) {
            return;
        }
        isActive = false;
    }
    store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = isActive});
}

void HUDRootUIComponent::OnInteractClick() {
    if (!IsInputBlocked()) {
        Send<StaticGroup>(Model::InteractButtonPressedEvent{});
    }
}

void HUDRootUIComponent::OnGoToGlobalMap() {
    if (internalState.PlayerState.InteractionState.IsInteraction) {
        return;
    }
    if (internalState.PlayerState.IsPvPModeActive) {
        Send<StaticGroup>(Model::ChangePlayerPVPModeEvent{});
        return;
    }
    if (currentState.LocationExitBlockState && currentState.LocationExitBlockState->IsBlocked()) {
        const std::string message = currentState.LocationExitBlockState->GetMessage();
        if (message.empty()) {
            return;
        }
        store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                                  .Message = message}},
                        Model::LocationExitBlockedAttemptsIncreasedEvent{});
        return;
    }
    Send<StaticGroup>(Model::ExitFromLocationStartedEvent{});
}

void HUDRootUIComponent::OnSkillUp(const Battle::SkillState& skill, bool isCanceled) {
    if (!IsHudEnabled() || IsInputBlocked() || skill.Id == Core::SkillId() || !IsAlive()) {
        return;
    }
    const Battle::SkillAimState* aim = currentState.SkillAimState.State.Get();
    store->Dispatch(
        Battle::SkillAimSelectionChangedEvent{.IsPressed = false,
                                              .SelectedSkill = skill.Id,
                                              .SkillSource = skill.Source,
                                              .IsCanceled = isCanceled,
                                              .IsAiming = !isCanceled && aim && aim->IsAiming,
                                              .Direction = !isCanceled && aim ? aim->Direction : Vector2{}});
}

void HUDRootUIComponent::OnSkillDrag(bool isCanceled, bool isAiming, Vector2 direction) {
    if (!IsHudEnabled() || IsInputBlocked()) {
        return;
    }
    store->Dispatch(
        Battle::SkillAimChangedEvent{.IsCanceled = isCanceled, .Direction = direction, .IsAiming = isAiming});
}

void HUDRootUIComponent::OnSecondWeaponClick() {
    if (IsInputBlocked() || !currentState.PlayerInventoryState) {
        return;
    }
    const State::Slot second = State::GetPresetSlot(*currentState.PlayerInventoryState, PresetSlot::Weapon2);
    if (!second || State::IsEmpty(*second)) {
        return;
    }
    if (currentState.PlayerBlockersState && currentState.PlayerBlockersState->IsWeaponChangeBlocked()) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = localizationProvider->GetLocalizedString(cantChangeWeaponWhenActionInProgressId)}});
        Send<StaticGroup>(Model::ActionUnavailableSoundEvent{});
        return;
    }
    Send<StaticGroup>(Model::WeaponSwapEvent{});
}

void HUDRootUIComponent::OnQuickSlotClick(PresetSlot presetSlot) {
    if (IsInputBlocked() || !currentState.PlayerInventoryState) {
        return;
    }
    if (currentState.PlayerConsumableState &&
        timeProvider->CurrentBattleTime() < currentState.PlayerConsumableState->ConsumableCooldown().End) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> preset = playerInventoryUpdateContexts->GetPresetUpdateContext();
    const auto dispatch = preset->DispatchOnClose();
    const State::Slot item = State::GetPresetSlot(*currentState.PlayerInventoryState, presetSlot);
    if (!item || State::IsEmpty(*item) || itemRegistry->Get(item->Id).Type != Configuration::ItemType::Consumable) {
        return;
    }
    store->Dispatch(Model::ItemUsedEvent{.Id = item->Id});
    State::RemoveByIndex(*preset, static_cast<std::uint16_t>(presetSlot), 1);
}

void HUDRootUIComponent::OnPVPModeClick() {
    Send<StaticGroup>(Model::ChangePlayerPVPModeEvent{});
}

void HUDRootUIComponent::OnShopClick() {
    store->Dispatch(Model::ShopActiveSectionChangedEvent{.SectionId = std::nullopt},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
}

void HUDRootUIComponent::OnGoToPreset() {
    store->Dispatch(Model::ActiveUIContainerChangedEvent{.Value = {}},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
}

void HUDRootUIComponent::OnSideMenu() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::SideMenu});
}

void HUDRootUIComponent::OnDownloadClick() {
    if (!currentState.DownloadState) {
        return;
    }
    const Model::DownloadState& download = *currentState.DownloadState;
    if (download.Error != Model::DownloadError::None) {
        store->Dispatch(Model::DownloadFailedEvent{.Error = download.Error, .Message = download.ErrorMessage});
    }
}

} // namespace Orvane::Client::HUD
