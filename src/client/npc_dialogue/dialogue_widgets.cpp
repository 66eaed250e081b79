/*
 * Types out dialogue text and draws the answers below it. For the text, a state change shows the
 * page whole and stops the typing, and the next render starts TextAppearRoutine if asked to;
 * IsAnimating keeps two routines from running at once. For the answers, the container matches its
 * views to the options and hands each one its data. An answer then works out in OnStateChanges
 * whether the player has the reputation it needs, and OnRender draws from that result.
 */
#include "client/npc_dialogue/dialogue_widgets.h"

#include <algorithm>

#include "client/common/fraction_reputation.h"
#include "platform/base/async/waits.h"
#include "platform/base/math/scalar.h"
#include "platform/base/random/random.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::NpcDialogue {
namespace {

// Every character: the limit is counted over the whole line, and no line is this long.
constexpr int AllCharacters = 65535;

} // namespace

void NPCDialogueTextUIComponent::OnStateChanges() {
    if (messageText) {
        messageText->SetText(currentState.Text);
        // The state counts pages from 0 and the text object from 1, so PageIndex 0 asks for page
        // 1.
        messageText->SetPage(currentState.PageIndex + 1);
        messageText->SetVisibleCharacters(AllCharacters);
    }
    SetIsAnimating(false);
    // A routine left running would go on cutting the new text to the character counts of the old
    // one.
    appearing.Stop();
}

void NPCDialogueTextUIComponent::OnEnabled() {
    if (wasCutShort) {
        wasCutShort = false;
        // The state has not changed, so nothing else would bring on the render that starts the
        // typing again.
        ScheduleRender();
    }
}

// Switching off stops the typing where it stands, which would leave the page cut short, or empty, for as long as its
// state does not change.
void NPCDialogueTextUIComponent::OnDisabled() {
    appearing.Stop();
    // When nothing was being typed the page is already whole, and wasCutShort must stay false or
    // the page would be typed again for no reason.
    if (!internalState.IsAnimating) {
        return;
    }
    if (messageText) {
        messageText->SetVisibleCharacters(AllCharacters);
    }
    SetIsAnimating(false);
    wasCutShort = true;
}

void NPCDialogueTextUIComponent::OnRender() {
    // An inactive object is skipped, and so is a render that comes while typing is under way,
    // which would otherwise start the page over.
    if (Owner().IsActiveInHierarchy() && currentState.ShouldAnimate && !internalState.IsAnimating) {
        appearing = TextAppearRoutine();
    }
}

// Both sides must change together: the owner follows the callback, while OnRender and OnDisabled
// go by the internal flag.
void NPCDialogueTextUIComponent::SetIsAnimating(bool value) {
    currentState.OnAnimationStateChange(value);
    internalState.IsAnimating = value;
}

Routine NPCDialogueTextUIComponent::TextAppearRoutine() {
    SetIsAnimating(true);
    if (!messageText) {
        SetIsAnimating(false);
        co_return;
    }
    messageText->SetVisibleCharacters(0);
    // The text gets a frame to lay out its pages before the range is asked for; nothing is visible
    // meanwhile.
    co_await NextFrame();
    const Canvas::CharacterRange page = messageText->CharactersOnPage(messageText->Page());
    // End is one past the last character. With First 40 and End 100, last is 99; a step of 2.6
    // takes current from 40 to 42, and 43 characters become visible, since the limit counts from
    // the start of the line. An empty page or one of a single character skips the loop.
    const int last = page.End - 1;
    int current = page.First;
    while (current < last) {
        co_await Delay(tickPeriodSeconds);
        // The fraction is cut off, so a step of at least 1 is what guarantees progress on each
        // tick; the cap at last ends the loop exactly there.
        const float step = Random::Shared().NextFloat(minSymbolsPerTick, maxSymbolsPerTick);
        current = TruncateToInt(std::min(static_cast<float>(current) + step, static_cast<float>(last)));
        messageText->SetVisibleCharacters(current + 1);
        currentState.OnTextAppearence();
    }
    messageText->SetVisibleCharacters(AllCharacters);
    SetIsAnimating(false);
}

void DialogueOptionUIComponent::OnCreate() {
    if (selectButton) {
        selectButton->OnClick.Subscribe(this, [this] { OnSelectButtonClick(); });
    }
}

void DialogueOptionUIComponent::OnSelectButtonClick() {
    if (currentState.DialogueOption) {
        currentState.OnSelectClick(currentState.DialogueOption);
    }
}

void DialogueOptionUIComponent::OnStateChanges() {
    UpdateTutorialProvider();
    const Model::DialogueOption* option = currentState.DialogueOption.Get();
    const std::optional<Rules::ReputationRestriction>* restriction = option ? &option->ReputationRestriction : nullptr;
    bool isEnough = true;
    // An answer without a restriction, or without a provider to ask, counts as allowed.
    if (restriction && *restriction && currentState.ReputationRestrictionsProvider) {
        isEnough = currentState.ReputationRestrictionsProvider->IsEnoughReputation((*restriction)->RestrictionId,
                                                                                   (*restriction)->ReputationLevel);
        if (!isEnough && reputationRestrictionUIComponent) {
            UI::UpdateComponent(reputationRestrictionUIComponent,
                                {.RestrictionId = (*restriction)->RestrictionId,
                                 .Level = (*restriction)->ReputationLevel,
                                 .IsEnoughReputation = false,
                                 .RestrictionVisualRegistry = currentState.ReputationRestrictionVisualRegistry});
        }
    }
    UpdateInternalState()->IsEnoughReputation = isEnough;
}

void DialogueOptionUIComponent::UpdateTutorialProvider() {
    // The cast gives null both for an empty option and for one of another kind, and the id is then
    // left as it was.
    const auto* shop = dynamic_cast<const Model::ShowNpcShopDialogueOption*>(currentState.DialogueOption.Get());
    if (shop && tutorialProvider) {
        tutorialProvider->SetParameterId(shop->NpcShopId.Value);
    }
}

void DialogueOptionUIComponent::OnRender() {
    if (!currentState.DialogueOption) {
        return;
    }
    const Rules::DialogueOptionDecorations& decorations = currentState.DialogueOption->Decorations;
    const bool hasIcon = decorations.Icon.IsSet();
    if (shopIcon) {
        // The icon gives way to the required level when reputation is lacking, even if the option
        // has one.
        shopIcon->Owner().SetActive(hasIcon && internalState.IsEnoughReputation);
        if (hasIcon) {
            shopIcon->SetReference(decorations.Icon);
            shopIcon->SetColor(decorations.IsCustomColor ? customIconColor : defaultIconColor);
        }
    }
    if (shopNameText) {
        if (currentState.LocalizationProvider) {
            shopNameText->SetText(currentState.LocalizationProvider->GetLocalizedString(decorations.LabelId));
        }
        if (const auto rect = shopNameText->Owner().GetComponent<Canvas::RectTransform>()) {
            const Vector2 at = rect->AnchoredPosition();
            // Only x moves: 30 makes room for the icon, 0 takes the label back when the view is
            // reused for an option without one.
            rect->SetAnchoredPosition({hasIcon ? XOffsetWithIcon : 0.0f, at.y});
        }
    }
    if (reputationRestrictionUIComponent) {
        reputationRestrictionUIComponent->Owner().SetActive(!internalState.IsEnoughReputation);
    }
    if (selectButton) {
        selectButton->SetInteractable(internalState.IsEnoughReputation);
    }
    if (background) {
        background->SetColor(decorations.IsCustomColor ? customColor : defaultColor);
    }
}

void DialogueOptionsContainerUIComponent::OnStateChanges() {
    // The conditional yields a copy, and binding it to a const reference keeps that copy alive to
    // the end of the method, as the options reference below needs.
    const auto& dialogue = currentState.NPCDialogueState ? currentState.NPCDialogueState->DialogueParameters
                                                         : std::optional<Model::DialogueParameters>();
    if (!dialogue || !dialogue->DialogueOptions) {
        // Asking for zero views clears the answers of the previous dialogue.
        GetOrCreateItemViews(0);
        return;
    }
    const std::vector<Ref<const Model::DialogueOption>>& options = *dialogue->DialogueOptions;
    GetOrCreateItemViews(static_cast<int>(options.size()));
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        UpdateComponent(views[index], options[static_cast<std::size_t>(index)]);
    }
}

void DialogueOptionsContainerUIComponent::UpdateComponent(DialogueOptionUIComponent& view,
                                                          const Ref<const Model::DialogueOption>& option) {
    UI::UpdateComponent(view,
                        {.DialogueOption = option,
                         .OnSelectClick = currentState.OnSelectClick,
                         .DiariesState = currentState.DiariesState,
                         .LocalizationProvider = currentState.LocalizationProvider,
                         .ReputationRestrictionsProvider = currentState.ReputationRestrictionsProvider,
                         .NpcShopVisualRegistry = currentState.NpcShopVisualRegistry,
                         .ReputationRestrictionVisualRegistry = currentState.ReputationRestrictionVisualRegistry});
}

} // namespace Orvane::Client::NpcDialogue
