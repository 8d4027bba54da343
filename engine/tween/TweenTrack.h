// TweenTrack.h: the value one tween drives: how to read its start and write an eased step.
#pragma once

namespace sg {

class Node;

class TweenTrack {
  public:
    virtual ~TweenTrack() = default;

    /// False once the node, component or owner it writes to has been destroyed.
    virtual bool Alive() const = 0;
    /// Reads the start value; called on the tween's first advance, after its delay.
    virtual void Capture() = 0;
    /// Writes the value at eased progress `k`: the start value at 0, exactly the end at 1.
    virtual void Apply(float k) = 0;
    /// The node the value belongs to (what Tweens::Kill(node) matches), or nullptr.
    virtual Node* target() const = 0;
};

}  // namespace sg
