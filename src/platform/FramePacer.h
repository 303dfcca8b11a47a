// Keeps presented frames at most one display refresh apart, whatever the renderer says about
// vsync: some presents wait for the display, others (a software renderer, a hidden window)
// return at once.
//
//     present();
//     const double until = pacer.After(now());
//     sleep until `until` (no sleep when it is now)
#pragma once

namespace engine {

class FramePacer {
public:
    // A present this much of a period before its due time did not wait for the display.
    static constexpr double kEarlyShare = 0.2;
    // Used when the display does not say its rate.
    static constexpr double kDefaultRate = 60.0;

    explicit FramePacer(double refreshRate = kDefaultRate) { SetRefreshRate(refreshRate); }

    // Frames per second of the display; 0 or less (unknown) is taken as kDefaultRate.
    void SetRefreshRate(double rate) { period_ = 1.0 / (rate > 0.0 ? rate : kDefaultRate); }
    double period() const { return period_; }
    // The rate to pace at: the display's, lowered to the app's target frame rate when it asks
    // for fewer frames; either at 0 or less is unknown or unset.
    static double PacedRate(double displayRate, int targetFrameRate) {
        if (targetFrameRate <= 0) return displayRate;
        if (displayRate <= 0.0) return targetFrameRate;
        return targetFrameRate < displayRate ? targetFrameRate : displayRate;
    }

    // Takes the time a present returned at (seconds, any steady origin) and gives the time to
    // sleep until before the next frame starts. A present that waited for the display, or a
    // frame that ran late, returns now: no latency is added and no lost time is caught up on.
    // A present that came early is held to its due time; due times then follow each other a
    // period apart, so sleeping a little long does not slow the rate.
    double After(double now) {
        if (!started_ || now >= due_ - kEarlyShare * period_) {
            started_ = true;
            due_ = now + period_;
            return now;
        }
        const double until = due_;
        due_ += period_;
        return until;
    }

private:
    double period_ = 1.0 / kDefaultRate;
    double due_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
