/*
 * Feeds the speech bubble and name plate of a character, turns them with the camera, and clears
 * the characters' talk when a match is loading. Both UI components find their character by the id
 * its group provides and look up its visual entry with it. The name plate works in two steps: a
 * state change fills the internal state, and OnRender copies that to the widgets, while the
 * notifier dot is updated directly. Facing the camera depends on neither and runs every late
 * frame.
 */
#include "client/npc/npc_plates.h"

#include "client/npc/dialogue_creation.h"
#include "client/npc/dialogue_option_providers.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc/npc_spawning.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Npc {

void NpcMessageRootUIComponent::OnDefined() {
    // Without exactly one entry of chat settings a bubble has no show time, and stays off.
    internalState.ChatVisualEntry = chatVisualRegistry->Count() == 1 ? &chatVisualRegistry->GetSingleton() : nullptr;
    const Rules::NpcVisualEntry& visual = npcVisualRegistry->Get(npcProvider->Id);
    if (root) {
        // With the default offsets the bubble stands 2.6 up where there is a name plate to clear,
        // and 2.1 up where there is none. It is chosen once, here.
        root->Owner().GetTransform().SetLocalPosition(visual.ShowUI ? fullOffset : partialOffset);
    }
}

void NpcMessageRootUIComponent::OnStateChanges() {
    if (!messageComponent || !currentState.NpcsMessageState || !internalState.ChatVisualEntry) {
        return;
    }
    // UpdateComponent reads the line with At, so a character that has said nothing must be turned
    // away first.
    if (!currentState.NpcsMessageState->NpcToMessageMap.Contains(npcProvider->Id)) {
        return;
    }
    UpdateComponent(messageComponent);
}

// Checks nothing itself: the message state, the chat settings and a line for this character must
// all be there, as OnStateChanges makes sure.
void NpcMessageRootUIComponent::UpdateComponent(const Handle<Battle::UnitMessageUIComponent>& component) {
    const Model::NpcMessage& line = currentState.NpcsMessageState->NpcToMessageMap.At(npcProvider->Id);
    // The line's time serves as its revision, so the same text said again later still differs from
    // the first.
    UI::UpdateComponent(component, {.MessageText = line.Text,
                                    .ShowDuration = internalState.ChatVisualEntry->UnitMessageShowDuration,
                                    .Revision = line.Time.Ticks(),
                                    .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
}

void NpcInGameRootUIComponent::OnStateChanges() {
    const Rules::NpcVisualEntry& visual = npcVisualRegistry->Get(npcIdProvider->Id);
    const auto edit = UpdateInternalState();
    edit->IsActive = visual.ShowUI;
    if (!visual.ShowUI) {
        return;
    }
    edit->Name = localizationProvider->GetLocalizedString(visual.BattleNameId);
    if (const Minimap::MinimapIconEntry* icon = minimapIconsRegistry->TryGet(visual.BattleIcon)) {
        edit->Icon = icon->Icon;
        edit->IconColor = icon->IconColor;
    }
    if (notifierUIComponent) {
        UI::UpdateComponent(notifierUIComponent)->IsActive = HasNotifier();
    }
}

// One shop with news is enough. The section is the same for all of them, and each shop's id is
// looked up within it.
bool NpcInGameRootUIComponent::HasNotifier() const {
    std::vector<Core::NpcShopId> shopIds;
    if (!npcShopPresetDialogueOptionsProvider->TryGetNpcShopIds(npcIdProvider->Id, shopIds) ||
        !currentState.ActiveNotifiersState) {
        return false;
    }
    for (const Core::NpcShopId shopId : shopIds) {
        if (Notifiers::NotifiersUtil::HasNotifier(*currentState.ActiveNotifiersState, npcShopId, shopId.Value)) {
            return true;
        }
    }
    return false;
}

void NpcInGameRootUIComponent::OnRender() {
    if (root) {
        root->SetVisible(internalState.IsActive);
    }
    if (!internalState.IsActive) {
        return;
    }
    if (nameText) {
        nameText->SetText(internalState.Name);
    }
    if (iconImage) {
        const bool hasIcon = internalState.Icon.IsSet();
        iconImage->Owner().SetActive(hasIcon);
        if (hasIcon) {
            iconImage->SetReference(internalState.Icon);
            iconImage->SetColor(internalState.IconColor);
        }
    }
}

void NpcUIFacingCamera::OnLateFrame() {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera || !target) {
        return;
    }
    const Transform& view = camera->Owner().GetTransform();
    // Takes the camera's own directions instead of looking at its position, so plates at the edge
    // of the view stay parallel to the screen too.
    const Quaternion rotation = RotationFacing(view.Forward(), view.Up());
    // Empty before the first frame, `facing` then differs from any rotation. Only the turn is
    // skipped: the scale below still runs, since a camera can move without turning.
    if (facing != rotation) {
        facing = rotation;
        target->SetRotation(rotation);
    }
    // Square to the camera, the plates are moved clear of what is in their way across the view and up it, which keeps
    // their depth: where they stand now is as deep as their rest.
    size.Scale(*target, target->Position(), view);
}

void NpcsMessageResetController::OnGoToMatch(const Model::MatchIsLoading&) {
    store->Dispatch(Model::NpcsMessageResetEvent{});
    dialogueOrchestratorService->ClearAndCloseDialogue();
    npcInteractionDialogueCreateService->Clear();
}

} // namespace Orvane::Client::Npc
