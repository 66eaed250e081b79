#pragma once

#include "model/global_map/selection_state.h"
#include "platform/canvas/button.h"
#include "rules/global_map/node_data.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/images/content_image.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

using RankClick = Callback<void(std::uint16_t)>;

// A location rank as a row of three stars: ranks 1 to 3 fill one to three of the first star, 4 to 6 of the second.
namespace RankStars {

struct Preview {
    int Count = 0; // 0 for rank 0
    AssetReference Sprite;
};

Preview GetPreview(const Rules::RankVisualEntry& entry, std::uint16_t rank);
// The first Count icons show the sprite, the others the empty star.
void Show(std::span<const Handle<UI::ContentImage>> icons, const Rules::RankVisualEntry& entry, std::uint16_t rank,
          const AssetReference& emptyStar);

} // namespace RankStars

struct RankSelectorElementCurrentState {
    bool IsFirst = false;
    bool IsSelected = false;
    std::uint16_t Rank = 0;
    RankClick OnClick;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// One rank of the drop-down.
class GlobalMapRankSelectorElementUIComponent final : public UI::UIComponent<RankSelectorElementCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    std::vector<Handle<UI::ContentImage>> starsIndicator;
    Handle<UI::ViewToggler> separatorRoot;
    Handle<Canvas::Toggle> selectToggle;
    AssetReference emptyStar;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(starsIndicator, separatorRoot, selectToggle, emptyStar, button)
};

struct RanksSelectorContainerCurrentState {
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Ref<UI::IScreenInput> ScreenInput;
    RankClick OnClick;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

struct RanksSelectorContainerInternalState {
    bool IsActive = false;
    bool IsOpened = false;
};

// The ranks of an astral tide as a drop-down; the closed one shows the selected rank.
class GlobalMapRanksSelectorContainerUIComponent final
    : public UI::ContainerUIComponent<RanksSelectorContainerCurrentState, RanksSelectorContainerInternalState,
                                      GlobalMapRankSelectorElementUIComponent> {
public:
    bool IsOpened() const { return internalState.IsOpened; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnRankClick(std::uint16_t rank);
    void SetOpened(bool isOpened);

    Handle<UI::ViewToggler> variantsRoot;
    Handle<Canvas::RectTransform> viewRect;
    Handle<UI::ViewToggler> selectIndicatorRoot;
    std::vector<Handle<UI::ContentImage>> starsIndicator;
    AssetReference emptyStar;
    Handle<Canvas::Button> button;
    // Whether a press outside the list and its button is awaited.
    bool isWaitingForOutsidePress = false;

    ORVANE_FIELDS(variantsRoot, viewRect, selectIndicatorRoot, starsIndicator, emptyStar, button)
};

struct RankSelectionCurrentState {
    Core::GlobalMapNodeId GlobalMapNodeId;
    Rules::GlobalMapNodeData GlobalMapNodeData;
    Ref<UI::IScreenInput> ScreenInput;
    RankClick OnClick;
    Snapshot<Model::GlobalMapSelectionState> GlobalMapSelectionState;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The rank block of the location panel: nothing for one rank, a hard-mode toggle, or the drop-down of an astral tide.
// It reports the rank chosen and stores nothing.
class GlobalMapRankSelectionUIComponent final : public UI::UIComponent<RankSelectionCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnHardModeClick(bool isOn);

    Handle<UI::ViewToggler> root;
    Handle<UI::ViewToggler> hardModeSelectorRoot;
    Handle<Canvas::Toggle> hardModeRanksToggle;
    Handle<UI::ViewToggler> rankSelectorRoot;
    Handle<GlobalMapRanksSelectorContainerUIComponent> ranksSelector;

    ORVANE_FIELDS(root, hardModeSelectorRoot, hardModeRanksToggle, rankSelectorRoot, ranksSelector)
};

} // namespace Orvane::Client::GlobalMap
