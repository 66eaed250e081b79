#pragma once

#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// Two diaries of the registries that the diaries read, with quests of goal 1 and a pack for every reward:
//   diary 1 (fraction 1, order 0): stage 10 of chains 100 (quests 1, 2) and 101 (quest 3), stage 20 of chain 200
//                                  (quest 4);
//   diary 2 (fraction 2, order 1): stage 30 of chain 300 (quest 5).
// Packs: "stage" + stage id for the free reward of a stage, "premium" + id for its premium reward, "complete" + id for
// its complete reward; "chain" + chain id and "chain_premium" + chain id for a chain.
void ConfigureDiaries(ContainerTest& test);

} // namespace Orvane::Testing
