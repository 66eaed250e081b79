#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/time/time_provider_interface.h"
#include "model/declarations.h"
#include "platform/base/object.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
class IGlobalMapNodeDataProvider;
struct GlobalMapNodeVisualRegistry;
struct MazeRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct ReputationRestrictionVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::GlobalMap {

class GlobalMapNodesState;

// What every node of the map reads its entries and rules from. One is shared by all nodes, so that their states
// compare it by identity.
class GlobalMapNodeContext final : public Object {
public:
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Rules::GlobalMapProvider> GlobalMapProvider;
    Ref<Rules::IGlobalMapNodeDataProvider> NodeDataProvider;
    Ref<Model::IReputationRestrictionsProvider> RestrictionsProvider;
    Ref<Rules::GlobalMapNodeRegistry> NodeRegistry;
    Ref<Rules::GlobalMapNodeVisualRegistry> NodeVisualRegistry;
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Rules::GlobalMapNodeRankRegistry> NodeRankRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::TierVisualRegistry> TierVisualRegistry;
    Ref<Rules::LocationVisualRegistry> LocationVisualRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> RestrictionVisualRegistry;
    Ref<Rules::MazeRegistry> MazeRegistry;
    // Once the nodes have been found.
    Ref<GlobalMapNodesState> Nodes;
};

} // namespace Orvane::Client::GlobalMap
