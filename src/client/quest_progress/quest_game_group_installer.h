#pragma once

namespace Orvane::inline Tessark {
class DependencyTree;
}

// What counts quest progress in the game group of a location or of the global map, for as long as that scene lives.
namespace Orvane::Client::QuestProgress::QuestGameGroupInstaller {

void Install(DependencyTree& tree);

} // namespace Orvane::Client::QuestProgress::QuestGameGroupInstaller
