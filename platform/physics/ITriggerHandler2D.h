#pragma once

namespace engine {

class Collider2D;

// Trigger callbacks, for components on a collider's object or on its body's object. They come in the fixed
// step, after FixedUpdate, to disabled behaviours too: exits first, then enters, then stays, each in order of
// (collider instance id, other collider instance id).
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
