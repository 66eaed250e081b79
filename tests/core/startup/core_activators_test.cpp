/*
 * Installs the start-up activators into a container and looks at what they leave behind: a codec
 * registry and a completion mark in the group, and the instance data in AppInstance, which is
 * shared by the whole process.
 */
#include "core/startup/core_activators.h"
#include "core/utilities/app_instance.h"
#include "relay/codecs/codec_registry.h"
#include "support/container/container_test_fixture.h"
#include "support/device/scoped_variable.h"

namespace Orvane::Core {
namespace {

struct CoreActivators : Testing::ContainerTest {};

TEST_F(CoreActivators, AnOrdinaryRunHasCodecsAndIsTheFirstInstance) {
    Install([](DependencyTree& tree) {
        CodecRegistryActivator::Install(tree);
        tree.Register<MultiplayerTagsActivator>();
    });
    // Finding Completed in the group shows that the activator has run through.
    EXPECT_TRUE(group->Cast<Relay::CodecRegistry>() && group->Cast<MultiplayerTagsActivator::Completed>());
    EXPECT_FALSE(AppInstance::IsAdditionalInstance());
}

TEST_F(CoreActivators, TheHigherTagWins) {
    // Has to be set before Install, since the activator reads the tags while it runs.
    const Testing::ScopedVariable tags("ORVANE_INSTANCE_TAGS", "Player3,Player2");
    Install([](DependencyTree& tree) { tree.Register<MultiplayerTagsActivator>(); });
    EXPECT_EQ(AppInstance::Current().PlayerIndex, 3);
    EXPECT_EQ(AppInstance::Current().PrefsPrefix, "Player3");
}

} // namespace
} // namespace Orvane::Core
