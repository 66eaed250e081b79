/*
 * Shows one tracked quest and animates the change from what is on show to what is wanted.
 * currentState holds the wanted quest and internalState the one on show; PlanActions compares them
 * and queues data updates and timelines. RunNextAction takes the queue one step at a time: a data
 * update calls it again as it ends, a timeline when it stops. A state change replans the queue but
 * does not cut a running timeline short. Decorations receive the whole current state and decide
 * for themselves whether to show.
 */
#include "client/quests/quest_tracking_preview.h"

#include <string_view>

#include "configuration/localization/localization_provider.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/quests_core_utils.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Quests {
namespace {

const State::QuestState EmptyProgress{};

// Gives null for no quest as well as for other parameters, so callers use it as the test for a
// spend quest.
const Rules::SpendItemsQuestParameters* SpendItems(const Rules::QuestEntry* quest) {
    return quest ? quest->Parameters.As<Rules::SpendItemsQuestParameters>() : nullptr;
}

// The index among the characters that are drawn, tags left out, of the `nth` character `wanted` of the text.
int DrawnIndexOf(std::string_view text, char wanted, int nth) {
    // For the text Ore, a colour tag, then a space and 2/5, the first slash has index 5: the tag
    // adds nothing, and O, r, e, the space and 2 take 0 to 4.
    int drawn = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            const std::size_t end = text.find('>', at);
            // A '<' that is never closed is no tag and counts as a drawn character below.
            if (end != std::string_view::npos) {
                at = end + 1;
                continue;
            }
        }
        if (text[at] == wanted && nth-- == 0) {
            return drawn;
        }
        // Counts code points: only the first byte of each.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            ++drawn;
        }
        ++at;
    }
    return -1;
}

} // namespace

void QuestTrackingPreviewUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] {
            // Read at the time of the click, so a newer state's callback takes effect without
            // subscribing again.
            if (currentState.OnClick) {
                currentState.OnClick();
            }
        });
    }
    for (const Handle<BaseQuestTrackingPreviewDecorationUIComponent>& decoration : decorations) {
        if (decoration) {
            decoration->InitState().OnRequiredItemClick = currentState.OnRequiredItemClick;
        }
    }
}

bool QuestTrackingPreviewUIComponent::IsShowing() const {
    return Owner().IsActiveInHierarchy() && IsEnabled();
}

void QuestTrackingPreviewUIComponent::OnStateChanges() {
    // Changes that come while hidden are not planned; OnEnabled plans from the newest state.
    if (IsShowing()) {
        UpdateActions();
    }
}

void QuestTrackingPreviewUIComponent::OnEnabled() {
    if (currentState.QuestId.Value == 0 && !currentState.IsReadyToCollectWhenDefault) {
        return;
    }
    if (currentTimelinePlayer) {
        // Ends at once, and the queue moves on from where it stood.
        currentTimelinePlayer->SetTime(currentTimelinePlayer->Duration());
        currentTimelinePlayer->Play();
    }
    UpdateActions();
}

void QuestTrackingPreviewUIComponent::OnDisabled() {
    StopAllRoutines();
}

void QuestTrackingPreviewUIComponent::UpdateActions() {
    PlanActions();
    // A running timeline is left to finish, and its stop then takes the first step of the new
    // plan.
    if (!currentTimelinePlayer) {
        RunNextAction();
    }
}

void QuestTrackingPreviewUIComponent::PlanActions() {
    // Steps not yet run were planned for an older state.
    actionsQueue.clear();
    bool completionQueued = false;
    if (internalState.QuestId.Value != 0) {
        const State::QuestsState* quests = currentState.QuestsState.State.Get();
        const State::QuestState* quest = quests ? quests->Quests.Find(internalState.QuestId) : nullptr;
        // A quest that is gone from the store counts as finished, like one that can be completed.
        const bool finished = !quest || (internalState.QuestEntry &&
                                         Rules::QuestsCoreUtils::CanBeCompleted(*quest, *internalState.QuestEntry));
        if (finished) {
            // Clearing the shown id keeps a replan from queueing the completion again, and makes
            // UpdateQuestData load the next quest even if it has the same id.
            internalState.QuestId = {};
            actionsQueue.emplace_back(this, [this] { Play(completedQuestDirector.Get(), false); });
            completionQueued = true;
        } else if ((quest ? *quest : EmptyProgress).Progress != internalState.CurrentProgress) {
            // Runs at once, while the text still has the old numbers: the glow goes over their
            // slash before UpdateQuestData rewrites the line.
            AlignGlow(0);
            actionsQueue.emplace_back(this, [this] { Play(progressChangedDirector.Get(), false); });
        }
    }
    if (currentState.QuestId.Value == 0) {
        // With no quest and nothing to collect, at most the completion timeline plays, and the old
        // contents stay.
        if (!currentState.IsReadyToCollectWhenDefault) {
            return;
        }
        actionsQueue.emplace_back(this, [this] { UpdateDefaultState(); });
        const bool skip = currentState.SkipNewAnimation;
        actionsQueue.emplace_back(this, [this, skip] { Play(readyToCollectDirector.Get(), skip); });
        return;
    }
    actionsQueue.emplace_back(this, [this] { UpdateQuestData(); });
    // Compared while planning, because UpdateQuestData will make the two ids equal. The same quest
    // is refreshed without the new quest timeline.
    if (currentState.QuestId == internalState.QuestId) {
        return;
    }
    // After a completion the new quest's timeline plays in full, even with SkipNewAnimation set.
    const bool skip = currentState.SkipNewAnimation && !completionQueued;
    actionsQueue.emplace_back(this, [this, skip] { Play(newQuestDirector.Get(), skip); });
}

void QuestTrackingPreviewUIComponent::RunNextAction() {
    // A hidden panel keeps its current timeline, which OnEnabled then brings to its end.
    if (!IsShowing()) {
        return;
    }
    if (currentTimelinePlayer) {
        currentTimelineStop.Unsubscribe();
        currentTimelinePlayer = {};
    }
    if (actionsQueue.empty()) {
        return;
    }
    // Taken off the queue before it runs, because the action may itself call RunNextAction, which
    // must find the next step in front.
    const Action action = actionsQueue.front();
    actionsQueue.pop_front();
    action();
}

void QuestTrackingPreviewUIComponent::Play(Animation::TimelinePlayer* timeline, bool skip) {
    // A missing timeline must not stall the queue.
    if (!timeline) {
        RunNextAction();
        return;
    }
    // Set before Play, so that UpdateActions sees a timeline in progress, and subscribed before
    // it, so that the stop is not missed.
    currentTimelinePlayer = timeline;
    currentTimelineStop = timeline->Stopped.Subscribe(this, [this] { RunNextAction(); });
    // A skipped timeline starts at its end, which shows the final pose without the motion.
    timeline->SetTime(skip ? timeline->Duration() : 0);
    timeline->Evaluate();
    timeline->Play();
}

void QuestTrackingPreviewUIComponent::UpdateQuestData() {
    // Entries and icon are fetched only when the id changes, while progress is read each time.
    if (currentState.QuestId != internalState.QuestId) {
        internalState.QuestId = currentState.QuestId;
        internalState.QuestEntry = &currentState.QuestRegistry->Get(internalState.QuestId);
        internalState.QuestVisualEntry = &currentState.QuestVisualRegistry->Get(internalState.QuestId);
        internalState.QuestIcon =
            currentState.IsCustomIcon ? currentState.CustomIcon : internalState.QuestVisualEntry->BaseIcon;
    }
    UpdateIndicators();
    UpdateDecorations();
    const State::QuestsState* quests = currentState.QuestsState.State.Get();
    const State::QuestState* quest = quests ? quests->Quests.Find(internalState.QuestId) : nullptr;
    // Must precede ProgressText, which prints it.
    internalState.CurrentProgress = quest ? quest->Progress : 0;
    if (descriptionText) {
        descriptionText->SetText(ProgressText());
    }
    UpdateIcon();
    UpdateLayout();
    RunNextAction();
}

void QuestTrackingPreviewUIComponent::UpdateDefaultState() {
    // Cleared first, since the indicators, layout and icon below are worked out from
    // internalState.
    internalState.QuestId = {};
    internalState.QuestEntry = nullptr;
    internalState.QuestVisualEntry = nullptr;
    internalState.QuestIcon = {};
    internalState.CurrentProgress = 0;
    if (descriptionText) {
        descriptionText->SetText("");
    }
    UpdateIndicators();
    UpdateDecorations();
    UpdateLayout();
    UpdateIcon();
    RunNextAction();
}

std::string QuestTrackingPreviewUIComponent::ProgressText() const {
    const Rules::QuestVisualEntry* visual = internalState.QuestVisualEntry;
    if (internalState.QuestId.Value == 0 || !visual || !internalState.QuestEntry) {
        return {};
    }
    const int goal = internalState.QuestEntry->Goal;
    const std::string& format = currentState.LocalizationProvider
                                    ? currentState.LocalizationProvider->GetLocalizedString(visual->DisplayTextId)
                                    : std::string();
    // With a goal of 5, the format "Mine {0} ores" gives "Mine 5 ores", and at progress 2 a
    // coloured " 2/5" follows. Without a localization provider the format is empty.
    std::string text = FormatText(format, goal);
    if (visual->DisplayProgress) {
        text += "<#" + progressTextColor.ToHexRgba() + ">";
        text += FormatText(" {0}/{1}", internalState.CurrentProgress, goal);
    }
    return text;
}

// Without a quest the state's flag decides. With one, only a spend quest can be ready: when all
// recipes are free, or when the player's items cover its list.
bool QuestTrackingPreviewUIComponent::IsReadyToCollect() const {
    if (internalState.QuestId.Value == 0) {
        return currentState.IsReadyToCollectWhenDefault;
    }
    const Rules::SpendItemsQuestParameters* spend = SpendItems(internalState.QuestEntry);
    if (!spend) {
        return false;
    }
    const Model::FreeCraftRecipesState* free = currentState.FreeCraftRecipesState.State.Get();
    if (free && free->AllRecipesFree) {
        return true;
    }
    return currentState.PlayerItems.Value &&
           Rules::IsEnoughItems(*currentState.PlayerItems.Value, spend->ItemsToSpend, 1);
}

void QuestTrackingPreviewUIComponent::UpdateIndicators() {
    const bool ready = IsReadyToCollect();
    for (const Handle<SceneObject>& indicator : readyIndicators) {
        if (indicator) {
            indicator->SetActive(ready);
        }
    }
}

void QuestTrackingPreviewUIComponent::UpdateDecorations() {
    for (const Handle<BaseQuestTrackingPreviewDecorationUIComponent>& decoration : decorations) {
        if (decoration) {
            // Handed over when the queued step runs, so decorations change together with the text
            // and not at planning time.
            const auto edit = decoration->UpdateCurrentState();
            *edit = currentState;
        }
    }
}

void QuestTrackingPreviewUIComponent::UpdateIcon() {
    if (!icon) {
        return;
    }
    const bool hasIcon = internalState.QuestIcon.IsSet();
    icon->Owner().SetActive(hasIcon);
    if (hasIcon) {
        icon->SetReference(internalState.QuestIcon);
    }
}

void QuestTrackingPreviewUIComponent::UpdateLayout() {
    // Spend quests take the big layout; any other quest, or none, takes the default one.
    const bool big = internalState.QuestId.Value != 0 && SpendItems(internalState.QuestEntry);
    if (bigLayoutElement) {
        bigLayoutElement->SetEnabled(big);
    }
    if (defaultLayoutElement) {
        defaultLayoutElement->SetEnabled(!big);
    }
}

void QuestTrackingPreviewUIComponent::AlignGlow(int index) {
    if (!descriptionText || !progressChangeBackgroundGlow) {
        return;
    }
    const int character = DrawnIndexOf(descriptionText->GetText(), '/', index);
    // A text without a slash gives -1, and an index past the laid out characters has no box;
    // either way the glow stays where it was.
    if (character < 0 || character >= descriptionText->CharacterCount()) {
        return;
    }
    const Rect box = descriptionText->CharacterBox(character);
    progressChangeBackgroundGlow->SetAnchoredPosition(box.Center() + descriptionText->GetRect().AnchoredPosition());
}

void BaseQuestTrackingPreviewDecorationUIComponent::OnStateChanges() {
    if (currentState.QuestId != internalState.QuestId) {
        internalState.QuestId = currentState.QuestId;
        internalState.QuestEntry = internalState.QuestId.Value != 0 && currentState.QuestRegistry
                                       ? &currentState.QuestRegistry->Get(internalState.QuestId)
                                       : nullptr;
    }
    // Follows the entry lookup, because the spend decoration's IsActive reads QuestEntry. While
    // inactive, UpdateView is skipped and the old view stays as it was.
    internalState.IsActive = IsActive();
    if (internalState.IsActive) {
        UpdateView();
    }
}

void BaseQuestTrackingPreviewDecorationUIComponent::OnRender() {
    if (root) {
        root->SetActive(internalState.IsActive);
    }
}

bool ReadyCollectRewardsQuestTrackingPreviewDecorationUIComponent::IsActive() const {
    return internalState.QuestId.Value == 0 && currentState.IsReadyToCollectWhenDefault;
}

void ReadyCollectRewardsQuestTrackingPreviewDecorationUIComponent::UpdateView() {
    if (iconRoot) {
        // Without a custom icon the root is hidden, so the reference set earlier can stay.
        iconRoot->SetActive(currentState.IsCustomIcon);
    }
    if (currentState.IsCustomIcon && icon) {
        icon->SetReference(currentState.CustomIcon);
    }
}

bool SpendItemsQuestTrackingPreviewDecorationUIComponent::IsActive() const {
    return internalState.QuestId.Value != 0 && internalState.QuestEntry &&
           internalState.QuestEntry->Type == Rules::QuestType::SpendItems;
}

void SpendItemsQuestTrackingPreviewDecorationUIComponent::UpdateView() {
    const Rules::SpendItemsQuestParameters* spend = SpendItems(internalState.QuestEntry);
    if (!recipeItems || !spend) {
        return;
    }
    const Model::FreeCraftRecipesState* free = currentState.FreeCraftRecipesState.State.Get();
    const auto edit = recipeItems->UpdateCurrentState();
    edit->RequirementItems = UI::SharedList<Configuration::ItemPrice>(spend->ItemsToSpend);
    // Reads the same state as IsReadyToCollect, so the item list and the ready indicators agree; a
    // missing state means not free.
    edit->IsFree = free && free->AllRecipesFree;
    edit->PlayerItems = currentState.PlayerItems;
    edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
    edit->OnItemClick = currentState.OnRequiredItemClick;
}

} // namespace Orvane::Client::Quests
