#pragma once

#include <cstdint>

#include "battle/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "model/declarations.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/content/asset_reference.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/declarations.h"
#include "state/declarations.h"
#include "ui/core/equatable_list.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
struct GlobalMapNodeVisualRegistry;
class IDiariesProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::GoodsPacks {

class LocationPreviewIconUIComponent;

struct LocationPreviewCurrentState {
    UI::EquatableList<Core::LocationId> LocationIds; // only the first is drawn
    Snapshot<State::DiariesState> DiariesState;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Ref<Rules::GlobalMapNodeVisualRegistry> GlobalMapNodeVisualRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::LocationVisualRegistry> LocationVisualRegistry;
};

// A location as a reward: the picture of its node, and the reputation tier of the node where tiers count there. Home
// and capital nodes are drawn in their faction's colour instead.
class LocationPreviewUIComponent final : public UI::UIComponent<LocationPreviewCurrentState> {
    void OnStateChanges() override;

    Handle<LocationPreviewIconUIComponent> locationIcon;
    Handle<SceneObject> tierRoot;
    Handle<Canvas::Text> tierText;

    ORVANE_FIELDS(locationIcon, tierRoot, tierText)
};

struct GlobalMapTierPreviewCurrentState {
    Rules::NodePreviewType Type = Rules::NodePreviewType::Default;
    AssetReference Illustration;
    AssetReference Icon;
    int NextTier = 0;
    Color BackgroundColor;
};

// The next tier of a node of the map: its picture, and the tier it goes from and to.
class GlobalMapTierPreviewUIComponent final : public UI::UIComponent<GlobalMapTierPreviewCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Text> currentTierText;
    Handle<Canvas::Text> nextTierText;
    Handle<LocationPreviewIconUIComponent> locationPreviewIconUIComponent;

    ORVANE_FIELDS(currentTierText, nextTierText, locationPreviewIconUIComponent)
};

struct ClassSmallPreviewCurrentState {
    Core::ClassId ClassId;
    std::uint16_t ClassLevel = 0;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
};

// A class that a reward opens: its portrait for the player's sex, and either that the player has it already or the
// level it opens at.
class ClassSmallPreviewUIComponent final : public UI::UIComponent<ClassSmallPreviewCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> background;
    Handle<UI::ContentImage> icon;
    Handle<SceneObject> levelRoot;
    Handle<Canvas::Text> levelText;
    Handle<SceneObject> classOpenedIndicator;

    ORVANE_FIELDS(background, icon, levelRoot, levelText, classOpenedIndicator)
};

struct DiaryOpenedPreviewCurrentState {
    Core::DiaryId DiaryId;
    Ref<Rules::IDiariesProvider> DiariesProvider;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
};

// A diary that a reward opens, drawn as the reputation background of its faction.
class DiaryOpenedPreviewUIComponent final : public UI::UIComponent<DiaryOpenedPreviewCurrentState> {
    void OnStateChanges() override;

    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(icon)
};

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::LocationPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GlobalMapTierPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::ClassSmallPreviewUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::DiaryOpenedPreviewUIComponent)
