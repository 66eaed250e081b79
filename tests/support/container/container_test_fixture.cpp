/*
 * Creates the static group, runs the event sourcing installer on it and keeps the group's store;
 * each later install gets a dependency tree of its own over that same group.
 */
#include "support/container/container_test_fixture.h"

#include "core/container/group_builder.h"
#include "core/store/bindings.h"

namespace Orvane::Testing {

ContainerTest::ContainerTest() : group(&StaticGroup::CreateInstance()) {
    EventSourcingActivator::Install(*MakeRef<DependencyTree>(*group));
    store = group->Cast<Store>();
}

void ContainerTest::Install(const std::function<void(DependencyTree&)>& install) {
    const auto tree = MakeRef<DependencyTree>(*group);
    install(*tree);
    Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
}

} // namespace Orvane::Testing
