/*
 * Checks when routines resume, what stops them and when their frames are freed. The tests start
 * coroutines on a component, step the engine with Frames, and compare the lines that pile up in
 * the fixture's log. The routines write into the same log as the component's own calls, so an
 * expected list pins the order inside a frame as well as the content. Taking the log empties it,
 * so a comparison covers just the span since the previous take.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::AsyncOperation;
using platform::EndOfFrame;
using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::SceneNode;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;
using platform::WaitUntil;
using platform::WaitWhile;
using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

// Writes to the log when the frame that holds it is freed.
struct FrameGuard {
  // Not owned: the log must outlive the frame, even one that is freed during engine teardown.
  CallLog* log;
  std::string text;
  // Runs on a normal end, on unwinding from an exception, and when a suspended frame is destroyed.
  // A copy of the guard would write a second line, so the routines build it in place.
  ~FrameGuard() { log->push_back(text); }
};

// A recorder whose routines write "<step>" lines into the same log.
class Runner : public Recorder {
 public:
  using Recorder::Recorder;

  // Calling this just creates the routine. "r0" is written when it is started, up to the first
  // wait, and one line follows per resume: with frames = 2 the log gets r0, r1, r2.
  Routine Steps(CallLog* log, int frames) {
    log->push_back("r0");
    for (int i = 1; i <= frames; ++i) {
      co_await NextFrame{};
      log->push_back(std::string("r").append(std::to_string(i)));
    }
  }
  Routine Guarded(CallLog* log) {
    // A local of the body, so it exists only once the body has begun. The loop below has no exit,
    // which means "freed" can come only from the frame being destroyed from outside.
    FrameGuard guard{log, "freed"};
    while (true) co_await NextFrame{};
  }
  Routine AtEndOfFrames(CallLog* log, int count) {
    for (int i = 0; i < count; ++i) {
      co_await EndOfFrame{};
      log->push_back("eof");
    }
  }
  // A zero argument skips its wait altogether, so a test can pick one clock by passing 0 for the
  // other.
  Routine Seconds(CallLog* log, float scaled, float real) {
    if (scaled > 0) co_await WaitForSeconds{scaled};
    if (real > 0) co_await WaitForSecondsRealtime{real};
    log->push_back("waited");
  }
  // The flag is read through the pointer at each check, so a test can change it between frames. It
  // has to stay alive as long as the routine is waiting.
  Routine Until(CallLog* log, const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    log->push_back("until");
    co_await WaitWhile{[flag] { return *flag; }};
    log->push_back("while");
  }
  Routine Child(CallLog* log, bool fail) {
    FrameGuard guard{log, "child freed"};
    log->push_back("child start");
    co_await NextFrame{};
    // Unwinding destroys the guard before the exception gets to whoever awaits, so "child freed"
    // comes ahead of "caught child failed".
    if (fail) throw std::runtime_error("child failed");
    co_await NextFrame{};
    log->push_back("child end");
  }
  Routine Parent(CallLog* log, bool fail) {
    log->push_back("parent start");
    try {
      // The child is awaited directly, not started on the component. The temporary Routine lives
      // in this frame until the await ends, so destroying a suspended parent takes the child with
      // it.
      co_await Child(log, fail);
    } catch (const std::exception& e) {
      log->push_back(std::string("caught ") + e.what());
    }
    log->push_back("parent end");
  }
  Routine AwaitHandle(CallLog* log, RoutineHandle other) {
    co_await other;
    log->push_back("other done");
  }
  // The operation is taken by value, so the frame has its own copy to read progress from after the
  // wait.
  Routine AwaitOperation(CallLog* log, AsyncOperation op) {
    co_await op;
    log->push_back("operation done " + std::to_string(op.progress()));
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine StopsItself(CallLog* log) {
    log->push_back("before");
    // The body is executing here, so its frame can't be destroyed yet. Control comes back and the
    // next line is still written; the stop shows at the following co_await.
    StopAllRoutines();
    log->push_back("runs on to its wait");
    co_await NextFrame{};
    log->push_back("never");
  }
};

class RoutineTest : public EngineTest {
 protected:
  RoutineTest() {
    node = engine->CreateNode("runner");
    runner = node->AddComponent<Runner>(&log, "c");
    // Gets Awake, OnEnable and Start out of the way, so that later frames log just Update and
    // LateUpdate for "c".
    Frames(1);
    Take();
  }
  // Only the routine lines, without the component's own calls.
  CallLog TakeRoutineLines() {
    CallLog out;
    // rfind with position 0 matches at the start of the line only. Lines of a second recorder with
    // another tag, such as "o.Start", are kept.
    for (auto& line : Take())
      if (line.rfind("c.", 0) != 0) out.push_back(line);
    return out;
  }

  SceneNode* node = nullptr;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, NextFrameResumesAfterUpdateOfTheFollowingFrame) {
  bool started = false;
  // The hook is called on every Update, so the flag keeps it from starting a new routine each
  // frame.
  runner->hook = [&](const std::string& call) {
    if (call == "Update" && !started) {
      started = true;
      runner->StartRoutine(runner->Steps(&log, 2));
    }
  };
  Frames(1);  // started in Update: runs to its first wait only
  EXPECT_EQ(Take(), (CallLog{"c.Update", "r0", "c.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"c.Update", "r1", "c.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"c.Update", "r2", "c.LateUpdate"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOncePerFrame) {
  // Started between frames, so the first wait ends in the very next frame.
  RoutineHandle h = runner->StartRoutine(runner->AtEndOfFrames(&log, 2));
  EXPECT_TRUE(h.IsRunning());
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"c.Update", "c.LateUpdate", "eof"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"c.Update", "c.LateUpdate", "eof"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndRealtimeDoesNot) {
  runner->StartRoutine(runner->Seconds(&log, 0.25f, 0.0f));
  // Two frames make 0.2 s, short of 0.25; the third brings 0.3 and lets the routine go on.
  Frames(2, 0.1f);
  EXPECT_TRUE(TakeRoutineLines().empty());
  Frames(1, 0.1f);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"waited"}));

  clock->SetTimeScale(0.0f);
  runner->StartRoutine(runner->Seconds(&log, 0.05f, 0.0f));
  runner->StartRoutine(runner->Seconds(&log, 0.0f, 0.25f));
  // With the scale at 0 the 0.05 s wait makes no headway, while 0.3 s of real time passes and ends
  // the 0.25 s one.
  Frames(3, 0.1f);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"waited"}));  // only the real-time one
  clock->SetTimeScale(1.0f);
  Frames(1, 0.1f);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"waited"}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  bool started = false;
  runner->hook = [&](const std::string& call) {
    if (call == "Update" && !started) {
      started = true;
      // Not exactly zero, because Seconds would then skip the wait. The frame lasts a whole
      // second, yet a routine started in its Update must not resume before the next one.
      runner->StartRoutine(runner->Seconds(&log, 0.0001f, 0.0f));
    }
  };
  Frames(1, 1.0f);
  EXPECT_TRUE(TakeRoutineLines().empty());
  Frames(1, 1.0f);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"waited"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckOncePerFrame) {
  bool flag = true;
  runner->StartRoutine(runner->Until(&log, &flag));
  EXPECT_TRUE(TakeRoutineLines().empty());  // already true, but no earlier than the next frame
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"until"}));
  // The flag that ended WaitUntil is still true, so WaitWhile holds for both frames.
  Frames(2);
  EXPECT_TRUE(TakeRoutineLines().empty());
  flag = false;
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"while"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndResumesItsParentWhenDone) {
  runner->StartRoutine(runner->Parent(&log, false));
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"parent start", "child start"}));
  Frames(1);
  EXPECT_TRUE(TakeRoutineLines().empty());
  Frames(1);
  // The parent goes on in the frame in which the child ends, with no extra frame in between.
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"child end", "child freed", "parent end"}));
}

TEST_F(RoutineTest, NestedExceptionReachesTheParent) {
  RoutineHandle h = runner->StartRoutine(runner->Parent(&log, true));
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(),
            (CallLog{"parent start", "child start", "child freed", "caught child failed", "parent end"}));
  // The exception was caught in the parent, which then ran to its end in the same frame.
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsUntilItEnds) {
  RoutineHandle steps = runner->StartRoutine(runner->Steps(&log, 2));
  runner->StartRoutine(runner->AwaitHandle(&log, steps));
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r0"}));
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r1"}));
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r2", "other done"}));  // later in the same phase
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesOnceItIsDone) {
  engine->RegisterScene("Next", [](platform::Scene&) {});
  engine->SetSceneLoadFrames(2);
  // A single load destroys the nodes of the old scene. Without this the waiting routine would stop
  // along with its owner before it could write its line.
  DontDestroyOnLoad(node);
  runner->StartRoutine(runner->AwaitOperation(&log, engine->LoadSceneAsync("Next")));
  Frames(1);
  EXPECT_TRUE(TakeRoutineLines().empty());
  Frames(1);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"operation done 1.000000"}));
  EXPECT_EQ(engine->activeSceneName(), "Next");
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndFreesTheirFrames) {
  runner->StartRoutine(runner->Guarded(&log));
  // Destroying the outer routine has to free the child's frame too, once and not twice, as the
  // counts below check.
  runner->StartRoutine(runner->Parent(&log, false));  // suspended inside the nested child
  Take();
  platform::Destroy(node);
  Frames(1);
  CallLog lines = TakeRoutineLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "freed"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "child freed"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "parent end"), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  RoutineHandle steps = runner->StartRoutine(runner->Steps(&log, 3));
  runner->SetEnabled(false);
  Frames(1);
  // "r1" was written while the component was disabled, so routines don't depend on the enabled
  // flag.
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r0", "r1"}));
  EXPECT_TRUE(steps.IsRunning());
  runner->SetEnabled(true);
  RoutineHandle guarded = runner->StartRoutine(runner->Guarded(&log));
  node->SetActive(false);
  EXPECT_FALSE(steps.IsRunning());
  EXPECT_FALSE(guarded.IsRunning());
  // The frame is freed inside SetActive, before another frame runs.
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"freed"}));
  Frames(2);
  EXPECT_TRUE(TakeRoutineLines().empty());

  platform::LogCapture capture;
  RoutineHandle refused = runner->StartRoutine(runner->Steps(&log, 1));
  // Starting on an inactive node gives back an unset handle and logs one error.
  EXPECT_FALSE(refused.IsSet());
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  EXPECT_TRUE(log.empty());  // the refused routine never ran
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutine) {
  RoutineHandle a = runner->StartRoutine(runner->Guarded(&log));
  RoutineHandle b = runner->StartRoutine(runner->Steps(&log, 2));
  auto* other = node->AddComponent<Runner>(&log, "o");
  // Must leave b alone, since it was started on the other component of the same node.
  other->StopRoutine(b);  // not its routine
  runner->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  Frames(2);
  // "freed" comes before "o.Start" because StopRoutine frees the frame at once. "r1" sits between
  // Update and LateUpdate, where NextFrame resumes.
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r0", "o.Awake", "o.OnEnable", "freed", "o.Start", "o.Update", "r1",
                                         "o.LateUpdate", "o.Update", "r2", "o.LateUpdate"}));
}

TEST_F(RoutineTest, ARoutineStoppingItselfRunsOnToItsNextWait) {
  RoutineHandle h = runner->StartRoutine(runner->StopsItself(&log));
  // Already stopped when StartRoutine returns, because the stop happened during the first run.
  EXPECT_FALSE(h.IsRunning());
  Frames(2);
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"before", "runs on to its wait"}));
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsTheRoutine) {
  platform::LogCapture capture;
  RoutineHandle h = runner->StartRoutine(runner->Throws());
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  // Nobody awaits this routine, so the exception ends up in the log and Frames returns normally.
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "routine failed"));
}

TEST_F(RoutineTest, RoutinesOnAKeptNodeOutliveSceneLoads) {
  engine->RegisterScene("Other", [](platform::Scene&) {});
  platform::DontDestroyOnLoad(node);
  RoutineHandle h = runner->StartRoutine(runner->Steps(&log, 3));
  engine->LoadSceneAsync("Other");
  Frames(3);
  // One line per frame across the scene change: no resume is lost or doubled.
  EXPECT_EQ(TakeRoutineLines(), (CallLog{"r0", "r1", "r2", "r3"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, EngineTeardownFreesSuspendedFrames) {
  runner->StartRoutine(runner->Guarded(&log));
  runner->StartRoutine(runner->Parent(&log, false));
  Take();
  // The log belongs to the fixture and can still be read, but node and runner dangle from here on.
  engine.reset();
  CallLog lines = TakeRoutineLines();
  EXPECT_EQ(lines, (CallLog{"freed", "child freed"}));
}

TEST_F(RoutineTest, AnUnstartedRoutineFreesItsFrame) {
  { Routine r = runner->Guarded(&log); }
  EXPECT_TRUE(log.empty());  // the body never ran, so neither did the guard
  Routine moved = runner->Steps(&log, 1);
  Routine target = std::move(moved);
  // Moving hands over the frame, so just one of the two objects will free it.
  EXPECT_FALSE(moved.valid());
  EXPECT_TRUE(target.valid());
}

}  // namespace
