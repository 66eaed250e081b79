#pragma once

#include "client/multiclass/multiclass_combination_details.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/animation/declarations.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/multiclass/multiclass_service.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

// The two windows of a multiclass: what multiclasses are and what stands before the next one, and the making of the
// one that two classes picked make.

namespace Orvane::Model {
struct MulticlassCreateState;
}

namespace Orvane::Rules {
class IPlayerItems;
}

namespace Orvane::State {
struct PlayerState;
struct QuestState;
struct QuestsState;
} // namespace Orvane::State

namespace Orvane::Client::ClassProgress {
class ClassDescriptionUIComponent;
class ClassUnlockRestrictionUIComponent;
} // namespace Orvane::Client::ClassProgress

namespace Orvane::Client::Common {
class CurrencyButtonUIComponent;
}

namespace Orvane::Client::ShopScreens {
class CurrencyItemContainerUIComponent;
}

namespace Orvane::Canvas {
class GraphicEffect;
}

namespace Orvane::UI {
class ContentPortraitPreviewUIComponent;
}

namespace Orvane::Battle {
struct ClassVisualEntry;
}

namespace Orvane::Client::Multiclass {

class ClientMulticlassService;

struct MulticlassCreateDetailsCurrentState {
    Rules::MulticlassPreviewResult MulticlassPreviewResult;
    Handle<Rules::IPlayerItems> PlayerItems;
    Action OnCreateClick;
    Action OnSkipClick;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<MulticlassScreenRegistries> Registries;
};

struct MulticlassCreateDetailsInternalState {
    std::optional<State::QuestState> QuestState;
    const Rules::MulticlassRestriction* MulticlassRestriction = nullptr; // in the registry
};

// What stands before the next multiclass: its quest with the progress, the skip for currency where it may be skipped,
// and the button on to the making.
class MulticlassCreateDetailsUIComponent final
    : public UI::UIComponent<MulticlassCreateDetailsCurrentState, MulticlassCreateDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<ClassProgress::ClassUnlockRestrictionUIComponent> restrictionUIComponent;
    Handle<SceneObject> restrictedRoot;
    Handle<SceneObject> skipRoot;
    Handle<Common::CurrencyButtonUIComponent> skipButton;
    Handle<SceneObject> createRoot;
    Handle<SceneObject> createReadyVfx;
    Handle<Canvas::Button> createButton;

    ORVANE_FIELDS(restrictionUIComponent, restrictedRoot, skipRoot, skipButton, createRoot, createReadyVfx,
                  createButton)
};

struct MulticlassDetailsCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::QuestsState> QuestsState;
};

struct MulticlassDetailsInternalState {
    bool IsActive = false;
    const Rules::MulticlassEntry* MulticlassEntry = nullptr; // the registries' own
    const Rules::MulticlassVisualEntry* MulticlassVisualEntry = nullptr;
    Rules::MulticlassPreviewResult PreviewResult;
};

// The window that tells what a multiclass is and whether one can be made now; it skips the quest before the next one
// for currency where that is allowed, and leads on to the screen that makes one.
class MulticlassDetailsNotificationRootUIComponent final
    : public UI::RootUIComponent<MulticlassDetailsCurrentState, MulticlassDetailsInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnCreateMulticlass();
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent);
    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    Task<> SkipAsync();

    Need<ClientMulticlassService> multiclassService;
    Need<Rules::IPlayerItems> playerItems;
    Need<MulticlassScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<MulticlassCombinationDetailsUIComponent> description;
    Handle<UI::ContentPortraitPreviewUIComponent> portraitPreview;
    Handle<UI::ContentImage> classBackgroundIllustration;
    Handle<SceneObject> lockRoot;
    Handle<MulticlassCreateDetailsUIComponent> createDetails;
    Handle<SceneObject> currencyContainerRoot;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<Canvas::Text> bonusesText;
    Handle<Canvas::Button> closeButton;
    Handle<Animation::TimelinePlayer> unlockTimeline;
    Core::UILocalizationId notEnoughCurrencyId;
    Core::UILocalizationId notSkippableId;

    ORVANE_FIELDS(multiclassService, playerItems, registries, viewToggler, description, portraitPreview,
                  classBackgroundIllustration, lockRoot, createDetails, currencyContainerRoot, currencyContainer,
                  bonusesText, closeButton, unlockTimeline, notEnoughCurrencyId, notSkippableId)
};

struct MulticlassCreateConfirmCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::MulticlassCreateState> MulticlassCreateState;
    Snapshot<State::CurrencyState> CurrencyState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerState> PlayerState;
};

struct MulticlassCreateConfirmInternalState {
    bool IsActive = false;
    Core::ClassId TargetClass;
    const Battle::ClassVisualEntry* ClassVisualEntry = nullptr;
    const Rules::MulticlassEntry* MulticlassEntry = nullptr; // the registry's own
    Rules::MulticlassPreviewResult MulticlassPreviewResult;
};

// The window over the making screen that shows the multiclass that the two classes make, at the level and rank it
// starts at and in the colours of both classes' fractions, with its price on the button that makes it.
class MulticlassCreateConfirmNotificationRootUIComponent final
    : public UI::RootUIComponent<MulticlassCreateConfirmCurrentState, MulticlassCreateConfirmInternalState>,
      public Model::IBackTraceTarget {
public:
    // The choice on the making screen stays.
    void Back() override;

private:
    void OnDefined() override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnCurrencyClick(const UI::IInfoTooltipTarget& target);
    void OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent);
    void OnSkillPreviewClick(Skills::SkillPreviewUIComponent& preview);
    Task<> CreateAsync();
    void ShowUnlockNotification(Core::ClassId classId);
    void ShowMessage(Core::UILocalizationId id);

    Need<ClientMulticlassService> multiclassService;
    Need<Rules::IPlayerItems> playerItems;
    Need<MulticlassScreenRegistries> registries;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ClassProgress::ClassDescriptionUIComponent> classDescriptionUIComponent;
    Handle<UI::ContentPortraitPreviewUIComponent> portratitPreview;
    Handle<UI::ContentImage> classBackground;
    Handle<ShopScreens::CurrencyItemContainerUIComponent> currencyContainer;
    Handle<Common::CurrencyButtonUIComponent> createButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Core::UILocalizationId notEnoughCurrencyId;
    Core::UILocalizationId invalidQuestRestrictionId;
    Core::UILocalizationId invalidCombinationId;
    Handle<Canvas::GraphicEffect> backgroundGradient;
    Handle<Animation::ParticleSystem> backgroundParticleSystem;

    ORVANE_FIELDS(multiclassService, playerItems, registries, viewToggler, classDescriptionUIComponent,
                  portratitPreview, classBackground, currencyContainer, createButton, closeButton, backgroundButton,
                  notEnoughCurrencyId, invalidQuestRestrictionId, invalidCombinationId, backgroundGradient,
                  backgroundParticleSystem)
};

} // namespace Orvane::Client::Multiclass
