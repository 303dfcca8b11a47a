// Touches and keys of the current frame.
#include "platform/Input.h"

#include <algorithm>

namespace engine {

// Holds touches as a list whose phases advance once per frame, and keys as two lists: pressed this
// frame and held now. BeginFrame must run before a frame's events are fed, since it clears the
// presses and ages the phases the events then overwrite.
Input::Input() = default;
Input::~Input() = default;

bool Input::GetKeyDown(Key key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool Input::GetKey(Key key) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

void Input::BeginFrame() {
    // Removal comes first, so a touch that the loop below turns to Ended stays readable for one
    // frame.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = t.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        t.endPending = false;
    }
    keysDown_.clear();
    anyKeyDown_ = false;
}

Touch* Input::Find(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    if (Touch* t = Find(fingerId)) {
        t->position = position;
        t->phase = TouchPhase::Began;
    } else {
        touches_.push_back({fingerId, position, TouchPhase::Began, false});
    }
    anyKeyDown_ = true;
}

void Input::TouchMove(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (t == nullptr) return;
    if (t->position == position) return;
    t->position = position;
    // A touch that began this frame stays "began" until the next frame.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vec2 position) {
    Touch* t = Find(fingerId);
    if (t == nullptr) return;
    t->position = position;
    // A quick tap reads as Began in this frame and Ended in the next.
    if (t->phase == TouchPhase::Began) {
        t->endPending = true;
    } else {
        t->phase = TouchPhase::Ended;
    }
}

void Input::CancelAll() {
    for (Touch& t : touches_)
        t.phase = TouchPhase::Canceled;
    ReleaseAllKeys();
}

void Input::KeyDown(Key key) {
    // A repeated press while the key is held counts as down again, but adds no second held entry.
    keysDown_.push_back(key);
    if (!GetKey(key)) keysHeld_.push_back(key);
    anyKeyDown_ = true;
}

void Input::KeyUp(Key key) {
    std::erase(keysHeld_, key);
}

}  // namespace engine
