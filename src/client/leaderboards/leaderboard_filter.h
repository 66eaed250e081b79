#pragma once

#include <vector>

#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"

namespace Orvane::Battle {
struct ClassVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Model {
class IReputationRestrictionsProvider;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassQuestsRestrictionRegistry;
class MulticlassService;
} // namespace Orvane::Rules

namespace Orvane::UI {
class ContentImage;
class ViewToggler;
} // namespace Orvane::UI

namespace Orvane::Client::Leaderboards {

using ClassChosen = Callback<void(Core::ClassId)>;

struct LeaderboardClassFilterElementCurrentState {
    Core::ClassId ClassId; // none: all classes
    Core::ClassId SelectedClassId;
    ClassChosen OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
};

// One choice of the filter: a class's icon and name, marked while it is the one chosen. All classes keep the look
// they were given.
class LeaderboardClassFilterElementUIComponent final
    : public UI::UIComponent<LeaderboardClassFilterElementCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<Canvas::Text> nameText;
    Handle<SceneObject> selectedMark;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(icon, nameText, selectedMark, button)
};

struct LeaderboardClassFilterGroupCurrentState {
    UI::SharedList<Core::ClassId> ClassIds;
    Core::ClassId SelectedClassId;
    ClassChosen OnClick;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
};

class LeaderboardClassFilterGroupUIComponent final
    : public UI::ContainerUIComponent<LeaderboardClassFilterGroupCurrentState, UI::None,
                                      LeaderboardClassFilterElementUIComponent> {
    void OnStateChanges() override;
};

struct LeaderboardClassFilterCurrentState {
    Core::ClassId SelectedClassId; // the one applied to the board
    ClassChosen OnClick;           // on apply
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::MulticlassService> MulticlassService;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ClassQuestsRestrictionRegistry> ClassQuestsRestrictionRegistry;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct LeaderboardClassFilterInternalState {
    bool IsInited = false;
    bool IsOpened = false;
    Core::ClassId SelectedClassId; // chosen in the panel, not applied yet
    UI::SharedList<Core::ClassId> DefaultIds;
    UI::SharedList<Core::ClassId> MulticlassIds;
};

// The class of the board: a button that shows it, and a panel of all classes, the classes that can be opened and the
// multiclasses, whose choice counts once applied. Closing the panel forgets a choice not applied.
class LeaderboardClassFilterUIComponent final
    : public UI::UIComponent<LeaderboardClassFilterCurrentState, LeaderboardClassFilterInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override;
    void BuildOptions();
    void Choose(Core::ClassId classId);
    void SetOpened(bool isOpened);
    void Apply();

    Handle<UI::ContentImage> selectedFilterImage;
    AssetReference mazeFilterIcon;
    Handle<UI::ViewToggler> panel;
    Handle<LeaderboardClassFilterElementUIComponent> defaultOption;
    Handle<LeaderboardClassFilterGroupUIComponent> defaultGroup;
    Handle<LeaderboardClassFilterGroupUIComponent> multiclassGroup;
    Handle<Canvas::Button> applyButton;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> openButton;

    ORVANE_FIELDS(selectedFilterImage, mazeFilterIcon, panel, defaultOption, defaultGroup, multiclassGroup, applyButton,
                  closeButton, openButton)
};

} // namespace Orvane::Client::Leaderboards

ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardClassFilterElementUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardClassFilterGroupUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::Leaderboards::LeaderboardClassFilterUIComponent)
