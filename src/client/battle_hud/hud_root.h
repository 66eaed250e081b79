/*
 * Declares the root component of the battle HUD and the two structs its base template is built on.
 * HUDCurrentState gathers the state snapshots the HUD reads, while HUDInternalState holds the
 * component's own working values, such as unit copies and pointers to chosen registry entries.
 * Player input enters through the public On... handlers; the private overrides are the hooks the
 * base class calls, and the Update... helpers split the refresh of the widgets by area. Both sides
 * share internalState, which comes from the base. The macros at the end name the members and the
 * class again, so they have to change together with the declarations.
 */
#pragma once

#include "battle/declarations.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/battle_hud/hud_state.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/math/vector.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/screens/screen_type.h"
#include "state/declarations.h"
#include "state/inventory/preset_slot.h"
#include "ui/core/root_ui_component.h"

// The HUD's root holds its widgets, registries and services by handle and reads its states by snapshot, so that what
// includes it (the screens' tests and the modules) needs their classes declared only. hud_root.cpp and its
// description know them in full.

namespace Orvane::State {
// A forward declaration has to stand in the namespace that defines the type. Placed in another one
// it would declare a second, unrelated type, and the snapshots and handles below would refer to
// something that is never defined.
struct ActiveNotifiersState;
struct DiariesState;
struct GlobalMapState;
struct PlayerClassProgressState;
struct PlayerClassStatsState;
} // namespace Orvane::State

namespace Orvane::Model {
class AdditionalLevelData;
struct BattleTicket;
struct DownloadState;
struct EventQueueState;
class IAvailableShopOffersService;
class IReputationRestrictionsProvider;
class IShopScheduleService;
struct LocationExitBlockState;
struct LocationProgressState;
struct QuestTrackingRuntimeState;
// Declared only, although ShowTextPopup takes it by value. C++ allows an incomplete parameter type
// in a function declaration; the function's definition and each call need the full type.
struct RequiredRankInfo;
struct RuntimeLocationState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct BattleConfigEntry;
struct BattleConfigRegistry;
struct BeltRegistry;
struct ClassLevelExperienceRegistry;
struct ClassUpgradeExperienceModifiersPresetEntry;
struct ClassUpgradeExperienceModifiersPresetRegistry;
struct DiaryRegistry;
struct GlobalMapNodeRegistry;
struct ItemCategoryVisualRegistry;
struct LocationKindRegistry;
struct LocationMinimapRegistry;
struct LocationQuestVisualRegistry;
struct LocationVisualRegistry;
struct MulticlassVisualRegistry;
class PlayerInventoryUpdateContexts;
struct QuestRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct ActivityPointsState;
class CameraTarget;
struct EffectVisualConfigRegistry;
class KillsToSpawnOpponentsProgressState;
class KnockdownDisablerUIComponent;
struct LeaderboardsState;
struct LocationKindVisualRegistry;
class LocationModifierEffectsState;
struct LocationModifierVisualRegistry;
class MainCamera;
class PlayerAttackState;
struct PlayerAttackTargetState;
class PlayerBlockersState;
class PlayerConsumableState;
class PlayerEffects;
class PlayerSkillsState;
class PlayerTargetEffects;
struct SkillState;
struct SkillVisualRegistry;
class TeamSignalCooldownButtonUIComponent;
struct TeamSignalCooldownState;
struct UIGeneralRegistry;
class UnitExperienceUIComponent;
class UnitPvPModeUIComponent;
class UnitStatusRegistries;
class UnitStatusUIComponent;
struct UnitVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client {
// Sits directly in Client, so the HUD namespace nested inside finds it without a qualifier, as the
// durabilityIndicator field does.
class DurabilityIndicatorUIComponent;
} // namespace Orvane::Client

namespace Orvane::Client::ClassRank {
class ClassUpgradeButtonRegistries;
class ClassUpgradeButtonUIComponent;
} // namespace Orvane::Client::ClassRank

namespace Orvane::Client::ContentDelivery {
class DownloadButtonUIComponent;
} // namespace Orvane::Client::ContentDelivery

namespace Orvane::Client::Dialogs {
class TextPopupSource;
} // namespace Orvane::Client::Dialogs

namespace Orvane::Client::ItemWidgets {
class ActivePocketSlotUIComponent;
class ActiveWeaponUIComponent;
class InteractionUIComponent;
class QuickSlotContainerUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::LocationState {
// LocationState is a namespace here, not a state type. Code in Client::HUD that writes
// LocationState:: reaches these widgets, while State:: reaches Orvane::State.
class LocationKillToSpawnProgressUIComponent;
struct LocationModifierTooltipData;
class LocationModifiersUIComponent;
class LocationProgressUIComponent;
} // namespace Orvane::Client::LocationState

namespace Orvane::Client::Minimap {
struct ActiveMinimapIconsState;
struct MinimapIconsRegistry;
class MinimapLocationPreviewUIComponent;
struct MinimapOffMapIconsRegistry;
struct MinimapRegistry;
class MinimapUIComponent;
} // namespace Orvane::Client::Minimap

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::ShopScreens {
class ShopButtonUIComponent;
} // namespace Orvane::Client::ShopScreens

namespace Orvane::Client::Skills {
class SkillButtonsUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::HUD {
// These belong to the HUD's own namespace, which is why the fields below name them unqualified
// while widgets from sibling namespaces carry a prefix such as Skills:: or Minimap::.
class BatteryUIComponent;
class PingUIComponent;
class TargetUnitUIComponent;
} // namespace Orvane::Client::HUD

namespace Orvane::Client::HUD {

// The first argument of the base template: the set of states this component reads. Many members
// bear the name of their type, so the types stay qualified; an unqualified name that a member then
// redefines would change meaning inside the struct, which C++ forbids.
struct HUDCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    // The member's spelling differs from its type's only in case. The type is written unqualified
    // here, so a member called HudState would clash with it.
    Snapshot<HudState> HUDState;
    Snapshot<Battle::UnitStates> UnitStates;
    Snapshot<Battle::PlayerAttackState> PlayerAttack;
    Snapshot<Battle::UnitItemsStates> UnitItems;
    Snapshot<Battle::PlayerSkillsState> PlayerSkills;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Battle::PlayerAttackTargetState> PlayerAttackTargetState;
    Snapshot<Model::PlayerInGameState> PlayerInGameState;
    Snapshot<Battle::SkillAimState> SkillAimState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::LocationExitBlockState> LocationExitBlockState;
    Snapshot<Battle::PlayerConsumableState> PlayerConsumableState;
    Snapshot<Battle::PlayerBlockersState> PlayerBlockersState;
    Snapshot<Model::DownloadState> DownloadState;
    Snapshot<Model::RuntimeLocationState> RuntimeLocationsState;
    Snapshot<Model::BattlePlayerInputState> BattlePlayerInputState;
    // This is State::PlayerState. The field of the same name in HUDInternalState is a
    // Battle::UnitState, so check which struct a piece of code reads before moving it.
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Model::LocationProgressState> LocationProgressState;
    Snapshot<Minimap::ActiveMinimapIconsState> ActiveMinimapIconsState;
    Snapshot<Battle::InteractionTargetState> InteractionTargetState;
    Snapshot<Model::EventQueueState> EventQueueState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Model::PlayerActionState> PlayerActionState;
    Snapshot<Battle::ActivityPointsState> ActivityPointsState;
    Snapshot<Battle::KillsToSpawnOpponentsProgressState> KillsToSpawnOpponentsProgressState;
    Snapshot<Battle::LocationModifierEffectsState> LocationModifierEffectsState;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTrackingRuntimeState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    // From here some members are shorter than their types: SignalCooldownState holds
    // TeamSignalCooldownState and TargetEffects holds PlayerTargetEffects. A search by type name
    // alone misses their uses.
    Snapshot<Battle::TeamSignalCooldownState> SignalCooldownState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<Battle::PlayerEffects> PlayerEffects;
    Snapshot<Battle::PlayerTargetEffects> TargetEffects;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

// The second argument of the base template, reached in the component as internalState. Its units
// are held by value, so the full definition of Battle::UnitState must be visible here, unlike the
// types behind handles and pointers.
struct HUDInternalState {
    bool IsActive = false;
    // A separate value, not a view of the UnitStates snapshot: a newer snapshot shows up here only
    // once this field is assigned again. IsAlive reads this field, so assign it before asking.
    Battle::UnitState PlayerState;
    Battle::UnitState TargetState;
    // What the target panel gets for a target that the battle does not know.
    Battle::UnitState EmptyUnitState;
    // The three pointers start as null, which stands for no entry, so test them before use. They
    // own nothing and are valid only while the object that holds the entry keeps it in place; the
    // const keeps the HUD from changing shared entries.
    const Rules::QuestEntry* ActiveQuest = nullptr;
    const Rules::ClassUpgradeExperienceModifiersPresetEntry* ClassUpgradeModifierEntry = nullptr;
    const Rules::BattleConfigEntry* BattleConfigEntry = nullptr;
};

// The battle HUD: the player's status, the target, the minimap and the buttons of a battle, shown while no screen is
// open. Its handlers only dispatch store events or tell the static group; the battle client acts on them.
class HUDRootUIComponent final : public UI::RootUIComponent<HUDCurrentState, HUDInternalState> {
public:
    void OnAttackStateChanged(bool isActive);
    void OnInteractClick();
    void OnGoToGlobalMap();
    // Both arguments are references, so anything needed after the call has to be copied. The popup
    // source has the type ShowTextPopup takes, which lets a message be tied to the control that
    // was pressed.
    void OnSkillDown(const Battle::SkillState& skill, const Handle<Dialogs::TextPopupSource>& popupSource);
    void OnSkillUp(const Battle::SkillState& skill, bool isCanceled);
    // Two bools stand side by side, so swapped arguments compile without a warning: isCanceled
    // comes first, then isAiming. OnSkillUp also takes isCanceled, but after the skill, and this
    // method gets no skill at all.
    void OnSkillDrag(bool isCanceled, bool isAiming, Vector2 direction);
    void OnSecondWeaponClick(const Handle<Dialogs::TextPopupSource>& popupSource);
    void OnQuickSlotClick(State::PresetSlot presetSlot);
    void OnPVPModeClick();
    // The caller chooses the screen, so one handler can serve several destinations. It is also the
    // one handler named in ORVANE_METHODS, so a rename has to be made there too.
    void OnClassClick(Rules::ScreenType targetScreen);
    void OnShopClick();
    void OnGoToPreset();
    void OnSideMenu();
    void OnTeamSignalClick();
    void OnDownloadClick();
    void OnLocationModifierClick(const Ref<LocationState::LocationModifierTooltipData>& tooltipData,
                                 const Handle<Canvas::RectTransform>& rectTransform);

private:
    // Overrides of the base's hooks, private so that code holding this class can't call them
    // directly; virtual calls through the base still reach them. The override keyword turns a
    // changed base signature into a compile error instead of a hook that silently stops running.
    void OnDefined() override;
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStateChanges() override;
    void OnRender() override;
    bool IsInputBlocked() const;
    // Exactly one life cycle value counts as alive; any other gives false. The body can stay in
    // the header because it touches only UnitState, which is complete here; a body that calls into
    // a widget needs that widget's definition and belongs in the .cpp.
    bool IsAlive() const { return internalState.PlayerState.LifeCycleType == Battle::LifeCycleType::Alive; }
    // Asks the base class and not internalState.IsActive, so the two are separate answers and one
    // can't stand in for the other.
    bool IsHudEnabled() const { return IsSwitchedOn(); }
    bool HasBattleMates() const;
    void UpdateTeamSignalButton();
    bool HasBrokenPresetItem() const;
    bool IsEnoughReputationForPvP() const;
    // The result is a single byte, from 0 to 255. Convert it to int before writing it to a text
    // stream, which would otherwise print it as a character.
    std::uint8_t CurrentNodeTier(Core::LocationId location) const;
    int CurrentClassRank() const;
    // Takes finished text, not an id, so a caller that starts from a UILocalizationId such as
    // quickSlotEmptyId must resolve it first. The rank has no default, so each call has to pass
    // one.
    void ShowTextPopup(const std::string& text, const Handle<Dialogs::TextPopupSource>& popupSource,
                       Model::RequiredRankInfo requiredRank);
    void UpdateWeaponWidgets();
    void UpdateLocationWidgets(Core::LocationId location);
    void UpdateProgressWidgets();

    // A state held as a dependency and not as a Snapshot, so it is not found among the members of
    // HUDCurrentState.
    Need<Model::LoadOperationsState> loadOperationsState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Battle::MainCamera> mainCamera;
    // By its type this is the camera's target. The unit shown as the player's target is a
    // different thing, kept in internalState.TargetState.
    Need<Battle::CameraTarget> target;
    Need<Rules::PlayerInventoryUpdateContexts> playerInventoryUpdateContexts;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::UnitVisualRegistry> unitVisualRegistry;
    Need<Battle::ElementalVisualRegistry> elementalVisualRegistry;
    Need<Minimap::MinimapRegistry> minimapRegistry;
    Need<Rules::LocationMinimapRegistry> locationMinimapRegistry;
    Need<Minimap::MinimapIconsRegistry> minimapIconsRegistry;
    Need<Minimap::MinimapOffMapIconsRegistry> minimapOffMapIconsRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Rules::ItemModifierElementalRegistry> itemModifierElementalRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::SkillRegistry> skillRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Battle::UIGeneralRegistry> uiGeneralRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::MulticlassVisualRegistry> multiclassVisualRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::ItemCategoryVisualRegistry> itemCategoryVisualRegistry;
    Need<Rules::BeltRegistry> beltRegistry;
    Need<Battle::InteractionVisualConfigRegistry> interactionVisualRegistry;
    // Not to be confused with Battle::LocationKindVisualRegistry further down: the two are
    // separate types in separate namespaces, and both are held here.
    Need<Rules::LocationKindRegistry> locationKindRegistry;
    Need<Rules::LocationQuestVisualRegistry> locationQuestVisualRegistry;
    Need<Battle::LocationModifierVisualRegistry> locationModifierVisualRegistry;
    Need<Rules::IMazeLocationsService> mazeLocationsService;
    Need<Model::IReputationRestrictionsProvider> restrictionsProvider;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Battle::LocationKindVisualRegistry> locationKindVisualRegistry;
    // This and additionalLevelData are declared Optional where the other dependencies are Need, so
    // code that uses either has to cope with its absence.
    Optional<Model::BattleTicket> battleTicket;
    Optional<Model::AdditionalLevelData> additionalLevelData;
    Need<Battle::EffectVisualConfigRegistry> effectVisualConfigRegistry;
    Need<Battle::UnitStatusRegistries> unitStatusRegistries;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Handle<Battle::UnitExperienceUIComponent> experienceComponent;
    Handle<Battle::UnitPvPModeUIComponent> pvpComponent;
    Need<Model::IAvailableShopOffersService> availableShopOffersService;
    Need<Model::IShopScheduleService> shopScheduleService;
    Handle<ShopScreens::ShopButtonUIComponent> shopButton;
    Need<Rules::IPlayerItems> playerItems;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Rules::ClassUpgradeExperienceModifiersPresetRegistry> classUpgradeModifiersPresetRegistry;
    Need<ClassRank::ClassUpgradeButtonRegistries> classUpgradeButtonRegistries;
    Handle<ClassRank::ClassUpgradeButtonUIComponent> classUpgradeButton;
    Handle<Canvas::CanvasGroup> rootGroup;
    Handle<Battle::UnitStatusUIComponent> unitStatusComponent;
    Handle<Minimap::MinimapUIComponent> minimapComponent;
    Handle<Minimap::MinimapLocationPreviewUIComponent> minimapLocationPreviewUIComponent;
    // The ordinary and the elite target panels share one type, so the compiler won't notice if the
    // two handles are mixed up.
    Handle<TargetUnitUIComponent> targetUnitComponent;
    Handle<TargetUnitUIComponent> eliteTargetUnitComponent;
    Handle<PingUIComponent> pingUIComponent;
    Handle<BatteryUIComponent> batteryUIComponent;
    Handle<ContentDelivery::DownloadButtonUIComponent> downloadButtonUIComponent;
    Handle<DurabilityIndicatorUIComponent> durabilityIndicator;
    Handle<Battle::KnockdownDisablerUIComponent> knockdownDisablerComponent;
    Handle<ItemWidgets::ActiveWeaponUIComponent> activeWeaponComponent;
    Handle<ItemWidgets::ActivePocketSlotUIComponent> activePocketComponent;
    Handle<ItemWidgets::InteractionUIComponent> interactComponent;
    Handle<Skills::SkillButtonsUIComponent> skillsComponent;
    Handle<ItemWidgets::QuickSlotContainerUIComponent> quickSlots;
    Handle<LocationState::LocationProgressUIComponent> locationProgressComponent;
    Handle<LocationState::LocationKillToSpawnProgressUIComponent> killProgressComponent;
    Handle<LocationState::LocationModifiersUIComponent> locationModifiersUIComponent;
    Handle<Canvas::Button> presetButton;
    Handle<Canvas::Button> sideMenuButton;
    // The signal to the other players of the battle; only a battle with others shows it.
    Handle<Battle::TeamSignalCooldownButtonUIComponent> teamSignalButton;
    // The three message ids have the same type, so only their names tell them apart; passing the
    // wrong one compiles and shows the wrong text.
    Core::UILocalizationId cantChangeWeaponWhenActionInProgressId;
    Core::UILocalizationId weaponLockedByClassRankId;
    // Said when the key or tap of an open quick slot finds it empty, as when its potions ran out in a fight while more
    // lie in the bag.
    Core::UILocalizationId quickSlotEmptyId;
    // Held by value, so its header is included above and a declaration would not be enough. It is
    // the one data member that ORVANE_FIELDS leaves out.
    ItemWidgets::ItemPreviewCurrentState preview;

    // Lists members by name, in an order that differs from the declarations. A renamed or removed
    // member has to be changed here as well, and a new handle or dependency needs its own entry to
    // be listed with the others.
    ORVANE_FIELDS(loadOperationsState, localizationProvider, timeProvider, mainCamera, target,
                  playerInventoryUpdateContexts, itemRegistry, itemPreviewRegistries, locationRegistry,
                  battleConfigRegistry, classConfigRegistry, unitVisualRegistry, elementalVisualRegistry,
                  minimapRegistry, locationMinimapRegistry, minimapIconsRegistry, minimapOffMapIconsRegistry,
                  fractionVisualRegistry, itemModifierElementalRegistry, rankVisualRegistry, skillRegistry,
                  skillVisualRegistry, weaponRegistry, uiGeneralRegistry, classVisualRegistry, multiclassVisualRegistry,
                  leaderboardVisualRegistry, itemCategoryVisualRegistry, beltRegistry, interactionVisualRegistry,
                  rootGroup, unitStatusComponent, minimapComponent, targetUnitComponent, eliteTargetUnitComponent,
                  pingUIComponent, batteryUIComponent, downloadButtonUIComponent, durabilityIndicator,
                  knockdownDisablerComponent, activeWeaponComponent, activePocketComponent, interactComponent,
                  skillsComponent, quickSlots, presetButton, sideMenuButton, teamSignalButton,
                  cantChangeWeaponWhenActionInProgressId, weaponLockedByClassRankId, quickSlotEmptyId,
                  locationKindRegistry, locationQuestVisualRegistry, locationModifierVisualRegistry,
                  mazeLocationsService, battleTicket, locationProgressComponent, killProgressComponent,
                  locationModifiersUIComponent, restrictionsProvider, globalMapProvider, globalMapNodeRegistry,
                  diaryRegistry, questRegistry, locationVisualRegistry, locationKindVisualRegistry, additionalLevelData,
                  minimapLocationPreviewUIComponent, effectVisualConfigRegistry, unitStatusRegistries,
                  classLevelExperienceRegistry, experienceComponent, pvpComponent, availableShopOffersService,
                  shopScheduleService, shopButton, playerItems, activeNotifiersProvider,
                  classUpgradeModifiersPresetRegistry, classUpgradeButtonRegistries, classUpgradeButton)
    ORVANE_METHODS(OnClassClick)
};

} // namespace Orvane::Client::HUD

// Stands after the class and outside every namespace, which is why it spells out the full name;
// moving or renaming the class means editing this line too.
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::HUDRootUIComponent)
