#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "client/item_widgets/item_preview_state.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "model/screens/back_trace_state.h"
#include "platform/canvas/declarations.h"
#include "state/containers/container_reference.h"
#include "state/declarations.h"
#include "state/inventory/player_storage_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

// The storage's popup holds its widgets and services by declared classes; its source file and the module that
// describes it know them in full.

namespace Orvane::State {
struct ActiveNotifiersState;
} // namespace Orvane::State

namespace Orvane::Model {
struct NotificationState;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ItemVisualParameters;
} // namespace Orvane::Rules

namespace Orvane::Services {
class ClientPlayerStorageService;
} // namespace Orvane::Services

namespace Orvane::Client::ItemWidgets {
class ItemPreviewRegistries;
class ItemPreviewUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
class NotifierUIComponent;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Storage {

using KitIds = std::unordered_set<std::int64_t>;
using StorageItemClick =
    Callback<void(const Handle<Canvas::RectTransform>&, const State::Slot&, const State::PlayerStorageElement&)>;

namespace PlayerStorageUIUtils {

// The kit's own text when it has one, shown as it stands; else the text of its label id.
std::string GetLabel(const State::PlayerStorageElement& kit, const Configuration::ILocalizationProvider& localization);

} // namespace PlayerStorageUIUtils

struct PlayerStorageKitElementCurrentState {
    State::Slot Item;
    std::string CustomLabelText;
    std::string IconGuid;
    bool HasNotifier = false;
    bool IsGroup = false;
    Action OnCollectClick;
    Callback<void(const Handle<Canvas::RectTransform>&, const State::Slot&)> OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview; // the registries, without an item
};

struct PlayerStorageKitElementInternalState {
    Core::ItemId ItemId;
    const Rules::ItemVisualParameters* ItemVisualParameters = nullptr;
};

// One tile: a kit as a whole, or one item of an unfolded kit.
class PlayerStorageKitElementUIComponent final
    : public UI::UIComponent<PlayerStorageKitElementCurrentState, PlayerStorageKitElementInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> infoRoot;
    Handle<SceneObject> groupIndicatorRoot;
    Handle<ItemWidgets::ItemPreviewUIComponent> previewUIComponent;
    Handle<UI::ContentImage> customIcon;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Button> collectButton;
    Handle<Canvas::Button> itemInfoButton;
    Handle<Notifiers::NotifierUIComponent> notifier;

    ORVANE_FIELDS(infoRoot, groupIndicatorRoot, previewUIComponent, customIcon, labelText, collectButton,
                  itemInfoButton, notifier)
};

struct PlayerStorageKitElementsContainerCurrentState {
    std::optional<State::PlayerStorageElement> Element;
    std::uint64_t Revision = 0;
    Callback<void(int)> OnCollectClick;
    StorageItemClick OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// The items of an unfolded kit, one tile for each slot that holds one.
class PlayerStorageKitElementsContainerUIComponent final
    : public UI::ContainerUIComponent<PlayerStorageKitElementsContainerCurrentState, UI::None,
                                      PlayerStorageKitElementUIComponent> {
    void OnStateChanges() override;
};

struct PlayerStorageKitCurrentState {
    bool IsOpened = false;
    State::PlayerStorageElement Element;
    bool HasNotifier = false;
    std::uint64_t Revision = 0; // of the storage: kits change in place
    Callback<void(std::int64_t)> OnShowHideContent;
    Callback<void(std::int64_t)> OnCollectKitClick;
    Callback<void(std::int64_t, int)> OnCollectItemClick;
    StorageItemClick OnItemClick;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

// A kit: its first item or its own icon, and, unfolded, every item in it.
class PlayerStorageKitUIComponent final : public UI::UIComponent<PlayerStorageKitCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<PlayerStorageKitElementUIComponent> mainPreview;
    Handle<SceneObject> foldOutRoot;
    Handle<PlayerStorageKitElementsContainerUIComponent> container;
    Handle<SceneObject> foldOutIndicator;
    Handle<Canvas::Button> showHideButton;
    // The indicator's two looks, which tell whether a tap folds the kit or unfolds it.
    Handle<SceneObject> foldedIcon;
    Handle<SceneObject> unfoldedIcon;

    ORVANE_FIELDS(mainPreview, foldOutRoot, container, foldOutIndicator, showHideButton, foldedIcon, unfoldedIcon)
};

struct PlayerStorageKitsContainerCurrentState {
    KitIds OpenedElements;
    Callback<void(std::int64_t)> OnShowHideContent;
    Callback<void(std::int64_t)> OnCollectKitClick;
    Callback<void(std::int64_t, int)> OnCollectItemClick;
    StorageItemClick OnItemClick;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Ref<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    ItemWidgets::ItemPreviewCurrentState Preview;
};

class PlayerStorageKitsContainerUIComponent final
    : public UI::ContainerUIComponent<PlayerStorageKitsContainerCurrentState, UI::None, PlayerStorageKitUIComponent> {
    void OnStateChanges() override;

    Core::NotifierSectionId storageSection;

    ORVANE_FIELDS(storageSection)
};

struct PlayerStorageFooterCurrentState {
    Snapshot<State::PlayerStorageState> StorageState;
    Action OnCollect;
};

// The number of kits and the button that collects them all.
class PlayerStorageFooterUIComponent final : public UI::UIComponent<PlayerStorageFooterCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<Canvas::Button> collectButton;
    std::string kitsMask = "{0}";
    Handle<Canvas::Text> kitsCountText;

    ORVANE_FIELDS(root, collectButton, kitsMask, kitsCountText)
};

struct PlayerStorageNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerStorageState> PlayerStorageState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
};

struct PlayerStorageNotificationInternalState {
    bool IsActive = false;
    UI::Uncompared<KitIds> OpenedElements; // unfolded kits, while the popup is open
};

// The window of the kits of the storage: all of them, one kit or one item of a kit go to the inventory.
class PlayerStorageNotificationRootUIComponent final
    : public UI::RootUIComponent<PlayerStorageNotificationCurrentState, PlayerStorageNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void CollectAll();
    void CollectKit(std::int64_t kitId);
    void CollectItem(std::int64_t kitId, int slotIndex);
    Task<> MoveItemsToInventoryAsync(std::vector<State::ContainerReference> references);
    Task<> MoveItemToInventoryAsync(State::SlotReference reference);
    void ShowMessage(bool isFullyCollected);
    void OnShowHideContent(std::int64_t kitId);
    void OnItemClick(const Handle<Canvas::RectTransform>& rect, const State::Slot& item,
                     const State::PlayerStorageElement& kit);
    void RemoveKitNotifier(std::int64_t kitId);

    Need<ItemWidgets::ItemPreviewRegistries> itemPreviewRegistries;
    Need<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;
    Need<Services::ClientPlayerStorageService> playerStorageService;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundButton;
    Handle<SceneObject> emptyRoot;
    Handle<PlayerStorageKitsContainerUIComponent> kitsContainer;
    Handle<PlayerStorageFooterUIComponent> footer;
    Core::UILocalizationId notEnoughSpaceInInventoryId;
    Core::UILocalizationId movedToInventoryId;
    Core::NotifierSectionId storageElementId;

    ORVANE_FIELDS(itemPreviewRegistries, activeNotifiersProvider, playerStorageService, localizationProvider,
                  viewToggler, closeButton, backgroundButton, emptyRoot, kitsContainer, footer,
                  notEnoughSpaceInInventoryId, movedToInventoryId, storageElementId)
};

} // namespace Orvane::Client::Storage
