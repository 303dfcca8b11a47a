// Frame routines: first step at start, waits by frame, game seconds and condition, order,
// stopping, and the end of routines with their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace {

using engine::Component;
using engine::ComponentOf;
using engine::GameObject;
using engine::Routine;
using engine::World;

// Runs coroutines on components of a world stepped by hand at a sixtieth of a second, and reads
// from a log of strings which step ran on which frame. StartRoutine runs a coroutine up to its
// first wait at once; after that World::Step resumes it when its wait is over. Every test gets a
// new world, so the frame numbers in the marks count from its first Step. Recorders made by one
// test share one log, which is how order between objects is seen.
constexpr double kFrame = 1.0 / 60.0;

class Recorder : public ComponentOf<Recorder> {
public:
    // Used by the routines without a null check, so it must be set before one starts; MakeRecorder
    // does that.
    std::vector<std::string>* log = nullptr;

    // The mark is taken by value because the coroutine goes on after the call has returned; a
    // reference to a temporary would dangle after the wait.
    Routine WaitThenMark(double seconds, std::string mark) {
        co_await engine::WaitSeconds(seconds);
        log->push_back(mark + "@" + std::to_string(world().clock().frameCount()));
    }
    // Marks first and waits after, so a count of 3 marks at the start and on the next two frames.
    Routine EveryFrame(std::string mark, int count) {
        for (int i = 0; i < count; ++i) {
            log->push_back(mark + std::to_string(i));
            co_await engine::NextFrame();
        }
    }
    // Takes a pointer so that the condition sees changes made while it waits; the flag must
    // outlive the wait.
    Routine Until(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        log->push_back("until@" + std::to_string(world().clock().frameCount()));
    }
};

struct RoutineFixture : ::testing::Test {
    World world;
    std::vector<std::string> log;
    Recorder& MakeRecorder(const std::string& name = "r") {
        auto& r = world.CreateObject(name).AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
};

TEST_F(RoutineFixture, FirstStepRunsAtStartAndTheNextOneFrameLater) {
    Recorder& r = MakeRecorder();
    r.StartRoutine(r.EveryFrame("a", 3));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
    Frames(5);
    // The loop has run out after a2, so the further frames add nothing.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineFixture, SecondsWaitsResumeOnTheFrameTheTimingsAssume) {
    Frames(1);  // start from frame 1, like a routine started by an update
    Recorder& r = MakeRecorder();
    r.StartRoutine(r.WaitThenMark(0.1, "tenth"));
    r.StartRoutine(r.WaitThenMark(1.0, "second"));
    r.StartRoutine(r.WaitThenMark(0.0, "zero"));
    // Ends on frame 62, one past the last mark expected, so a mark one frame late shows as a wrong
    // number instead of going missing.
    Frames(61);
    // 0.1 s at 1/60 s frames is exactly 6 frames; 1 s is 60 frames; 0 s waits one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"zero@2", "tenth@7", "second@61"}));
}

TEST_F(RoutineFixture, DueRoutinesResumeInTheOrderTheyWereStarted) {
    Recorder& a = MakeRecorder("a");
    Recorder& b = MakeRecorder("b");
    // Started in the opposite order to their creation, so the log tells the two orders apart.
    b.StartRoutine(b.EveryFrame("b", 2));
    a.StartRoutine(a.EveryFrame("a", 2));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "a0", "b1", "a1"}));
}

TEST_F(RoutineFixture, UntilResumesInTheFirstFrameTheConditionHolds) {
    Recorder& r = MakeRecorder();
    bool flag = false;
    r.StartRoutine(r.Until(&flag));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineFixture, StoppingOneOrAllEndsThem) {
    Recorder& r = MakeRecorder();
    auto h = r.StartRoutine(r.EveryFrame("a", 10));
    r.StartRoutine(r.EveryFrame("b", 10));
    Frames(1);
    // Only the routine of this handle ends: a stops at a1 while b goes on to b2.
    r.StopRoutine(h);
    EXPECT_FALSE(world.IsRoutineRunning(h));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1", "b2"}));
    r.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(log.size(), 5u);
}

// The stop is called from the running coroutine itself, whose frame must last until it reaches its
// next wait. Step 1 is at the start, step 2 on the first frame, and nothing follows.
TEST_F(RoutineFixture, ARoutineThatStopsItsOwnComponentsRoutinesEndsSafely) {
    struct SelfStopper : ComponentOf<SelfStopper> {
        int steps = 0;
        Routine Run() {
            for (;;) {
                ++steps;
                if (steps == 2)
                    StopAllRoutines();
                co_await engine::NextFrame();
            }
        }
    };
    auto& s = world.CreateObject("s").AddComponent<SelfStopper>();
    s.StartRoutine(s.Run());
    Frames(5);
    EXPECT_EQ(s.steps, 2);
}

TEST_F(RoutineFixture, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    Recorder& a = MakeRecorder("a");
    Recorder& b = MakeRecorder("b");
    a.StartRoutine(a.EveryFrame("a", 10));
    b.StartRoutine(b.EveryFrame("b", 10));
    // Stops the routine at once, and activating the object again does not bring it back, so a0
    // stays its only mark.
    a.gameObject().SetActive(false);
    // Destroy takes effect later than the call: b still marks b1 in the next frame, then ends.
    world.Destroy(&b.gameObject());
    Frames(3);
    a.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "b1"}));
}

TEST_F(RoutineFixture, ARoutineOfADestroyedObjectRunningOnAnotherScheduleIsNotResumed) {
    // The factory runs a bubble's animation on its own schedule; the bubble may go first.
    Recorder& runner = MakeRecorder("runner");
    Recorder& owner = MakeRecorder("owner");
    runner.StartRoutine(owner.EveryFrame("o", 10));
    Frames(1);
    // The runner is still alive, but the coroutine's body reads the owner's log, so resuming it
    // would use a destroyed component.
    world.DestroyImmediate(&owner.gameObject());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"o0", "o1"}));
}

TEST_F(RoutineFixture, DestroyingTheObjectFromInsideItsRoutineIsSafe) {
    struct Suicide : ComponentOf<Suicide> {
        // Points outside the component, so the count can still be read once the component is gone.
        int* steps = nullptr;
        Routine Run() {
            ++*steps;
            co_await engine::NextFrame();
            ++*steps;
            // The component is gone after this call, so nothing but the wait may follow it here.
            world().DestroyImmediate(&gameObject());
            co_await engine::NextFrame();
            ++*steps;
        }
    };
    int steps = 0;
    auto& s = world.CreateObject("s").AddComponent<Suicide>();
    s.steps = &steps;
    s.StartRoutine(s.Run());
    Frames(4);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineFixture, InactiveObjectsCannotStartRoutines) {
    Recorder& r = MakeRecorder();
    r.gameObject().SetActive(false);
    // No handle comes back and the log stays empty: calling EveryFrame by itself runs none of its
    // body, not even up to the first wait.
    EXPECT_FALSE(r.StartRoutine(r.EveryFrame("a", 3)));
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineFixture, DelayedCallsRunByNameAndCanBeCancelled) {
    Recorder& r = MakeRecorder();
    r.Invoke("first", 0.1,
             [&] { log.push_back("first@" + std::to_string(world.clock().frameCount())); });
    r.Invoke("second", 0.2, [&] { log.push_back("second"); });
    EXPECT_TRUE(r.IsInvoking("second"));
    Frames(6);
    // 0.1 s falls due on frame 6 and 0.2 s on frame 12, so the cancel lands between the two and
    // the 20 frames after it pass the second's time.
    r.CancelInvoke("second");
    EXPECT_FALSE(r.IsInvoking("second"));
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"first@6"}));
}

}  // namespace
