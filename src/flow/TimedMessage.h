// A short message that grows in over the screen for a while and goes again by itself, such as
// the notice that a video closed early paid nothing.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace twofold {

class TimedMessage : public engine::ComponentOf<TimedMessage> {
public:
    // Seconds the message stays; set by the scene.
    double showTime = 2.0;

    // Shows it for showTime seconds; a second call while it shows starts the time again.
    void Show();
    bool IsShown() const;

private:
    engine::Routine ShowFor();
    void SetShown(bool show);

    engine::RoutineHandle running_;
};

}  // namespace twofold
