/*
 * Passes the linker itself as parent, which places the copy below its object.
 */
#include "core/content/blueprint_linker.h"

#include "platform/content/instantiate.h"

namespace Orvane::Core {

void BlueprintLinker::OnFirstFrame() {
    Instantiate(*blueprint, this);
}

} // namespace Orvane::Core
