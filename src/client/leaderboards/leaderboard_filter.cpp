/*
 * Lets the player pick the class whose board is shown. BuildOptions fills two id lists once;
 * Choose pushes a pending class to the default option and both groups, and a click on an element
 * travels back through the callbacks to Choose. The pending class in the internal state stays
 * apart from the applied one in the current state: Apply alone reports it to the owner, while
 * opening, closing or a state change from outside sets it back to the applied class.
 */
#include "client/leaderboards/leaderboard_filter.h"

#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/multiclass/multiclass_service.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Leaderboards {

void LeaderboardClassFilterElementUIComponent::OnCreate() {
    // The state is read at the time of the click, so an element that was given another class since
    // its creation reports the new one.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.ClassId); });
}

void LeaderboardClassFilterElementUIComponent::OnRender() {
    // The mark is set before the early return below, so a choice without a visual entry can still
    // show as selected.
    selectedMark->SetActive(currentState.ClassId == currentState.SelectedClassId);
    const Battle::ClassVisualEntry* visual =
        currentState.ClassVisualRegistry ? currentState.ClassVisualRegistry->TryGet(currentState.ClassId) : nullptr;
    if (!visual) {
        return;
    }
    icon->SetReference(visual->IconReference);
    if (currentState.LocalizationProvider) {
        nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual->NameKeyId));
    }
}

void LeaderboardClassFilterGroupUIComponent::OnStateChanges() {
    // A missing list counts as zero, so no id is read from it.
    const int count = currentState.ClassIds ? currentState.ClassIds.Count() : 0;
    GetOrCreateItemViews(count);
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(views[index], {.ClassId = currentState.ClassIds[index],
                                       .SelectedClassId = currentState.SelectedClassId,
                                       .OnClick = {this, [this](Core::ClassId id) { currentState.OnClick(id); }},
                                       .LocalizationProvider = currentState.LocalizationProvider,
                                       .ClassVisualRegistry = currentState.ClassVisualRegistry});
    }
}

void LeaderboardClassFilterUIComponent::OnCreate() {
    openButton->OnClick.Subscribe(this, [this] { SetOpened(true); });
    closeButton->OnClick.Subscribe(this, [this] { SetOpened(false); });
    applyButton->OnClick.Subscribe(this, &LeaderboardClassFilterUIComponent::Apply);
    const ClassChosen choose{this, &LeaderboardClassFilterUIComponent::Choose};
    defaultOption->InitState().OnClick = choose;
    defaultGroup->InitState().OnClick = choose;
    multiclassGroup->InitState().OnClick = choose;
}

void LeaderboardClassFilterUIComponent::OnStateChanges() {
    // Tried again at each state change until the class visuals and the multiclass service are both
    // there; after that the lists stay as built.
    if (!internalState.IsInited) {
        BuildOptions();
    }
    Choose(currentState.SelectedClassId);
}

// A class is offered when the player could open it: by reputation or by the quests of its class.
void LeaderboardClassFilterUIComponent::BuildOptions() {
    if (!currentState.ClassVisualRegistry || !currentState.MulticlassService) {
        return;
    }
    std::vector<Core::ClassId> defaults;
    std::vector<Core::ClassId> multiclasses;
    for (const auto& [classId, visual] : *currentState.ClassVisualRegistry) {
        // Multiclasses are listed without the restriction test, and a class goes into one list at
        // most. Both lists keep the iteration order of the visual registry.
        if (currentState.MulticlassService->IsMulticlass(classId)) {
            multiclasses.push_back(classId);
            continue;
        }
        // Either source is enough, and a missing one adds no class. Both must be in the state by
        // the time of this single build to count.
        const bool isOpenable = (currentState.ReputationRestrictionsProvider &&
                                 currentState.ReputationRestrictionsProvider->TryGetRestriction(classId)) ||
                                (currentState.ClassQuestsRestrictionRegistry &&
                                 currentState.ClassQuestsRestrictionRegistry->ContainsKey(classId));
        if (isOpenable) {
            defaults.push_back(classId);
        }
    }
    const auto edit = UpdateInternalState();
    edit->IsInited = true;
    edit->DefaultIds = UI::SharedList<Core::ClassId>(std::move(defaults));
    edit->MulticlassIds = UI::SharedList<Core::ClassId>(std::move(multiclasses));
}

void LeaderboardClassFilterUIComponent::Choose(Core::ClassId classId) {
    // The same id goes to all three views, so marking the new choice also clears the old mark. The
    // default option carries the empty id and is marked when no class is chosen.
    UpdateInternalState()->SelectedClassId = classId;
    UpdateComponent(defaultOption, {.ClassId = Core::ClassId(),
                                    .SelectedClassId = classId,
                                    .LocalizationProvider = currentState.LocalizationProvider,
                                    .ClassVisualRegistry = currentState.ClassVisualRegistry});
    UpdateComponent(defaultGroup, {.ClassIds = internalState.DefaultIds,
                                   .SelectedClassId = classId,
                                   .LocalizationProvider = currentState.LocalizationProvider,
                                   .ClassVisualRegistry = currentState.ClassVisualRegistry});
    UpdateComponent(multiclassGroup, {.ClassIds = internalState.MulticlassIds,
                                      .SelectedClassId = classId,
                                      .LocalizationProvider = currentState.LocalizationProvider,
                                      .ClassVisualRegistry = currentState.ClassVisualRegistry});
}

void LeaderboardClassFilterUIComponent::SetOpened(bool isOpened) {
    UpdateInternalState()->IsOpened = isOpened;
    // Runs on opening as well as closing. With A applied and B chosen but not applied, the panel
    // opens again with A marked.
    Choose(currentState.SelectedClassId);
}

void LeaderboardClassFilterUIComponent::Apply() {
    // Reported before closing, because SetOpened replaces the pending class with the applied one
    // and the choice would be lost.
    currentState.OnClick(internalState.SelectedClassId);
    SetOpened(false);
}

void LeaderboardClassFilterUIComponent::OnDisabled() {
    // A panel disabled while open is closed here, so it does not come back open with a stale
    // choice.
    if (internalState.IsOpened) {
        SetOpened(false);
    }
}

// The button shows the class applied to the board, whatever is being chosen in the panel.
void LeaderboardClassFilterUIComponent::OnRender() {
    panel->SetVisible(internalState.IsOpened);
    const Battle::ClassVisualEntry* visual =
        currentState.ClassVisualRegistry ? currentState.ClassVisualRegistry->TryGet(currentState.SelectedClassId)
                                         : nullptr;
    // The empty class id has no class to look up, so the button falls back to the general icon, as
    // it does for a class without visuals.
    selectedFilterImage->SetReference(visual ? visual->IconReference : mazeFilterIcon);
}

} // namespace Orvane::Client::Leaderboards

ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardClassFilterElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardClassFilterGroupUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardClassFilterUIComponent)
