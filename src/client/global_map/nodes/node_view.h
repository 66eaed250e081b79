/*
 * Declares the parts of a map node's view, nested as node, details and icon, with the button and
 * the tide effect that the details component drives. Each of the three components has a current
 * state, which its owner fills, and an internal state, which it works out for itself. Unlock,
 * upgrade and quest facts are derived in the details component and copied into the icon's current
 * state, so the icon does not decide them on its own. Node entries are held as plain pointers into
 * the registries of the shared context.
 */
#pragma once

#include <optional>
#include <vector>

#include "client/global_map/nodes/node_context.h"
#include "core/container/object_component.h"
#include "model/global_map/selection_state.h"
#include "model/locations/astral_tide_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/declarations.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/render/material.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/global_map/node_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Rules {
struct GlobalMapNodeRankEntry;
}

namespace Orvane::Client::Common {
class GlobalMapNodePointerUIComponent;
}

namespace Orvane::Client::FractionReputation {
class ReputationRestrictionLevelUIComponent;
}

namespace Orvane::Client::GoodsPacks {
class LocationPreviewIconUIComponent;
}

namespace Orvane::Client::GlobalMap {

class GlobalMapNodeTransitionsUIComponent;

// A button that a drag across the map does not click: a press that moves far in one step is a pan.
class GlobalMapNodeButton final : public Canvas::Button, public Canvas::IDragHandler {
public:
    bool IsDisabled() const { return isDisabled; }
    // Forces the disabled look; OnPointerDown asks IsInteractable whether a press counts and does
    // not read this flag.
    void SetDisabled(bool value);

    void OnPointerDown(Canvas::PointerEvent& event) override;
    void OnDrag(Canvas::PointerEvent& event) override;

    // Listen to this and not to the base class's OnClick, which comes without the drag test.
    SceneEvent<> onClickWithoutDrag;

protected:
    void OnInstantiated() override;
    void OnStateChanged(Canvas::SelectionState state, bool isInstant) override;

private:
    float maxDragForce = 0.05f; // inches of pointer movement in one drag event
    // Set by an accepted press and cleared by a long drag step, after which it stays false for the
    // rest of that press.
    bool isOnClickWithoutDragAvailable = false;
    bool isDisabled = false;

    ORVANE_FIELDS(maxDragForce, onClickWithoutDrag)
};

// Plays the astral tide's effect over a node that the tide reaches; a node that the start notice points at reveals it
// once.
class GlobalMapNodeAstralTideVFXAnimator final : public ObjectComponent {
public:
    // Called from the details component's OnRender, so it only stores its arguments and refreshes
    // the visibility; starting the timeline here would replay it.
    void SetTargetNode(Core::GlobalMapNodeId node, bool active);

private:
    void OnNotification(const StateChanged<Model::NotificationState>& change);
    void OnSelection(const StateChanged<Model::GlobalMapSelectionState>& change);
    void UpdateVisual();

    Need<Model::NotificationState> notificationState;
    Need<Model::GlobalMapSelectionState> globalMapSelectionState;
    Handle<SceneObject> root;
    Handle<SceneObject> defaultVfx;
    Handle<Animation::TimelinePlayer> revealTimeline;
    Core::GlobalMapNodeId globalMapNodeId;
    bool isActive = false;
    // True from the start notice until this node is selected while active, or until the notice is
    // no longer the active one.
    bool isAnimation = false;

    ORVANE_FIELDS(notificationState, globalMapSelectionState, root, defaultVfx, revealTimeline)
    ORVANE_HANDLERS(OnNotification, OnSelection)
};

// A row that gives a preview type its size, used for both width and height; GetHeight searches the
// rows in order, so a second row for the same type has no effect.
struct PreviewTypeToHeight {
    Rules::NodePreviewType Type = Rules::NodePreviewType::Default;
    float Height = 0;

    ORVANE_FIELDS(Type, Height)
};

struct GlobalMapNodeIconCurrentState {
    Core::GlobalMapNodeId NodeId;
    std::uint8_t NodeTier = 0;
    State::NodeState NodeState;
    bool CanUnlock = false;
    bool CanUpgrade = false;
    bool IsQuestLocation = false;
    // Empty when the node asks for no reputation; a level of 0 is a restriction too, but shows no
    // badge.
    std::optional<Rules::ReputationRestriction> ReputationRestriction;
    Snapshot<State::DiariesState> DiariesState;
    Ref<GlobalMapNodeContext> Context;
};

// GlobalMapNodeId names the node whose entries the pointers refer to. It is written after
// ReadEntries, so a different id in the current state means they must be read again.
struct GlobalMapNodeIconInternalState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    const Rules::GlobalMapNodeEntry* GlobalMapNodeEntry = nullptr;
    const Rules::GlobalMapNodeVisualEntry* GlobalMapNodeVisualEntry = nullptr;
    AssetReference Icon;
    AssetReference SmallIllustration;
    // The colour of the fraction for Home and Capital nodes, and of the tier for the others.
    Color Color;
};

// The picture of a node: its location at the node's rank, or a locked picture while the node is hidden; its tier in
// the colour of its fraction or tier, and its marks.
class GlobalMapNodeIconUIComponent final
    : public UI::UIComponent<GlobalMapNodeIconCurrentState, GlobalMapNodeIconInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void ReadEntries();
    float GetHeight(Rules::NodePreviewType type) const;
    void UpdateNodeIcon();

    Handle<GoodsPacks::LocationPreviewIconUIComponent> locationPreviewIcon;
    AssetReference lockedIllustration;
    std::vector<PreviewTypeToHeight> previewToHeight;
    Handle<Canvas::LayoutElement> previewLayout;
    Handle<UI::ViewToggler> questMarkerToggler;
    Handle<UI::ViewToggler> upgradeMarkerToggler;
    Handle<UI::ViewToggler> readyToUnlockAnimation;
    Handle<UI::ViewToggler> reputationToggler;
    Color upgradableColor{0.94f, 0.72f, 0.29f};
    // The images of the node's border draw with a copy of this material, made once, in the node's shape.
    Ref<Render::Material> borderMaterial;
    std::vector<Handle<Canvas::Image>> targetBorderElements;
    Handle<FractionReputation::ReputationRestrictionLevelUIComponent> reputationRestrictionUIComponent;

    // Owned by this one icon, because the preview type written to it differs from node to node. It
    // is empty until the first ReadEntries, and stays empty without a borderMaterial.
    Ref<Render::Material> borderInstance;

    ORVANE_FIELDS(locationPreviewIcon, lockedIllustration, previewToHeight, previewLayout, questMarkerToggler,
                  upgradeMarkerToggler, readyToUnlockAnimation, reputationToggler, upgradableColor, borderMaterial,
                  targetBorderElements, reputationRestrictionUIComponent)
};

struct GlobalMapNodeDetailsCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    // Null means no active quest, and IsQuestLocation is then false.
    const Rules::QuestEntry* ActiveQuest = nullptr;
    State::NodeState NodeState;
    // Set once through InitState by the owning node and left out of its later updates.
    Callback<void(Core::GlobalMapNodeId)> OnClick;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<GlobalMapNodeContext> Context;
};

// Values that UpdateNodeParameters derives for one node. OnRender shows them only while
// GlobalMapNodeId equals the current id, so a failed look-up cannot put the former node's name on
// the new one.
struct GlobalMapNodeDetailsInternalState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    const Rules::GlobalMapNodeEntry* GlobalMapNodeEntry = nullptr;
    const Rules::GlobalMapNodeVisualEntry* GlobalMapNodeVisualEntry = nullptr;
    std::uint8_t NodeTier = 0;
    std::optional<Rules::ReputationRestriction> ReputationRestriction;
    // Enabled, and with no restriction or enough reputation to meet it. It is worked out for
    // unlocked nodes too, so whoever shows it must also look at IsLocked.
    bool CanUnlock = false;
    bool CanUpgrade = false;
    bool IsQuestLocation = false;
    bool IsAstralTideLocation = false;
    bool HasMazeSeasonReward = false;
};

// Everything a node shows on the map: its name, rank, pointer, picture, marks and button.
class GlobalMapNodeDetailsUIComponent final
    : public UI::UIComponent<GlobalMapNodeDetailsCurrentState, GlobalMapNodeDetailsInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void UpdateNodeParameters();
    bool CanRaiseNow(const Rules::GlobalMapNodeRankEntry& rankEntry) const;
    bool IsAstralTideLocation(std::span<const Core::LocationId> locations) const;

    Handle<SceneObject> nameRoot;
    Handle<Canvas::Text> nameText;
    Handle<SceneObject> rankRoot;
    Handle<UI::RankPreviewContainerUIComponent> rankStars;
    Handle<Common::GlobalMapNodePointerUIComponent> pointer;
    Handle<GlobalMapNodeButton> button;
    Handle<GlobalMapNodeIconUIComponent> locationNode;
    Handle<SceneObject> questIndicator;
    Handle<SceneObject> questVfx;
    Handle<GlobalMapNodeAstralTideVFXAnimator> astralTideVFXAnimator;

    ORVANE_FIELDS(nameRoot, nameText, rankRoot, rankStars, pointer, button, locationNode, questIndicator, questVfx,
                  astralTideVFXAnimator)
};

struct GlobalMapNodeCurrentState {
    Core::GlobalMapNodeId SelectedNodeId;
    const Rules::QuestEntry* ActiveQuest = nullptr;
    Callback<void(Core::GlobalMapNodeId)> OnClick;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::AstralTideState> AstralTideState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::MazeSeasonProgressState> MazeSeasonProgressState;
    Ref<Rules::IPlayerItems> PlayerItems;
    Ref<GlobalMapNodeContext> Context;
};

struct GlobalMapNodeInternalState {
    // Whether the last render found this node selected; shownSelected holds what the canvas was
    // last given.
    bool LastSelected = false;
};

// One node of the map, placed on it by hand; the selected node draws over the others.
class GlobalMapNodeUIComponent final : public UI::UIComponent<GlobalMapNodeCurrentState, GlobalMapNodeInternalState> {
public:
    Core::GlobalMapNodeId SpawnPointId() const { return nodeId; }
    void SetLayerForCanvas(int layerId);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // Sorting orders of the node's canvas: 1 puts the selected node above the rest at 0.
    static constexpr int DefaultLayer = 0;
    static constexpr int ForegroundLayer = 1;

    Handle<GlobalMapNodeDetailsUIComponent> view;
    Handle<GlobalMapNodeTransitionsUIComponent> roads;
    Handle<SceneObject> root;
    Handle<Canvas::UICanvas> canvas;
    // A field of the placed component and not part of its state: it picks this node's entry out of
    // the stored map state.
    Core::GlobalMapNodeId nodeId;
    std::optional<bool> shownSelected;

    ORVANE_FIELDS(view, roads, root, canvas, nodeId)
};

} // namespace Orvane::Client::GlobalMap
