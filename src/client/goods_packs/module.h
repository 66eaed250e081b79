/*
 * Declares the one entry point that registers the goods pack components.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::GoodsPacks {

void RegisterGoodsPackTypes(Module& module);

} // namespace Orvane::Client::GoodsPacks
