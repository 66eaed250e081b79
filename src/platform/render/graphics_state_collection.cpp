/*
 * Compiles listed shader programs ahead of their first use, a few per call. WarmUpProgressively
 * walks the list once, and WarmUp turns the names of each state into the pass index and keyword
 * bits that PassPrograms::Find takes. Failed states are passed over, so the completed count can
 * end below the total.
 */
#include "platform/render/graphics_state_collection.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/render/gl/uploads.h"
#include "platform/render/shader.h"
#include "platform/render/skinning.h"

namespace Orvane::Render {

void GraphicsStateCollection::WarmUpProgressively(int count) {
    // A negative count does nothing, and the end of the list caps the rest: at state 8 of 10, a
    // count of 5 warms two.
    const int end = std::min(TotalGraphicsStateCount(), nextState + std::max(count, 0));
    for (; nextState < end; ++nextState) {
        if (WarmUp(States[static_cast<std::size_t>(nextState)])) {
            ++completedWarmupCount;
        }
    }
}

bool GraphicsStateCollection::WarmUp(const State& state) const {
    try {
        const Ref<Shader> shader = Shader::Get(state.Shader);
        const std::vector<ShaderPass>& passes = shader->Description().Passes;
        const auto pass = std::ranges::find(passes, state.PassTag, &ShaderPass::Tag);
        if (pass == passes.end()) {
            Log::Warning("{0} has no pass {1} to warm up", state.Shader, state.PassTag);
            return false;
        }
        std::uint32_t bits = 0;
        bool isSkinned = false;
        for (const std::string& keyword : state.Keywords) {
            if (keyword == SkinnedKeyword) {
                isSkinned = true;
                continue;
            }
            const auto found = std::ranges::find(pass->Keywords, keyword);
            if (found == pass->Keywords.end()) {
                Log::Warning("{0} has no keyword {1} to warm up", state.Shader, keyword);
                return false;
            }
            // The bit is the keyword's place in the pass's list, whatever the order in the state:
            // the first and third give binary 101.
            bits |= 1U << static_cast<std::uint32_t>(found - pass->Keywords.begin());
        }
        // Asked only after the names are checked, so wrong ones are logged without a display too.
        if (Display::HasContext()) {
            Gl::ProgramsOf(*shader, static_cast<int>(pass - passes.begin())).Find(bits, isSkinned);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Could not warm up {0}: {1}", state.Shader, error.what());
        return false;
    }
}

} // namespace Orvane::Render
