/*
 * Declares the registration call, for which a forward declaration of Module is enough.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ContentDelivery {

void RegisterContentDeliveryTypes(Module& module);

} // namespace Orvane::Client::ContentDelivery
