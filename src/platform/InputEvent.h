// One thing the platform tells the app between frames, as a value: a touch, a key, the focus,
// the background, the end. The window can hand these to a recorder, and a replay feeds the
// recorded ones back through Deliver, the same calls in the same order.
#pragma once

#include <functional>
#include <utility>

#include "platform/InputSink.h"
#include "platform/Vec2.h"

namespace engine {

class Application;
class World;

struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        CancelAll,
        Focus,
        Background,
        Quitting
    };

    Kind kind = Kind::CancelAll;
    int fingerId = 0;      // touches
    Vec2 position{};       // touches: screen pixels from the bottom left
    Key key = Key::Other;  // keys
    bool on = false;       // Focus: has the focus; Background: is in the background

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Feeds the event to the world's Input or its Application.
void Deliver(const InputEvent& event, World& world);
// Feeds the app's life (Focus, Background, Quitting) to the application; other kinds are
// left alone.
void DeliverLifecycle(const InputEvent& event, Application& application);

// An InputSink that turns each call into an event for the given handler.
class InputEventSink final : public InputSink {
public:
    explicit InputEventSink(std::function<void(const InputEvent&)> handler)
        : handler_(std::move(handler)) {}
    void TouchDown(int fingerId, Vec2 position) override;
    void TouchMove(int fingerId, Vec2 position) override;
    void TouchUp(int fingerId, Vec2 position) override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;
    void CancelAll() override;

private:
    std::function<void(const InputEvent&)> handler_;
};

}  // namespace engine
