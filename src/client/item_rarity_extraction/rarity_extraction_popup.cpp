/*
 * Fills and drives the window that shows the result of an extraction, and reports extractions to
 * analytics. The window reads the source and result items from RarityExtractionNotificationState,
 * which has to be set before the window becomes active. Its close button is followed through
 * press, long tap and release, and two flags in the internal state let the release tell a short
 * press from one that skipped the presentation. The analytics controller works apart from the
 * window and reacts to the extraction event alone.
 */
#include "client/item_rarity_extraction/rarity_extraction_popup.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "client/item_widgets/item_preview.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/buttons/pressed_button.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::RarityExtraction {

using Rules::NotificationType;

void RarityExtractionNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &RarityExtractionNotificationRootUIComponent::Back);
    closeButton->OnLongTap.Subscribe(this, &RarityExtractionNotificationRootUIComponent::OnSkipAnimation);
    closeButton->PointerDown.Subscribe(this, [this](Canvas::PointerEvent&) {
        // The flag is set first because UpdateSkipCooldown reads it to decide whether to show
        // anything.
        UpdateInternalState()->IsSkipCooldownActive = true;
        // Start and end come from the same time provider that the cooldown component is given.
        // With the default delay of 0.6, a press at 10.0 gives a cooldown from 10.0 to 10.6. The
        // delay only feeds this display; the skip itself waits for OnLongTap.
        const double now = timeProvider->CurrentBattleTime();
        UpdateSkipCooldown(now, now + skipAnimationDelay);
    });
    closeButton->PointerUp.Subscribe(this, [this](Canvas::PointerEvent&) {
        UpdateInternalState()->IsSkipCooldownActive = false;
        // The zeros are not used: with the flag off, the method hides the root and returns.
        UpdateSkipCooldown(0, 0);
        // A release after a long tap must not close the window that the tap has just skipped
        // ahead. The flag is cleared afterwards, so the next short press closes it.
        if (!internalState.IsSkipActivated) {
            Back();
        }
        UpdateInternalState()->IsSkipActivated = false;
    });
}

void RarityExtractionNotificationRootUIComponent::UpdateSkipCooldown(double start, double end) {
    skipCooldownRoot->SetActive(internalState.IsSkipCooldownActive);
    if (!internalState.IsSkipCooldownActive) {
        return;
    }
    UpdateComponent(skipCooldownUIComponent, {.CooldownState = Battle::CooldownState(start, end),
                                              .HideCooldownText = true,
                                              .InvertProgressBar = true,
                                              .TimeProvider = timeProvider});
}

void RarityExtractionNotificationRootUIComponent::OnSkipAnimation() {
    {
        const auto edit = UpdateInternalState();
        edit->IsSkipCooldownActive = false;
        edit->IsSkipActivated = true;
    }
    skipCooldownRoot->SetActive(false);
    if (finalLevelTimeline) {
        // The time is set between Stop and Play, so that playback goes on from minDuration and not
        // from the beginning. Without a timeline only the flags and the cooldown change.
        finalLevelTimeline->Stop();
        finalLevelTimeline->SetTime(minDuration);
        finalLevelTimeline->Evaluate();
        finalLevelTimeline->Play();
    }
}

NotificationType RarityExtractionNotificationRootUIComponent::Shown() const {
    return NotificationType::RarityExtractionResult;
}

void RarityExtractionNotificationRootUIComponent::Fill() {
    const Model::RarityExtractionNotificationState& state = *currentState.RarityExtractionNotificationState;
    // An item without an entry in itemVfxColor keeps this fully transparent colour, which is still
    // applied to the particles and graphics below. If an item is listed twice, the first entry
    // wins.
    Color color{0, 0, 0, 0};
    const auto tint = std::ranges::find(itemVfxColor, state.ResultItem.Id, &ItemToColor::ItemId);
    if (tint != itemVfxColor.end()) {
        color = tint->Color;
    }
    for (const Handle<Animation::ParticleSystem>& system : particleSystems) {
        system->SetStartColor(color);
    }
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(color);
    }
    // One preview state serves both widgets: it is handed over with the source item, then given
    // the result item and handed over again, so the two differ in nothing else.
    ItemWidgets::ItemPreviewCurrentState preview = previews->Preview();
    preview.Item = state.SourceItem;
    UpdateComponent(sourceItemPreview, preview);
    preview.Item = state.ResultItem;
    UpdateComponent(itemPreview, preview);
    const Rules::ItemVisualEntry* visual = preview.ItemVisualRegistry->TryGet(state.ResultItem.Id);
    // The name depends on the rank of the result as well as its id. An item without a visual entry
    // gets an empty name, which also removes the text of an earlier result.
    nameText->SetText(
        visual ? preview.LocalizationProvider->GetLocalizedString(visual->GetByRank(state.ResultItem.Rank).NameStringId)
               : std::string());
}

void RarityExtractionNotificationRootUIComponent::ShowPreview() {
    const Handle<StaticGroup> group = StaticGroup::Instance();
    // The started and ended events enclose the base presentation call; the second is sent when
    // that call returns.
    group->Send(Model::RarityExtractionStartedEvent{});
    ResultNotificationRootUIComponent::ShowPreview();
    group->Send(Model::RarityExtractionEndedEvent::WithValue(true));
}

void RarityExtractionAnalyticsController::OnItemExtracted(const Model::RarityExtractionItemExtractedEvent& event) {
    const Model::RarityExtractionItemExtractedEvent extracted = event;
    SendEvent(Analytics::AnalyticsEvents::EventGroups::ItemExtraction,
              Analytics::AnalyticsEvents::ItemExtraction::Extraction, [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom("successful", extracted.Result.IsSuccess)
                      .SetCustom("rarity", static_cast<int>(extracted.Result.Rarity))
                      .SetCustom("category", static_cast<int>(extracted.ItemCategory.Value))
                      .SetCount(extracted.Result.Item.Count);
              });
}

} // namespace Orvane::Client::RarityExtraction
