#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Dialogs {

void RegisterDialogTypes(Module& module);

} // namespace Orvane::Client::Dialogs
