/*
 * Registers the privacy screen's component, which asks for the acceptance of the documents.
 */
#include "client/privacy/module.h"

#include "client/privacy/privacy_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Privacy {

void RegisterPrivacyTypes(Module& module) {
    module.Add<PrivacyRootUIComponent>();
}

} // namespace Orvane::Client::Privacy
