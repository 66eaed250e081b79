#include <gtest/gtest.h>

#include "app/modules.h"
#include "core/container/data_injector.h"
#include "platform/base/types/registry.h"

namespace Orvane {
namespace {

// Finds GUIDs that clash and classes that are badly declared, without starting the client.
TEST(Modules, EveryRegisteredClassIsWellDeclared) {
    App::RegisterModules();
    for (const Module* module : TypeRegistry::Modules()) {
        EXPECT_TRUE(module->Name().starts_with("orvane.")) << module->Name();
        for (const Type type : module->Types()) {
            EXPECT_NO_THROW(DataInjectorRegistry::GetInjector(type)) << type.FullName();
        }
    }
}

} // namespace
} // namespace Orvane
