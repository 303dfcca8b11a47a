// Input events delivered to the world, and made from an input sink's calls.
#include "platform/InputEvent.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace engine {

// Converts input both ways between calls and InputEvent values. InputEventSink wraps each call in
// an event for its handler, and Deliver unwraps an event into the matching call on the world's
// Input, or passes the app's life events to DeliverLifecycle. Deliver does not start a new input
// frame; the caller has to do that.
void Deliver(const InputEvent& event, World& world) {
    Input& input = world.input();
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
            input.TouchDown(event.fingerId, event.position);
            break;
        case Kind::TouchMove:
            input.TouchMove(event.fingerId, event.position);
            break;
        case Kind::TouchUp:
            input.TouchUp(event.fingerId, event.position);
            break;
        case Kind::KeyDown:
            input.KeyDown(event.key);
            break;
        case Kind::KeyUp:
            input.KeyUp(event.key);
            break;
        case Kind::CancelAll:
            input.CancelAll();
            break;
        case Kind::Focus:
        case Kind::Background:
        case Kind::Quitting:
            DeliverLifecycle(event, world.application());
            break;
    }
}

// Needs no World, so life events can be delivered with just an Application.
void DeliverLifecycle(const InputEvent& event, Application& application) {
    switch (event.kind) {
        case InputEvent::Kind::Focus:
            application.SetFocus(event.on);
            break;
        case InputEvent::Kind::Background:
            application.SetInBackground(event.on);
            break;
        case InputEvent::Kind::Quitting:
            application.NotifyQuitting();
            break;
        // Touch and key kinds end up here, so a caller may pass events in without sorting them
        // first.
        default:
            break;
    }
}

// The handler runs before this returns; an empty one makes std::function throw.
void InputEventSink::TouchDown(int fingerId, Vec2 position) {
    handler_({.kind = InputEvent::Kind::TouchDown, .fingerId = fingerId, .position = position});
}

void InputEventSink::TouchMove(int fingerId, Vec2 position) {
    handler_({.kind = InputEvent::Kind::TouchMove, .fingerId = fingerId, .position = position});
}

void InputEventSink::TouchUp(int fingerId, Vec2 position) {
    handler_({.kind = InputEvent::Kind::TouchUp, .fingerId = fingerId, .position = position});
}

// Fields not named keep their defaults, so two presses of the same key compare equal.
void InputEventSink::KeyDown(Key key) {
    handler_({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void InputEventSink::KeyUp(Key key) {
    handler_({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void InputEventSink::CancelAll() {
    handler_({.kind = InputEvent::Kind::CancelAll});
}

}  // namespace engine
