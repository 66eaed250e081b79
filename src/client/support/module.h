/*
 * Declares the support registration, with Module only forward-declared to spare includers its
 * header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Support {

void RegisterSupportTypes(Module& module);

} // namespace Orvane::Client::Support
