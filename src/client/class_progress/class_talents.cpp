/*
 * Shows a class's talents as a row of previews, and a single talent as a card with its
 * description. The row gives each preview a talent id and routes taps back to the parent. A
 * preview remembers the id it rendered last and chooses from it between showing the result at once
 * and running the reveal over several frames. The card looks its talent up when the state changes,
 * and its rendering relies on what that lookup kept.
 */
#include "client/class_progress/class_talents.h"

#include "client/skills/skill_block_utils.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::ClassProgress {

void ClassTalentPreviewUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] {
            currentState.OnClick(*Owner().GetComponent<Canvas::RectTransform>(), currentState.TalentId);
        });
    }
}

void ClassTalentPreviewUIComponent::OnRender() {
    // An earlier reveal has to stop first. Left running, it would go on changing the effects and
    // finish by showing the icon, even if the talent is now unknown.
    reveal.Stop();
    const Battle::ClassTalentVisualEntry* visual =
        currentState.VisualRegistry ? currentState.VisualRegistry->TryGet(currentState.TalentId) : nullptr;
    const bool isKnown = visual != nullptr;
    // Only an unknown talent that becomes known after the first look is revealed.
    const bool isAnimated =
        isKnown && currentState.IsAnimated && internalState.IsInited && internalState.TalentId.Value == 0;
    // Stored only after isAnimated is worked out, because that test needs the previous id. With
    // animation on, ids 0 and then 5 reveal on the second render, while a first render with 5, or
    // a change from 5 to 8, shows at once.
    internalState.IsInited = true;
    internalState.TalentId = currentState.TalentId;
    if (isAnimated) {
        reveal = Reveal();
    } else {
        ShowAtOnce(isKnown);
    }
    if (!isKnown) {
        return;
    }
    icon->SetReference(visual->IconReference);
    if (nameText) {
        nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual->NameId));
    }
    if (descriptionText) {
        descriptionText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual->DescriptionId));
    }
}

void ClassTalentPreviewUIComponent::ShowAtOnce(bool isKnown) {
    unknownIconEffect->SetEnabled(false);
    iconEffect->SetEnabled(false);
    iconRoot->SetActive(isKnown);
    unknownIconRoot->SetActive(!isKnown);
}

// Cross-fades the blank into the icon, so both roots are active meanwhile. The two rates run in
// opposite directions: at a progress of 0.25 the blank is at 0.25 and the icon at 0.75.
Routine ClassTalentPreviewUIComponent::Reveal() {
    unknownIconEffect->SetEnabled(true);
    iconEffect->SetEnabled(true);
    unknownIconRoot->SetActive(true);
    iconRoot->SetActive(true);
    float progress = 0;
    while (progress < 1) {
        unknownIconEffect->SetTransitionRate(progress);
        iconEffect->SetTransitionRate(1 - progress);
        co_await NextFrame();
        // With a duration of 0.6, a frame of 0.03 adds 0.05, which makes about 20 frames. A
        // duration of zero or less adds 1 and ends the loop after one frame, without dividing by
        // it.
        progress += revealDuration > 0 ? Clock::DeltaTime() / revealDuration : 1;
    }
    // The loop ends without setting the final rates, so this call brings the end state: effects
    // off, blank hidden, icon shown.
    ShowAtOnce(true);
}

void ClassTalentsContainerUIComponent::OnStateChanges() {
    // A missing list is treated like an empty one and asks for no views.
    const int count = currentState.Talents ? currentState.Talents->Count() : 0;
    GetOrCreateItemViews(count);
    for (int index = 0; index < count; ++index) {
        UpdateComponent(views[index], {.IsAnimated = currentState.IsAnimated,
                                       .TalentId = (*currentState.Talents)[index],
                                       .OnClick = {this, &ClassTalentsContainerUIComponent::OnTalentClick},
                                       .LocalizationProvider = currentState.LocalizationProvider,
                                       .VisualRegistry = currentState.ClassTalentVisualRegistry});
    }
}

void ClassTalentInfoUIComponent::OnStateChanges() {
    // Both lookups can give null, and independently: a talent may have a configuration but no
    // visual. The weapon category is updated even then, as it needs only the configuration.
    internalState.Visual = currentState.TalentVisualRegistry->TryGet(currentState.TalentId);
    internalState.Talent = currentState.ConfigRegistry->TryGet(currentState.TalentId);
    internalState.HasTalent = internalState.Talent != nullptr;
    if (!internalState.HasTalent) {
        return;
    }
    // The multiclass's own card names the multiclass as such, which is no class of the configuration: its talents
    // ask for the weapon they name themselves.
    const Rules::ClassEntry* classEntry = currentState.ClassConfigRegistry->TryGet(currentState.ClassId);
    const Rules::WeaponType required = classEntry ? Rules::GetRequiredWeaponMask(*internalState.Talent, *classEntry)
                                                  : internalState.Talent->RequiredWeaponType;
    UpdateComponent(itemCategory, {.CategoryId = Skills::SkillBlockUtils::GetItemCategory(required),
                                   .LocalizationProvider = currentState.LocalizationProvider,
                                   .CategoryVisualRegistry = currentState.CategoryVisualRegistry});
}

void ClassTalentInfoUIComponent::OnRender() {
    // With either entry missing, the icon and texts keep what they showed before.
    if (!internalState.HasTalent || !internalState.Visual) {
        return;
    }
    const Battle::ClassTalentVisualEntry& visual = *internalState.Visual;
    icon->SetReference(visual.IconReference);
    nameText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.NameId));
    if (colorableName) {
        nameText->SetColor(visual.NameColor);
    }
    descriptionText->SetText(currentState.LocalizationProvider->GetLocalizedString(visual.DescriptionId));
}

} // namespace Orvane::Client::ClassProgress
