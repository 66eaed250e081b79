/*
 * Declares the class details panel of the class change screens, together with the two state
 * structs it works from. The current state gathers snapshots of player and model data, and the
 * internal state keeps the panel's own flags and its chosen class. The component is a
 * RootUIComponent over both, with OnCreate(), OnStateChanges() and OnRender() as its hooks. Input
 * reaches it through the click handlers and through Back(), which it supplies as a back trace
 * target. Services and registries are held by Need, scene parts by Handle.
 */
#pragma once

#include "client/class_change/class_cards.h"
#include "core/declarations.h"
#include "model/class_selection/class_change_state.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/math/color.h"
#include "rules/declarations.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Battle {
// Named below just as the argument of a Snapshot, so a declaration is enough here; code that reads
// through the snapshot needs the full class.
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::Model {
class IAvailableShopOffersService;
} // namespace Orvane::Model

namespace Orvane::Client::UnitParameters {
// Taken by reference in OnParameterClick(), so the type may stay incomplete in this header.
struct UnitInfoParameter;
class UnitParametersProvider;
} // namespace Orvane::Client::UnitParameters

namespace Orvane::Rules {
// These serve as arguments of Need members, which do not call for their definitions here. A source
// file that calls into one of them has to include its header itself.
class IMazeLocationsService;
struct BattleConfigRegistry;
struct ClassTalentConfigRegistry;
struct ItemCategoryVisualRegistry;
struct ItemModifierElementalRegistry;
struct ShopOfferGoodsPackConfigRegistry;
struct UnitParameterRegistry;
struct UnpackingClassConfigRegistry;
struct WeaponRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::ClassProgress {
// Held by Handle below, on the same terms: declared here, defined where they are used.
class ClassDescriptionUIComponent;
class ClassParametersContainerUIComponent;
class ClassUnlockRestrictionsContainerUIComponent;
class SelectClassButtonUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::ClassLevel {
class ClassLevelExperienceUIComponent;
class ClassLevelScreenRegistries;
} // namespace Orvane::Client::ClassLevel

namespace Orvane::Client::ClassChange {

// The outside data a pass works from, each part held as a Snapshot. Many members bear the name of
// their own type, so within the struct the bare name means the member and the type needs its
// namespace.
struct ClassChangeDetailsCurrentState {
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::ClassChangeState> ClassChangeState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
};

// The defaults describe a closed panel: inactive, nothing blocked, no popup, no visual entry.
struct ClassChangeDetailsInternalState {
    bool IsActive = false;
    bool IsClassChangeBlocked = false;
    bool IsUnlockPopupActive = false;
    Core::ClassId ClassId;
    // A plain pointer that owns nothing. It is null until an entry has been assigned, so test it
    // before reading through it.
    const Battle::ClassVisualEntry* ClassVisualEntry = nullptr;
};

// All about one class, from the class change screen: switch to it, raise it, open it once it is ready, or buy it.
class ClassChangeDetailsNotificationRootUIComponent final
    : public UI::RootUIComponent<ClassChangeDetailsCurrentState, ClassChangeDetailsInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;
    // The public handlers take no arguments, so the class they act on has to come from the
    // component's own state. The private ones further down are handed what was clicked.
    void OnUpgradeClick();
    void OnUnlockClick();
    void OnChangeClick();
    void OnUnlockPopupCloseClick();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Shares its name with a flag of the internal state. The flag is a stored value, while this is
    // a const call, so mind the parentheses and the internalState prefix when using either.
    bool IsClassChangeBlocked() const;
    // Gives back a plain id, neither a pointer nor an optional, so a caller can tell a missing
    // offer from a found one by the id's value alone.
    Core::ShopOfferConfigId TryGetShopOfferId() const;
    // The offer is passed in, so whoever binds the click decides which id is acted on.
    void OnBuyClick(Core::ShopOfferConfigId offer);
    void OnSkillPreviewClick(Skills::SkillPreviewUIComponent& preview);
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent);
    void OnParameterClick(const UnitParameters::UnitInfoParameter& parameter, Canvas::RectTransform& rect);

    // The dependencies run from here to mazeLocationsService; the scene parts, and the values that
    // go with them, follow from viewToggler on.
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<Battle::ClassTalentVisualRegistry> talentVisualRegistry;
    Need<Rules::ClassTalentConfigRegistry> talentConfigRegistry;
    Need<ClassLevel::ClassLevelScreenRegistries> classLevelRegistries;
    Need<Rules::StatRegistry> statRegistry;
    Need<Rules::UnpackingClassConfigRegistry> unpackingClassConfigRegistry;
    Need<Rules::ShopOfferGoodsPackConfigRegistry> shopOfferGoodsPackConfigRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::QuestVisualRegistry> questVisualRegistry;
    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Rules::UnitParameterRegistry> unitParameterRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IMazeLocationsService> mazeLocationsService;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::CanvasGroup> portraitGroup;
    Handle<ClassProgress::SelectClassButtonUIComponent> selectClassButton;
    Handle<UI::ContentPortraitPreviewUIComponent> portrait;
    Handle<UI::ContentImage> backgroundIllustration;
    Handle<ClassProgress::ClassDescriptionUIComponent> classDescription;
    Handle<ClassLevel::ClassLevelExperienceUIComponent> classLevelProgress;
    Handle<ClassProgress::ClassParametersContainerUIComponent> parameters;
    Handle<ClassProgress::ClassUnlockRestrictionsContainerUIComponent> unlockRestrictions;
    Handle<SceneObject> lockRoot;
    Handle<SceneObject> readyToUnlockRoot;
    Handle<SceneObject> readyToUnlockAnimation;
    Handle<Canvas::Image> darkener;
    // Two colours for the one darkener image, one for each lock state, stored by value in the
    // component.
    Color darkenerUnlockedColor;
    Color darkenerLockedColor;
    Core::UILocalizationId blockedClassChangeLocalizationId;
    // Section ids and notifier components go in pairs: this id with classDetailsNotifier,
    // classUnlockSectionId with classUnlockNotifier. The types do not tie them together, so a
    // mix-up would still compile.
    Core::NotifierSectionId classDetailsScreenId;
    Handle<Notifiers::NotifierUIComponent> classDetailsNotifier;
    Core::NotifierSectionId classUnlockSectionId;
    Handle<Notifiers::NotifierUIComponent> classUnlockNotifier;
    Handle<Canvas::Button> upgradeButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> buyButton;
    Handle<Canvas::Button> unlockButton;
    Core::ShopOfferConfigId shownOffer; // what the buy button sells

    // Names every Need, Handle, colour and id declared above except shownOffer, which is left out
    // as a value of the running panel. A new member of those kinds has to be entered here as well
    // as declared.
    ORVANE_FIELDS(timeProvider, availableShopOffersService, activeNotifiersProvider, reputationRestrictionsProvider,
                  classConfigRegistry, classVisualRegistry, skillVisualRegistry, fractionVisualRegistry,
                  roleVisualRegistry, itemCategoryVisualRegistry, talentVisualRegistry, talentConfigRegistry,
                  classLevelRegistries, statRegistry, unpackingClassConfigRegistry, shopOfferGoodsPackConfigRegistry,
                  questRegistry, questVisualRegistry, classQuestsRestrictionRegistry, battleConfigRegistry,
                  reputationRestrictionVisualRegistry, unitParameterRegistry, leaderboardVisualRegistry,
                  rankVisualRegistry, weaponRegistry, itemRegistry, itemModifierElementalRegistry,
                  unitParametersProvider, localizationProvider, mazeLocationsService, viewToggler, portraitGroup,
                  selectClassButton, portrait, backgroundIllustration, classDescription, classLevelProgress, parameters,
                  unlockRestrictions, lockRoot, readyToUnlockRoot, readyToUnlockAnimation, darkener,
                  darkenerUnlockedColor, darkenerLockedColor, blockedClassChangeLocalizationId, classDetailsScreenId,
                  classDetailsNotifier, classUnlockSectionId, classUnlockNotifier, upgradeButton, closeButton,
                  buyButton, unlockButton)
};

} // namespace Orvane::Client::ClassChange

// Stands outside the namespaces, hence the fully qualified name.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::ClassChangeDetailsNotificationRootUIComponent)
