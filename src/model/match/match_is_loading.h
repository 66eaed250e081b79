#pragma once

#include "core/container/data.h"
#include "model/match/match_switcher.h"

namespace Orvane::Model {

// Defined while the match switcher loads a location; its request tells which.
class MatchIsLoading final : public SingletonData<MatchIsLoading> {
public:
    static Ref<MatchIsLoading> WithValues(GoToMatch request) {
        Ref<MatchIsLoading> instance = Instance();
        instance->Request = std::move(request);
        return instance;
    }

    GoToMatch Request;
};

} // namespace Orvane::Model
