/*
 * Declares the screen that groups classes by fraction and role, together with the comparer that
 * puts them in order. The root component works on two structs: snapshots taken from the store, and
 * an internal state with the player's choices and the list selected by them. Clicks on tabs, roles
 * and cards come in through its handlers, while services and registries arrive through the Need
 * members. Class ids, maps and name lists are kept beside that state as build data. The comparer
 * depends on the player's classes, so Init has to come before Compare.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/class_change/class_cards.h"
#include "model/class_selection/class_change_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/drop_down/drop_down_element.h"

namespace Orvane::Model {
// The forward declarations keep these types' headers out of whatever includes this one. Code that
// reaches into such a type through a Need or Handle has to include the full header itself.
struct PlayerInGameState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
struct ClassUpgradeExperienceModifiersPresetRegistry;
class MulticlassService;
} // namespace Orvane::Rules

namespace Orvane::Battle {
class UnitStates;
} // namespace Orvane::Battle

namespace Orvane::UI {
class DropDownUIComponent;
class IScreenInput;
} // namespace Orvane::UI

namespace Orvane::Client::Tabs {
class FractionTabsContainerUIComponent;
} // namespace Orvane::Client::Tabs

namespace Orvane::Client::ClassChange {

// The order of the class change screen: new closed classes, the player's class, opened ones by level and rank, then
// the closed ones by what they ask for, fraction, role and name.
class ClassesComparer final {
public:
    ClassesComparer(std::vector<Core::FractionId> fractionIdsOrder, std::vector<Core::RoleId> roleIdsOrder,
                    Ref<Model::IReputationRestrictionsProvider> reputation,
                    Ref<Rules::ClassQuestsRestrictionRegistry> questRestrictions,
                    Ref<Battle::ClassVisualRegistry> classVisuals,
                    Ref<Configuration::ILocalizationProvider> localization);

    // Stores the address and not a copy, so the state passed in must outlive the comparisons made
    // with it. When a newer snapshot takes its place, Init has to be called again, or Compare
    // would go on with the old one.
    void Init(const State::PlayerClassState& classes) { playerClassState = &classes; }
    // Negative when x comes first.
    int Compare(Core::ClassId x, const Rules::ClassEntry& xEntry, Core::ClassId y,
                const Rules::ClassEntry& yEntry) const;

private:
    int CompareFractions(Core::FractionId x, Core::FractionId y) const;
    int CompareRoles(Core::RoleId x, Core::RoleId y) const;

    // Both sequences are held by value, so a later change to the caller's lists does not reach a
    // comparer that is already built.
    std::vector<Core::FractionId> fractionIdsOrder;
    std::vector<Core::RoleId> roleIdsOrder;
    Ref<Model::IReputationRestrictionsProvider> reputation;
    Ref<Rules::ClassQuestsRestrictionRegistry> questRestrictions;
    Ref<Battle::ClassVisualRegistry> classVisuals;
    Ref<Configuration::ILocalizationProvider> localization;
    // Borrowed, and null until Init.
    const State::PlayerClassState* playerClassState = nullptr;
};

// The store's side of the screen. What the player picks on the screen itself belongs in
// ClassChangeInternalState.
struct ClassChangeCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<Model::ClassChangeState> ClassChangeState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
};

struct ClassChangeInternalState {
    bool IsActive = false;
    // The default 0 is also a possible revision, so equality alone cannot show that the view was
    // built: a first state of revision 0 would match it at once. isViewBuilt settles that case.
    std::uint64_t PlayerClassStateRevision = 0;
    UI::EquatableList<Core::ClassId> SelectedClasses;
    Core::FractionId SelectedFractionId;
    Core::RoleId SelectedRoleId;
    // The chosen role as a position, the form in which OnRoleClick receives it. It has to move
    // together with SelectedRoleId.
    int SelectedRoleIndex = 0;
    bool IsMulticlassShown = false;
};

// Every class of the game by fraction and role, to change to, open or raise from its details.
class ClassChangeRootUIComponent final : public UI::RootUIComponent<ClassChangeCurrentState, ClassChangeInternalState>,
                                         public Model::IBackTraceTarget {
public:
    void Back() override;
    void OnClassClick(Core::ClassId classId);
    bool IsClassOpenable(Core::ClassId classId) const;

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    bool TryUpdateViewData();
    bool TryUpdateSelectedClasses(bool forceUpdate);
    bool IsVisibleClass(Core::ClassId classId, const Rules::ClassEntry& entry) const;
    void OnTabClick(Core::FractionId fraction);
    void OnRoleClick(int index);
    // The class is passed in here and in OnTalentClick because the screen holds a list of classes,
    // and a skill or talent alone does not say whose card was tapped. The details notification
    // shows a single class and reads it from its own state instead.
    void OnSkillClick(Core::ClassId classId, Skills::SkillPreviewUIComponent& preview);
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent, Core::ClassId classId);
    void OpenMulticlass();
    void ResetData();

    Need<UI::IScreenInput> screenInput;
    Need<Rules::MulticlassService> multiclassService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::IClassRankExperienceService> classRankExperienceService;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Model::IUserIdProvider> userIdProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Battle::ClassVisualRegistry> classVisualRegistry;
    Need<Rules::ClassMulticlassPairRegistry> classMulticlassPairRegistry;
    Need<Battle::SkillVisualRegistry> skillVisualRegistry;
    Need<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Need<Battle::RoleVisualRegistry> roleVisualRegistry;
    Need<Battle::ClassTalentVisualRegistry> talentVisualRegistry;
    Need<Rules::ClassUpgradeExperienceRegistry> classUpgradeExperienceRegistry;
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;
    Need<Rules::ClassUpgradeExperienceModifiersPresetRegistry> classUpgradeModifiersPresetRegistry;
    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<Battle::ReputationRestrictionVisualRegistry> reputationRestrictionVisualRegistry;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::QuestVisualRegistry> questVisualRegistry;
    Need<Rules::StatRegistry> statRegistry;
    Need<Battle::LeaderboardVisualRegistry> leaderboardVisualRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    Need<Rules::MulticlassRegistry> multiclassRegistry;
    Need<Rules::MulticlassVisualRegistry> multiclassVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Tabs::FractionTabsContainerUIComponent> tabsContainer;
    Handle<UI::DropDownUIComponent> rolesDropDown;
    Handle<ClassesContainerUIComponent> classesContainerUIComponent;
    Handle<MulticlassSelectionPreviewUIComponent> multiclassPreview;
    // The list leaves room at its right for the multiclass card; with the card hidden it runs to this margin instead.
    Handle<Canvas::RectTransform> scroll;
    float scrollRightMarginAlone = 32;
    float scrollRightMarginBesideCard = 0; // as the layout sets it
    // Listed in ORVANE_FIELDS, as is rolesOrder, while fractionIds and roleIds below are the
    // screen's own build results.
    std::vector<Core::FractionId> fractionsOrder;
    std::vector<Core::RoleId> rolesOrder;
    Core::UILocalizationId defaultRoleId;
    Core::NotifierSectionId classChangeScreenId;

    // The comparer has no default constructor and needs order lists and services that this
    // component does not have while it is being constructed. It therefore starts empty and can be
    // created once those members are filled.
    std::optional<ClassesComparer> classesComparer;
    bool isViewBuilt = false; // a state of revision 0 is built too
    Ref<ClassCardContext> context;
    // What the screen was built from; no render reads these.
    std::vector<Core::ClassId> classIds;
    // The same classes are grouped twice, so a fraction or a role can be looked up without going
    // through the whole list. A rebuild has to renew classIds and both maps together, or the
    // groups would disagree.
    OrderedMap<Core::FractionId, std::vector<Core::ClassId>> fractionToClassesMap;
    OrderedMap<Core::RoleId, std::vector<Core::ClassId>> roleToClassesMap;
    UI::SharedList<Core::FractionId> fractionIds;
    std::vector<Core::RoleId> roleIds;
    UI::SharedList<UI::DropDownElement> roleNames;
    // The map is const behind a shared pointer: new contents mean a new map, and whoever still
    // holds the previous one keeps reading it unchanged.
    std::shared_ptr<const std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>> fractionToSuitableIds;

    // A new Need or Handle has to be named here as well as declared above. Values the component
    // works out for itself, such as scrollRightMarginBesideCard, isViewBuilt and the class maps,
    // stay out of the list.
    ORVANE_FIELDS(screenInput, multiclassService, playerItems, reputationRestrictionsProvider,
                  classRankExperienceService, activeNotifiersProvider, userIdProvider, localizationProvider,
                  itemRegistry, classConfigRegistry, classVisualRegistry, classMulticlassPairRegistry,
                  skillVisualRegistry, fractionVisualRegistry, roleVisualRegistry, talentVisualRegistry,
                  classUpgradeExperienceRegistry, statLevelUpRegistry, classUpgradeModifiersPresetRegistry,
                  classQuestsRestrictionRegistry, reputationRestrictionVisualRegistry, questRegistry,
                  questVisualRegistry, statRegistry, leaderboardVisualRegistry, rankVisualRegistry, multiclassRegistry,
                  multiclassVisualRegistry, viewToggler, tabsContainer, rolesDropDown, classesContainerUIComponent,
                  multiclassPreview, scroll, scrollRightMarginAlone, fractionsOrder, rolesOrder, defaultRoleId,
                  classChangeScreenId)
};

} // namespace Orvane::Client::ClassChange

ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::ClassChangeRootUIComponent)
