// Base of every behaviour attached to a scene object: lifecycle hooks, routines, delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {

class GameObject;
class World;
struct Contact;

class Component : public Object {
public:
    Component() = default;
    // A copy takes the settings of its original, never its runtime state.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    World& world() const;

    // The component's own switch; it takes part in the frame only while enabled and its
    // object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // OnStart has run: the component has been updated at least once.
    bool HasStarted() const { return started_; }

    // Frame routines run on this component's schedule: the first step happens now.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls fn once, delay seconds of game time from now, unless cancelled by name first.
    void Invoke(const std::string& name, double delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    template <class T>
    T* GetComponent() const;

protected:
    // Hooks, called by the world.
    virtual void OnCreate() {}  // right after the object is made or copied
    virtual void OnStart() {}   // before the first update
    // Once per frame. The default does nothing and says so, so that the world stops calling
    // it: a component's class decides once whether it has per-frame work.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContact(const Contact&) {}
    // The app's life, as Application reports it to every started, active component: the
    // window lost or regained the input focus; the app went to the background or came back;
    // the app is about to end.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class Physics;

    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject* owner_ = nullptr;
    size_t slot_ = 0;  // index in the world's component list
    bool enabled_ = true;
    bool created_ = false;  // OnCreate has run
    bool started_ = false;  // OnStart has run
    bool live_ = false;     // OnEnable was the last of OnEnable/OnDisable called
    bool updates_ = true;   // its class has an OnUpdate of its own (as far as is known)
};

// Derive game components from ComponentOf<Self> (or ComponentOf<Self, Base>): it makes the
// copy of a template's component by the class's copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;

private:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
