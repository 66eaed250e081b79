#include "client/common/module.h"

#include "client/common/currency_buttons.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Common {

void RegisterCommonTypes(Module& module) {
    module.Add<CurrencyButtonUIComponent>();
}

} // namespace Orvane::Client::Common
