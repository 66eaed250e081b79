/*
 * Declares the one call that adds the tooltip types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Tooltips {

void RegisterTooltipTypes(Module& module);

} // namespace Orvane::Client::Tooltips
