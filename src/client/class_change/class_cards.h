/*
 * Declares the cards of a class selection screen: one per class, the scrolling list that holds
 * them, a notice for closed classes and one card for a multiclass. State flows downward: the
 * screen fills the list's current state, which carries the snapshots, the selection and the shared
 * context that its cards also need. Clicks flow upward through callbacks in those same states, and
 * a card adds its own class to a skill or talent click on the way. Registry entries that a card
 * looks up are kept in internal state as plain pointers, so they are borrowed and never owned
 * here.
 */
#pragma once

#include <vector>

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/multiclass/multiclass_service.h"
#include "state/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

// The cards hold their parts by handle and the registries through one shared context, so that the screen that lists
// them needs the classes of their parts declared only.

namespace Orvane::Canvas {
// A declaration is enough for a type that is used only through a handle, a reference or a pointer.
// Types held by value in the states below, such as the multiclass preview result, need their full
// definition from the includes above.
class LayoutElement;
class ScrollView;
} // namespace Orvane::Canvas

namespace Orvane::Battle {
class UnitClassUIComponent;
struct ClassTalentVisualRegistry;
struct ClassVisualEntry;
struct FractionVisualEntry;
struct ReputationRestrictionVisualRegistry;
struct SkillVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Model {
struct ClassUpgradesState;
class IUserIdProvider;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassEntry;
struct ClassQuestsRestrictionRegistry;
struct ClassUpgradeExperienceModifiersPresetEntry;
struct ClassUpgradeExperienceRegistry;
class IClassRankExperienceService;
struct MulticlassEntry;
struct MulticlassRegistry;
struct MulticlassVisualEntry;
struct MulticlassVisualRegistry;
struct QuestVisualRegistry;
struct StatLevelUpRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct ActiveNotifiersState;
struct PlayerClassProgressState;
struct PlayerClassStatsState;
} // namespace Orvane::State

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Skills {
class SkillPreviewUIComponent;
class SkillPreviewsContainerUIComponent;
} // namespace Orvane::Client::Skills

namespace Orvane::Client::ClassProgress {
class ClassTalentsContainerUIComponent;
class ClassUnlockRestrictionUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::UI {
class ContentPortraitPreviewUIComponent;
class ProgressUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::ClassChange {

// What every class card reads besides its own state: the registries and providers of the class change screen.
struct ClassCardContext final : Object {
    // The screen fills these references once, when it is defined, and hands the same object to the
    // list and to the multiclass card. A change made through one holder would therefore be seen by
    // the others, so cards should treat the context as read-only.
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Ref<Model::IUserIdProvider> UserIdProvider;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<Rules::IClassRankExperienceService> ClassRankExperienceService;
    // Borrowed, unlike the references around it: the screen points it at the single entry inside
    // its modifiers registry, so it is valid only as long as that entry stays in place. It is null
    // until the screen has filled the context.
    const Rules::ClassUpgradeExperienceModifiersPresetEntry* ClassUpgradeModifierEntry = nullptr;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Battle::SkillVisualRegistry> SkillVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ClassTalentVisualRegistry> TalentVisualRegistry;
    Ref<Rules::ClassQuestsRestrictionRegistry> ClassQuestsRestrictionRegistry;
    Ref<Rules::ClassUpgradeExperienceRegistry> ClassUpgradeExperienceRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
    Ref<Rules::QuestRegistry> QuestRegistry;
    Ref<Rules::QuestVisualRegistry> QuestVisualRegistry;
    Ref<Rules::StatRegistry> StatRegistry;
    Ref<Rules::StatLevelUpRegistry> StatLevelUpRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Rules::MulticlassRegistry> MulticlassRegistry;
    Ref<Rules::MulticlassVisualRegistry> MulticlassVisualRegistry;
};

using ClassClick = Callback<void(Core::ClassId)>;
using ClassSkillClick = Callback<void(Core::ClassId, Skills::SkillPreviewUIComponent&)>;
using ClassTalentClick = Callback<void(Canvas::RectTransform&, Core::ClassTalentId, Core::ClassId)>;

// Everything the notice needs arrives here from its owner. It has no internal state type, so
// whatever it shows has to be derived again from these values and the context.
struct ClassRestrictionPreviewCurrentState {
    bool IsActive = false;
    Core::ClassId ClassId;
    // A snapshot carries a revision beside the state it points to. The screen compares that
    // revision, not the contents, to learn whether the player's classes have moved on.
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassCardContext> Context;
};

// Why a closed class is closed: the reputation it asks for, else how many of its quests are done, else a default.
class ClassRestrictionPreviewUIComponent final : public UI::UIComponent<ClassRestrictionPreviewCurrentState> {
    void OnRender() override;

    // One message id for each of the three reasons a class can be closed. The reputation and quest
    // reasons have roots of their own further down, while the message text is shared, so a change
    // to one reason must leave the others' parts hidden or shown to match.
    Core::UILocalizationId defaultLockReasonId;
    Core::UILocalizationId questsRestrictionId;
    Core::UILocalizationId reputationRestrictionId;
    Handle<SceneObject> root;
    Handle<Canvas::Text> messageText;
    Handle<SceneObject> reputationRoot;
    Handle<Canvas::Text> requiredReputationText;
    Handle<UI::ContentImage> reputationIcon;
    Handle<SceneObject> questRestrictionRoot;
    Handle<UI::ProgressUIComponent> questsProgress;
    Handle<SceneObject> restrictionBackground;
    Handle<SceneObject> defaultRestrictionBackground;

    ORVANE_FIELDS(defaultLockReasonId, questsRestrictionId, reputationRestrictionId, root, messageText, reputationRoot,
                  requiredReputationText, reputationIcon, questRestrictionRoot, questsProgress, restrictionBackground,
                  defaultRestrictionBackground)
};

// The flags and numbers are worked out by the owner before they get here, so the card does not
// decide for itself whether its class can be unlocked or upgraded. With the defaults the card
// describes a class that is open, unselected and at rank and level 0.
struct ClassSelectionPreviewCurrentState {
    bool IsActive = false; // the player's class
    bool IsSelected = false;
    bool IsClosed = false;
    bool IsUnlockable = false;
    bool IsUpgradable = false;
    int Rank = 0;
    int Level = 0;
    Core::ClassId ClassId;
    ClassClick OnClassClick;
    // Both callbacks want the class as well as the thing clicked, but they place it differently:
    // first for a skill, last for a talent.
    ClassSkillClick OnSkillClick;
    ClassTalentClick OnTalentClick;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassCardContext> Context;
};

// Entries found for the current class id, kept so that rendering need not look them up again. They
// belong to the registries and are null until a lookup has filled them, and they must be replaced
// together when the class id changes, or the card would mix two classes.
struct ClassSelectionPreviewInternalState {
    const Rules::ClassEntry* ClassEntry = nullptr;
    const Battle::ClassVisualEntry* ClassVisualEntry = nullptr;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    Handle<Canvas::RectTransform> Parent;
};

// One class of the class change screen: its picture, title, skills and talents, and why it is closed.
class ClassSelectionPreviewUIComponent final
    : public UI::UIComponent<ClassSelectionPreviewCurrentState, ClassSelectionPreviewInternalState> {
public:
    // Reads the id from the current state, so the answer follows the card when it is given another
    // class. It is the default id as long as none has been handed in.
    Core::ClassId ShownClassId() const { return currentState.ClassId; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The preview knows its skill but not whose card it sits on. The card adds the class, which
    // the screen uses to look up the fraction for the skill's tooltip.
    void OnSkillClick(Skills::SkillPreviewUIComponent& preview) {
        currentState.OnSkillClick(currentState.ClassId, preview);
    }
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) {
        currentState.OnTalentClick(rect, talent, currentState.ClassId);
    }

    std::vector<Handle<Canvas::CanvasGroup>> contentGroup;
    Handle<SceneObject> activeIndicator;
    Handle<Canvas::Image> border;
    Handle<SceneObject> upgradableIndicator;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;
    Handle<Battle::UnitClassUIComponent> classPreview;
    Handle<Canvas::Text> classLabelText;
    Handle<Skills::SkillPreviewsContainerUIComponent> skillPreviews;
    Handle<SceneObject> readyToUnlock;
    Handle<ClassRestrictionPreviewUIComponent> restrictionPreview;
    Handle<Canvas::Button> button;
    Core::NotifierSectionId classChangeScreenId;
    Handle<Notifiers::NotifierUIComponent> notifier;
    Handle<SceneObject> newClassLabel;
    Handle<ClassProgress::ClassTalentsContainerUIComponent> talentsContainer;
    Handle<UI::ViewToggler> talentToggler;
    Handle<UI::ContentImage> classBackgroundIllustration;
    Handle<Canvas::LayoutElement> layoutElement;
    float activeAdditionalHeight = 0;
    // These two lists are working data of the card. They are left out of the field list below,
    // which names the scene parts and the settings.
    UI::EquatableList<Core::SkillId> skillIds;
    UI::EquatableList<Core::ClassTalentId> talentIds;

    ORVANE_FIELDS(contentGroup, activeIndicator, border, upgradableIndicator, portraitPreview, classPreview,
                  classLabelText, skillPreviews, readyToUnlock, restrictionPreview, button, classChangeScreenId,
                  notifier, newClassLabel, talentsContainer, talentToggler, classBackgroundIllustration, layoutElement,
                  activeAdditionalHeight)
};

struct ClassesContainerCurrentState {
    // Already filtered by fraction and role and already sorted by the screen, so the position in
    // this list is the position on screen. Sorting again here would break the screen's order.
    UI::EquatableList<Core::ClassId> ClassIds;
    Core::ClassId SelectedClassId;
    // The screen sets this only in an update that recomputed the list, for instance after another
    // tab was picked or the screen was reopened. Other updates leave it false, so that a mere
    // change of state does not ask for focus again while the player scrolls.
    bool FocusOnSelection = false;
    ClassClick OnClassClick;
    ClassSkillClick OnSkillClick;
    ClassTalentClick OnTalentClick;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerClassProgressState> PlayerClassProgressState;
    Snapshot<State::ActiveNotifiersState> NotifiersState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<Model::ClassUpgradesState> ClassUpgradesState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Snapshot<Battle::LeaderboardsState> LeaderboardsState;
    Ref<ClassCardContext> Context;
};

// The scrolling list of class cards, in the order the screen gives.
class ClassesContainerUIComponent final
    : public UI::ContainerUIComponent<ClassesContainerCurrentState, UI::None, ClassSelectionPreviewUIComponent> {
    void OnStateChanges() override;
    // The caller passes the rank in, and the method is const, so asking the question for one class
    // cannot disturb the list or the answer for another.
    bool CanClassUpgrade(const Rules::ClassEntry& entry, Core::ClassId classId, int rank) const;

    Handle<Canvas::ScrollView> scrollRect;

    ORVANE_FIELDS(scrollRect)
};

struct MulticlassSelectionPreviewCurrentState {
    // The type inside the result also decides the layout around this card: when it is None, the
    // screen gives the class list the wider margin setting for standing alone.
    Rules::MulticlassPreviewResult MulticlassPreviewResult;
    ClassSkillClick OnSkillClick;
    ClassTalentClick OnTalentClick;
    // Takes no class id, unlike the click of an ordinary card, because the screen answers it by
    // opening the multiclass details and needs nothing more.
    Action OnClick;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<ClassCardContext> Context;
};

// Borrowed registry entries with the same rule as on the class card: null until looked up, and
// replaced as a pair so that rules and looks belong to the same multiclass.
struct MulticlassSelectionPreviewInternalState {
    const Rules::MulticlassEntry* MulticlassEntry = nullptr;
    const Rules::MulticlassVisualEntry* MulticlassVisualEntry = nullptr;
};

// The card that offers a multiclass, with the quest that opens the next one while that is still to be done.
class MulticlassSelectionPreviewUIComponent final
    : public UI::UIComponent<MulticlassSelectionPreviewCurrentState, MulticlassSelectionPreviewInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Skills::SkillPreviewsContainerUIComponent> skillPreviews;
    Handle<ClassProgress::ClassTalentsContainerUIComponent> talentsPreview;
    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;
    Handle<UI::ContentImage> classBackgroundIllustration;
    Handle<SceneObject> restrictionRoot;
    Handle<ClassProgress::ClassUnlockRestrictionUIComponent> restrictionUIComponent;
    Handle<Canvas::Button> button;
    UI::EquatableList<Core::SkillId> skillIds;
    UI::EquatableList<Core::ClassTalentId> talentIds;

    ORVANE_FIELDS(viewToggler, skillPreviews, talentsPreview, icon, nameText, portraitPreview,
                  classBackgroundIllustration, restrictionRoot, restrictionUIComponent, button)
};

} // namespace Orvane::Client::ClassChange

// These lines stand outside the namespace, after the classes are complete, which is why each name
// is written out in full.
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::ClassRestrictionPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::ClassSelectionPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::ClassesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::ClassChange::MulticlassSelectionPreviewUIComponent)
