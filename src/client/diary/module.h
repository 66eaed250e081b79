/*
 * Declares the diary registration; Module is only forward-declared, as a reference suffices.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Diary {

void RegisterDiaryTypes(Module& module);

} // namespace Orvane::Client::Diary
