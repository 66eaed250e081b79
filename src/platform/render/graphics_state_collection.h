#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types/fields.h"
#include "platform/content/asset.h"

namespace Orvane::Render {

// The shader programs that a game draws with, named by shader, pass and keywords, so that they can be compiled
// before the first scene rather than in the frame that first draws them. A `.asset` of the content lists them. Every
// pass also knows the keyword "SKINNED", of the program that draws a mesh bent by bones.
class GraphicsStateCollection final : public Asset {
public:
    struct State {
        std::string Shader;
        std::string PassTag = "Forward";
        std::vector<std::string> Keywords;

        ORVANE_FIELDS(Shader, PassTag, Keywords)
    };

    // The graphics interface that the programs are compiled for: its number in configuration, and its name.
    static constexpr std::int32_t DeviceType = 1;
    static constexpr std::string_view DeviceTypeName = "OpenGLES3";

    int TotalGraphicsStateCount() const { return static_cast<int>(States.size()); }
    int CompletedWarmupCount() const { return completedWarmupCount; }
    bool IsWarmedUp() const { return nextState >= TotalGraphicsStateCount(); }
    // Compiles up to `count` further programs, at once and on this thread. A state that names an unknown shader, pass
    // or keyword, or fails to compile, is logged and counts as done without a program. Without a display nothing is
    // drawn, so there is nothing to compile, and every state counts as warmed.
    void WarmUpProgressively(int count);

    std::vector<State> States;

    ORVANE_FIELDS(States)

private:
    bool WarmUp(const State& state) const;

    int nextState = 0;
    int completedWarmupCount = 0;
};

} // namespace Orvane::Render
