/*
 * Declares the function that adds the item widget types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemWidgets {

void RegisterItemWidgetTypes(Module& module);

} // namespace Orvane::Client::ItemWidgets
