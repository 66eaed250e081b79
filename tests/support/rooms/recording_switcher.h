#pragma once

#include <vector>

#include "model/match/match_switcher.h"

namespace Orvane::Testing {

// Stands in for the client's match switcher: keeps each match it is asked to go to and counts the loads of the map,
// and goes nowhere.
class RecordingSwitcher final : public Model::IMatchSwitcher {
public:
    Task<> GoToMatchAsync(Model::GoToMatch request) override {
        Requests.push_back(std::move(request));
        return {};
    }
    Task<> GoToGlobalMapAsync() override {
        ++GlobalMapLoads;
        return {};
    }
    Task<> SwitchStageAsync(Core::LocationId) override { return {}; }

    std::vector<Model::GoToMatch> Requests;
    int GlobalMapLoads = 0;
};

} // namespace Orvane::Testing
