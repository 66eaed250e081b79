#include <cstdlib>

#include "support/state/state_player.h"

// The input is stored states and events, as StatePlayer takes them. Each is refused with one of our exceptions or
// leaves a state that reads back as it is written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    Testing::StatePlayer player;
    for (const std::string_view line : Split(AsText({data, size}), '\n')) {
        std::string written;
        try {
            written = player.Play(line);
        } catch (const Exception&) {
            continue;
        }
        if (player.PlayedState() &&
            Testing::StatePlayer().Play(player.PlayedState().Name() + ' ' + written) != written) {
            std::abort();
        }
    }
    return 0;
}
