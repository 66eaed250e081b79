#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/async/completion_source.h"

// What a Tween is a handle to: a tree of steps that only ever moves forward in time.
namespace Orvane::Animation {

class TweenNode : public virtual Object {
public:
    // Of all cycles.
    double Length() const { return CycleLength() * Cycles; }

    // Plays on to `time`. Playing to the length or beyond completes the node.
    void PlayTo(double time);
    void Rewind();
    bool IsComplete() const { return cycle >= Cycles; }

    // Stops the whole tree that the node is a part of.
    void StopTree();
    // Ends this node and those under it, and tells nobody.
    virtual void ExpireTree() { Expire(); }
    TweenNode& Root() { return parent ? parent->Root() : *this; }
    bool IsRoot() const { return !parent.IsSet(); }
    void BecomePartOf(TweenNode& sequence);
    Task<> Ended();

    int Cycles = 1;
    CycleMode Mode = CycleMode::Restart;
    // The clock of a root.
    double Elapsed = 0;
    // The most game time that one frame gives a root.
    double MaxStep = std::numeric_limits<double>::infinity();

protected:
    virtual double CycleLength() const = 0;
    virtual void PlayCycleTo(double time, bool isEnd) = 0;
    virtual void RewindCycle() {}

    int cycle = 0;

private:
    Handle<TweenNode> parent;
    std::vector<CompletionSource<>> waiting;
};

class ChangeNode final : public TweenNode {
public:
    Callback<Vector4()> Get;
    Callback<void(Vector4)> Set;
    std::optional<Vector4> From;
    Vector4 To;
    float Duration = 0;
    Easing Shape;

private:
    double CycleLength() const override { return Duration; }
    void PlayCycleTo(double time, bool isEnd) override;
};

// A pause, a call, or a pause with a call at its end.
class PauseNode final : public TweenNode {
public:
    PauseNode(float seconds, Action atEnd) : seconds(Max(seconds, 0)), atEnd(std::move(atEnd)) {}

private:
    double CycleLength() const override { return seconds; }
    void PlayCycleTo(double time, bool isEnd) override;

    float seconds;
    Action atEnd;
};

class SequenceNode final : public TweenNode {
public:
    void Add(Ref<TweenNode> step, bool withPrevious);

private:
    struct Step {
        double Start;
        Ref<TweenNode> Node;
    };

    double CycleLength() const override { return length; }
    void PlayCycleTo(double time, bool isEnd) override;
    void RewindCycle() override;
    void ExpireTree() override;

    std::vector<Step> steps;
    double length = 0;
};

} // namespace Orvane::Animation
