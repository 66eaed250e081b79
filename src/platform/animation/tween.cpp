/*
 * Builds tweens as trees of nodes and moves them on in game time. A factory makes a ChangeNode,
 * and the private constructor hands its Ref to the process-wide RunningTweens, which advances the
 * root at each update; a Tween itself keeps just a Handle. Appending hangs one root under another,
 * so the list has to cope with entries that stop being roots, even in the middle of an update.
 */
#include "platform/animation/tween.h"

#include "platform/animation/animation_loop.h"
#include "platform/animation/tween_node.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/scene/transform.h"

namespace Orvane::Animation {

namespace {

// Owns the roots of all tweens.
class RunningTweens final : public Animated {
public:
    void Add(Ref<TweenNode> root) {
        roots.push_back(std::move(root));
        StartAnimating(AnimationStage::Tweens);
    }

    void StopAll() {
        // Walks a copy, because stopping completes the tasks of those who wait, and code that runs
        // then may start a tween and grow `roots`.
        for (const auto& root : std::vector(roots)) {
            root->StopTree();
        }
    }

private:
    void Animate(float deltaTime) override {
        // The count is taken first, so a tween that a setter starts waits for the next update; an
        // index stays good when its push_back reallocates the vector.
        for (std::size_t index = 0, count = roots.size(); index < count; ++index) {
            const Ref<TweenNode> root = roots[index];
            if (!root->IsRoot() || !root->IsAlive()) {
                continue;
            }
            root->Elapsed += Min(static_cast<double>(deltaTime), root->MaxStep);
            const bool failed = !Log::Guarded([&] { root->PlayTo(root->Elapsed); });
            // Asked again, since a setter may just have appended this root to a sequence: StopTree
            // climbs to the new root and would end the whole sequence.
            if (failed || (root->IsComplete() && root->IsRoot())) {
                root->StopTree();
            }
        }
        // Done after the loop, as erasing earlier would shift the indexes. An appended root goes
        // too: its sequence holds it now.
        std::erase_if(roots, [](const auto& root) { return !root->IsRoot() || !root->IsAlive(); });
    }

    std::vector<Ref<TweenNode>> roots;
};

ChangeNode& ChangeOf(const Handle<TweenNode>& node) {
    auto* change = dynamic_cast<ChangeNode*>(node.Get());
    if (!change) {
        throw InvalidOperationException("Only a single running change has a start value or plays backwards");
    }
    return *change;
}

template <class T>
T Narrowed(const Vector4& value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

} // namespace

Tween::Tween(Ref<TweenNode> started) : node(started) {
    ProcessState::Get<RunningTweens>().Add(std::move(started));
}

Tween Tween::Of(Callback<Vector4()> get, Callback<void(Vector4)> set, Vector4 to, float duration, Easing ease) {
    const auto change = MakeRef<ChangeNode>();
    change->Get = std::move(get);
    change->Set = std::move(set);
    change->To = to;
    // With a length of 0 the first step is already the end step, which does not divide by the
    // duration.
    change->Duration = Max(duration, 0);
    change->Shape = std::move(ease);
    return Tween(change);
}

template <class T>
Tween Tween::Between(Vector4 from, Vector4 to, float duration, Callback<void(T)> set, Easing ease) {
    if (!set) {
        return {};
    }
    // Read before `set` is moved from. The lambda that wraps it carries no owner, so without this
    // the change would not end with the object.
    const auto owner = set.Owner();
    const auto narrow = [set = std::move(set)](Vector4 value) { set(Narrowed<T>(value)); };
    return Of([from] { return from; }, {owner, narrow}, to, duration, std::move(ease));
}

Tween Tween::Value(float from, float to, float duration, Callback<void(float)> set, Easing ease) {
    return Between(Vector4(from), Vector4(to), duration, std::move(set), std::move(ease));
}

Tween Tween::Value(Vector2 from, Vector2 to, float duration, Callback<void(Vector2)> set, Easing ease) {
    return Between({from, 0, 0}, {to, 0, 0}, duration, std::move(set), std::move(ease));
}

Tween Tween::Value(Vector3 from, Vector3 to, float duration, Callback<void(Vector3)> set, Easing ease) {
    return Between({from, 0}, {to, 0}, duration, std::move(set), std::move(ease));
}

Tween Tween::Value(Color from, Color to, float duration, Callback<void(Color)> set, Easing ease) {
    return Between(from.ToVector(), to.ToVector(), duration, std::move(set), std::move(ease));
}

// Binding the setter to the target ends the tween when the target dies. ChangeNode tests the
// setter before it calls Get, so the getter is not run on a dead target.
Tween Tween::Position(const Handle<Transform>& target, Vector3 to, float duration, Easing ease) {
    const auto get = [target] { return Vector4(target->Position(), 0); };
    const auto set = [target](Vector4 value) { target->SetPosition(Vector3(value)); };
    return Of(get, {target, set}, {to, 0}, duration, std::move(ease));
}

Tween Tween::LocalPosition(const Handle<Transform>& target, Vector3 to, float duration, Easing ease) {
    const auto get = [target] { return Vector4(target->LocalPosition(), 0); };
    const auto set = [target](Vector4 value) { target->SetLocalPosition(Vector3(value)); };
    return Of(get, {target, set}, {to, 0}, duration, std::move(ease));
}

Tween Tween::Scale(const Handle<Transform>& target, float to, float duration, Easing ease) {
    const auto get = [target] { return Vector4(target->LocalScale(), 0); };
    const auto set = [target](Vector4 value) { target->SetLocalScale(Vector3(value)); };
    return Of(get, {target, set}, Vector4(to), duration, std::move(ease));
}

Tween& Tween::From(Vector3 start) {
    ChangeOf(node).From = Vector4(start, 0);
    return *this;
}

// A count below 1 plays once. Yoyo with 2 cycles from 0 to 1 goes up to 1 and ends back at 0.
Tween& Tween::Cycles(int count, CycleMode mode) {
    TweenNode& repeated = mode == CycleMode::Yoyo ? ChangeOf(node) : *node;
    repeated.Cycles = Max(count, 1);
    repeated.Mode = mode;
    return *this;
}

Tween& Tween::StepsAtMost(float seconds) {
    if (node) {
        node->Root().MaxStep = Max(static_cast<double>(seconds), 0.0);
    }
    return *this;
}

Tween& Tween::Then(const Tween& next) {
    return Append(next.node.Lock(), false);
}

Tween& Tween::With(const Tween& other) {
    return Append(other.node.Lock(), true);
}

Tween& Tween::Wait(float seconds) {
    return Append(MakeRef<PauseNode>(seconds, nullptr), false);
}

Tween& Tween::Call(Action action) {
    return Append(MakeRef<PauseNode>(0.0f, std::move(action)), false);
}

Tween& Tween::Append(Ref<TweenNode> step, bool withPrevious) {
    if (!step) {
        return *this;
    }
    const Ref<TweenNode> root = node ? &node->Root() : nullptr;
    // Also catches a tween appended to itself, which would make a node its own parent.
    if (!step->IsRoot() || step == root) {
        throw InvalidOperationException("The tween is a part of a sequence already");
    }
    // What repeats, and a single change, becomes the first step of a sequence that takes over its clock.
    auto sequence = root.As<SequenceNode>();
    if (!sequence || sequence->Cycles > 1) {
        sequence = MakeRef<SequenceNode>();
        *this = Tween(sequence);
        if (root) {
            // Without the clock, a change that is 0.4 seconds in would jump back to its start.
            // With it, a 1 second change followed by a 0.5 second one has 1.1 seconds left.
            sequence->Elapsed = root->Elapsed;
            sequence->MaxStep = root->MaxStep;
            sequence->Add(root, false);
        }
    }
    sequence->Add(std::move(step), withPrevious);
    return *this;
}

bool Tween::IsRunning() const {
    return static_cast<bool>(node);
}

// Works from any node: a handle to a tween that was appended elsewhere stops the whole sequence.
void Tween::Stop() const {
    if (node) {
        node->StopTree();
    }
}

Task<> Tween::Ended() const {
    return node ? node->Ended() : Task<>();
}

void Tween::StopAll() {
    ProcessState::Get<RunningTweens>().StopAll();
}

} // namespace Orvane::Animation
