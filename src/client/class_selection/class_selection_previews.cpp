/*
 * Shows the start classes as dressed figures and dispatches the one that is tapped. The root's
 * OnRender hands each preview its class, the player's sex, the current selection and the
 * registries. A preview compares class and sex with those its internal state records, and starts
 * UpdateUnitAsync when either differs. Bodies for both sexes are built on enabling, so a change of
 * sex only swaps the visible root, the weapon and the effect. The effect arrives later and is kept
 * in internal state, where rendering shows or hides it and disabling gives it back.
 */
#include "client/class_selection/class_selection_previews.h"

#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/customization/customization_visual_utils.h"
#include "battle/render/vfx/vfx_utility.h"
#include "core/content/content_extensions.h"
#include "platform/base/async/waits.h"
#include "platform/base/log.h"

namespace Orvane::Client::ClassSelection {

using State::Sex;

void ClassSelectionPreviewUnitUIComponent::OnCreate() {
    if (button) {
        // The state is read at the time of the click, so the handler reports the class the preview
        // holds then, not the one it had at creation.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.ClassId); });
    }
}

// Does nothing before the component is initialized or while it has no class. Otherwise it starts
// the body build, which finishes on a later frame, and brings animator and effect up to date at
// once, since OnRender skips both while the figure is inactive.
void ClassSelectionPreviewUnitUIComponent::OnEnabled() {
    if (!Inited() || currentState.ClassId.Value == 0) {
        return;
    }
    PrebuildUnitVisualAsync();
    UpdateAnimator();
    UpdateSelectionVFX();
}

// The chosen class's ring follows the figure, but belongs to the effects' pool, which outlives the class selection:
// left playing, it would go on turning at the world's origin in every later scene. It goes back to its pool when the
// figure is switched off, and the figure is dressed again, with a new ring, at its next change.
void ClassSelectionPreviewUnitUIComponent::OnDisabled() {
    if (const Handle<Battle::VFXEffect> effect = internalState.SelectionVFX) {
        effect->Destroy();
    }
    internalState.SelectionVFX = {};
    // No shown class has the id 0, so the comparison in OnRender fails next time and
    // UpdateUnitAsync runs again, even for the same class.
    internalState.ClassId = {};
}

void ClassSelectionPreviewUnitUIComponent::OnRender() {
    // Previews beyond the number of start classes get the id 0 and are hidden here.
    root->SetActive(currentState.ClassId.Value != 0);
    if (currentState.ClassId.Value == 0) {
        return;
    }
    if (Owner().IsActiveInHierarchy()) {
        UpdateAnimator();
        UpdateSelectionVFX();
    }
    // A change of selection alone ends here: animator, camera and effect were handled above, and
    // the weapon need not be sent again.
    if (internalState.ClassId == currentState.ClassId && internalState.Sex == currentState.Sex) {
        return;
    }
    UpdateUnitAsync();
}

const Handle<GroupComponent>& ClassSelectionPreviewUnitUIComponent::GroupOfSex() const {
    return currentState.Sex == Sex::Female ? femaleUnitGroup : maleUnitGroup;
}

void ClassSelectionPreviewUnitUIComponent::UpdateAnimator() {
    const Handle<Animation::Animator>& animator = currentState.Sex == Sex::Female ? femaleAnimator : maleAnimator;
    const bool isSelected = IsSelected();
    if (animator) {
        animator->SetBool(Animation::NameId(StateParameter), true);
        animator->SetBool(Animation::NameId(SelectedParameter), isSelected);
    }
    const Handle<GroupComponent>& group = GroupOfSex();
    // Only the selected figure takes the camera. When the selection is cleared no preview touches
    // it, so it stays on its last target. The group of the current sex is used, so a change of sex
    // moves the camera along.
    if (isSelected && currentState.FocusCamera && group) {
        currentState.FocusCamera->Follow = &group->Owner().GetTransform();
        currentState.FocusCamera->LookAt = &group->Owner().GetTransform();
    }
}

// OnRender calls this before UpdateUnitAsync records the new sex, so a difference here means that
// the effect still hangs on the figure of the other sex.
void ClassSelectionPreviewUnitUIComponent::UpdateSelectionVFX() {
    const Handle<Battle::VFXEffect>& effect = internalState.SelectionVFX;
    if (!effect) {
        return;
    }
    effect->Owner().SetActive(IsSelected());
    if (currentState.Sex != internalState.Sex) {
        // Back to its pool: the pool's effect plays on, and destroying its object would cut that short mid-use.
        effect->Destroy();
        // Must follow Destroy: effect is a reference to this very field and would be empty after
        // the reset.
        internalState.SelectionVFX = {};
    }
}

void ClassSelectionPreviewUnitUIComponent::ShowVisualRootOfSex() {
    maleVisualRoot->SetActive(currentState.Sex == Sex::Male);
    femaleVisualRoot->SetActive(currentState.Sex == Sex::Female);
}

// Dresses both bodies up front. Both roots are switched on while the parts are sent, and the last
// step leaves only the root of the current sex visible. The state is read after the wait of one
// frame, so it is that of the later frame.
Task<> ClassSelectionPreviewUnitUIComponent::PrebuildUnitVisualAsync() {
    co_await NextFrame();
    maleVisualRoot->SetActive(true);
    femaleVisualRoot->SetActive(true);
    const Battle::ClassPresentationParameters& presentation =
        currentState.ClassVisualRegistry->Get(currentState.ClassId).PresentationParameters;
    const Rules::ArmorSlots& armor = presentation.ArmorPreset;
    // A slot that the presentation leaves out shows the naked piece, as an empty slot of a preset does.
    const Rules::ArmorSetEntry& naked = currentState.ArmorSetRegistry->Get(Rules::ArmorSetUtility::NakedSetId);
    // A preset with a helmet but with boots of id 0 keeps its helmet and gets the naked set's
    // boots; rank and rarity are still taken from the preset.
    const auto orNaked = [](Core::ArmorId id, Core::ArmorId nakedPiece) { return id.Value != 0 ? id : nakedPiece; };
    const Rules::ArmorPreset preset{
        .Helmet = {.Id = orNaked(armor.Helmet, naked.Helmet), .Rank = armor.HelmetRank, .Rarity = armor.HelmetRarity},
        .Boots = {.Id = orNaked(armor.Boots, naked.Boots), .Rank = armor.BootsRank, .Rarity = armor.BootsRarity},
        .Pants = {.Id = orNaked(armor.Pants, naked.Pants), .Rank = armor.PantsRank, .Rarity = armor.PantsRarity},
        .Body = {.Id = orNaked(armor.Body, naked.Body), .Rank = armor.BodyRank, .Rarity = armor.BodyRarity},
    };
    UpdateUnitVisual(*maleUnitGroup, preset, Sex::Male);
    UpdateUnitVisual(*femaleUnitGroup, preset, Sex::Female);
    ShowVisualRootOfSex();
}

void ClassSelectionPreviewUnitUIComponent::UpdateUnitVisual(GroupComponent& group, const Rules::ArmorPreset& preset,
                                                            Sex sex) {
    const Rules::ArmorSetEntry& defaultSet = currentState.ArmorSetRegistry->Get(Rules::ArmorSetUtility::NakedSetId);
    // The naked set serves as the default for the parts, and the customization is left empty, so
    // the figure shows the class's armor and not the player's own looks.
    group.Send(Battle::UpdateUnitBody::WithValues(
        Battle::CustomizationUtils::GetParts(*currentState.ArmorVisualRegistry, preset, Rules::CustomizationPreset{},
                                             defaultSet, *currentState.CustomizationProvider, sex)));
}

// Arms the figure of the current sex, records what it now shows and then fetches the effect of the
// class. The body is not sent here; that is the work of PrebuildUnitVisualAsync.
Task<> ClassSelectionPreviewUnitUIComponent::UpdateUnitAsync() {
    co_await NextFrame();
    ShowVisualRootOfSex();
    const Handle<GroupComponent> group = GroupOfSex();
    const Battle::ClassVisualEntry& visual = currentState.ClassVisualRegistry->Get(currentState.ClassId);
    const Rules::WeaponSlot& weapon = visual.PresentationParameters.WeaponPreset.Weapon1;
    const auto rarity = static_cast<Core::RarityType>(weapon.Rarity);
    // A weapon without a visual entry is skipped, and the figure is still recorded and given its
    // effect.
    if (const Battle::WeaponVisualEntry* weaponVisual = currentState.WeaponVisualRegistry->TryGet(weapon.Id)) {
        const Rules::WeaponEntry& entry = currentState.WeaponRegistry->Get(weapon.Id);
        group->Send(Battle::UpdateUnitWeapons::WithValues(weapon.Id, *weaponVisual, rarity, entry.DamageType));
    }
    {
        // The block ends the edit before the wait for the effect. Recording class and sex at this
        // point lets renders that come during the wait pass the comparison in OnRender without
        // starting again.
        const auto edit = UpdateInternalState();
        edit->ClassId = currentState.ClassId;
        edit->Sex = currentState.Sex;
    }
    // A class without a preview effect is finished here; its selection then shows through the
    // animator and the camera alone.
    if (!Core::ContentExtensions::IsKeyValid(visual.PreviewVFX)) {
        co_return;
    }
    Battle::VFXCreateParameters parameters;
    // Hanging the effect on the figure's group makes it move with the figure.
    parameters.VFXEffectParameters.Parent = &group->Owner().GetTransform();
    parameters.VFXEffectParameters.SourceType = Battle::VFXSourceType::SelfPlayer;
    const Handle<Battle::VFXEffect> effect = co_await Battle::VFXUtility::CreateVFXAsync(visual.PreviewVFX, parameters);
    if (!effect) {
        co_return;
    }
    internalState.SelectionVFX = effect;
    // The selection may have changed while the effect was being created, so its visibility is set
    // from the present state.
    UpdateSelectionVFX();
}

void ClassSelectionPreviewRootUIComponent::OnCreate() {
    for (const Handle<ClassSelectionPreviewUnitUIComponent>& preview : previews) {
        preview->InitState().OnClick = {this, &ClassSelectionPreviewRootUIComponent::OnSelect};
    }
}

void ClassSelectionPreviewRootUIComponent::OnSelect(Core::ClassId classId) {
    const Core::ClassId selected = currentState.ClassSelectionState->SelectedClassId;
    // A tap on the selected class clears the selection: with class 3 selected, a tap on 3 sends
    // the id 0 and a tap on 5 sends 5.
    store->Dispatch(
        Model::ClassSelectionSelectedClassChangedEvent{.ClassId = classId != selected ? classId : Core::ClassId{}});
}

void ClassSelectionPreviewRootUIComponent::OnRender() {
    root->SetActive(true);
    const std::vector<Core::ClassId>& startClasses = battleConfigRegistry->GetSingleton().StartClasses;
    // Too few previews is logged but does not stop the screen. The loop runs over the previews, so
    // with four of them and five start classes the fifth is not shown.
    if (previews.size() < startClasses.size()) {
        Log::Error("Not enough previews for start classes: {0}/{1}", previews.size(), startClasses.size());
    }
    const Model::ClassSelectionState* selection = currentState.ClassSelectionState.State.Get();
    for (std::size_t index = 0; index < previews.size(); ++index) {
        const auto edit = UpdateComponent(previews[index]);
        // Until the selection state exists the previews get no camera and no selected class, and
        // UpdateAnimator then leaves the camera alone.
        edit->FocusCamera = selection ? selection->FocusCamera : Handle<Render::CameraRig>{};
        edit->ClassId = index < startClasses.size() ? startClasses[index] : Core::ClassId{};
        edit->SelectedClassId = selection ? selection->SelectedClassId : Core::ClassId{};
        // Male figures are shown until the player's state is there.
        edit->Sex = currentState.PlayerState ? currentState.PlayerState->Sex : Sex::Male;
        edit->ClassRegistry = classRegistry;
        edit->ClassVisualRegistry = classVisualRegistry;
        edit->ArmorSetRegistry = armorSetRegistry;
        edit->WeaponRegistry = weaponRegistry;
        edit->WeaponVisualRegistry = weaponVisualRegistry;
        edit->ArmorVisualRegistry = armorVisualRegistry;
        edit->BackpackVisualRegistry = backpackVisualRegistry;
        edit->CustomizationProvider = customizationProvider;
    }
}

} // namespace Orvane::Client::ClassSelection
