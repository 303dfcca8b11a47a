// Turns the display's uneven frame times into whole game steps of a fixed length, so the game
// plays the same at every frame rate and can be replayed step by step.
//
//     const int steps = fixedStep.Advance(frameSeconds);
//     for (int i = 0; i < steps; ++i) world.Step(FixedStep::kStep);
//     draw once
#pragma once

namespace engine {

class FixedStep {
public:
    // The game's step: the same 1/60 s the headless run takes.
    static constexpr double kStep = 1.0 / 60.0;
    // After a slow frame at most this many steps catch up; time beyond them is dropped, so a
    // stall does not make the game race through the next frames.
    static constexpr int kMaxCatchUp = 4;

    // Adds a frame of the given real seconds and returns the steps due now, from 0 to
    // kMaxCatchUp. Less than a step is carried to the next frame; a negative time counts as 0.
    int Advance(double frameSeconds);
    // Real seconds carried towards the next step, from 0 to just under kStep.
    double carried() const { return carried_; }

private:
    double carried_ = 0.0;
};

}  // namespace engine
