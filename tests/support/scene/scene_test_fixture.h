#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/base/async/task.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Testing {

// A fresh process on a driven clock, whose frames the test runs by hand. There is one at a time: a new one resets the
// process, which would take the scenes, worlds and frames of one still alive from under it, so it is refused.
class SceneTest : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    static void StepFrame(double seconds = FrameSeconds);
    static void StepFrames(int count);
    // As many ordinary frames as it takes for that much time to pass.
    static void StepSeconds(double seconds);
    // Runs frames until the condition holds, and throws when it still does not after `maxFrames`.
    static void StepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // Runs frames until the task ends; gives its result or throws its exception.
    template <class T>
    static T Await(const Task<T>& task, int maxFrames = 600) {
        StepUntil([&] { return task.IsCompleted(); }, maxFrames);
        return task.Result();
    }

    // A new object with one component.
    template <class T, class... Args>
    static Handle<T> Spawn(const SceneParent& parent = {}, Args&&... args) {
        return SceneObject::Create(TypeId<T>().Name(), parent)->template AddComponent<T>(std::forward<Args>(args)...);
    }

protected:
    SceneTest();
    ~SceneTest() override;

    // Shuts everything down while the members of a derived fixture, which the hooks may use, are still there.
    void TearDown() override;
};

} // namespace Orvane::Testing
