/*
 * Each call hands out the signal kept in the process state, so listeners and those who raise it
 * meet at the same one.
 */
#include "platform/render/render_pass.h"

#include "platform/base/process_state.h"

namespace Orvane::Render {

Signal<PassContext&>& AfterOpaques() {
    return ProcessState::Get<Signal<PassContext&>>();
}

} // namespace Orvane::Render
