/*
 * Checks the queue that brings work to the main thread: actions posted from any thread wait for a
 * drain, which the engine does once a frame before updates. In lockstep mode there is also
 * deferred work, which belongs to an owner and becomes due a set number of drains later. The last
 * test runs a ServiceWorker on top of that mode, where operations wait for a drain instead of
 * running on another thread. Most checks compare the order in which small lambdas add their names
 * to a list.
 */
#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/services/service_worker.h"

namespace {

using platform_test::CallLog;
using platform_test::EngineTest;
using platform_test::Recorder;

using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, WorkPostedFromWorkersRunsOnTheMainThreadAtTheNextFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 250;
  int ran = 0;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i)
        engine->dispatcher().Post([&] {
          ++ran;  // main thread only, so no lock
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        });
    });
  }
  // Joining first makes the count below final; ran is still 0, as posting runs nothing.
  for (auto& w : workers) w.join();
  EXPECT_EQ(ran, 0);
  // Four threads with 250 posts each leave 1000 waiting.
  EXPECT_EQ(engine->dispatcher().pendingCount(), static_cast<size_t>(kThreads * kPerThread));
  Frames(1);
  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_TRUE(allOnMain);
}

TEST_F(DispatcherTest, DrainRunsBeforeUpdatesAndDefersWhatItPosts) {
  engine->CreateNode("n")->AddComponent<Recorder>(&log, "a");
  Frames(1);
  Take();
  std::thread worker([&] {
    engine->dispatcher().Post([&] {
      log.push_back("posted");
      // Posted while the queue is being drained, so it waits for the next frame instead of
      // prolonging this one.
      engine->dispatcher().Post([&] { log.push_back("posted later"); });
    });
  });
  worker.join();
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"posted", "a.Update", "a.LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (CallLog{"posted later", "a.Update", "a.LateUpdate"}));
}

TEST(Dispatcher, AnExceptionIsLoggedAndTheRestRun) {
  platform::Dispatcher dispatcher;
  int ran = 0;
  dispatcher.Post([] { throw std::runtime_error("bad action"); });
  dispatcher.Post([&] { ++ran; });
  dispatcher.Post(nullptr);
  platform::LogCapture capture;
  // Two of the three count: the action that throws does, the null one does not.
  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "bad action"));
  EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(DispatcherLockstep, DeferredWorkRunsAtItsDueDrainInOrderBeforeThePostedActions) {
  platform::Dispatcher dispatcher;
  // A delay of 2 makes work deferred before the first drain due at the second one.
  dispatcher.SetLockstep(true, 2);
  std::vector<std::string> order;
  // Owners are told apart by address; the value plays no part.
  const int owner = 0;
  dispatcher.Defer(&owner, [&] {
    order.push_back("first");
    // What deferred work posts runs in the same drain; what it defers waits its own delay.
    dispatcher.Post([&] { order.push_back("first's answer"); });
    dispatcher.Defer(&owner, [&] { order.push_back("third"); });
  });
  dispatcher.Defer(&owner, [&] { order.push_back("second"); });
  dispatcher.Post([&] { order.push_back("posted"); });
  dispatcher.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"posted"}));
  dispatcher.Drain();
  // Both due items run before the posted queue, so the answer posted by "first" comes after
  // "second".
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "first", "second", "first's answer"}));
  dispatcher.Drain();
  // Drain 3 runs nothing: "third" was deferred during drain 2 and is due at drain 4.
  EXPECT_EQ(order.size(), 4u);
  dispatcher.Drain();
  EXPECT_EQ(order.back(), "third");
  EXPECT_EQ(dispatcher.deferredCount(), 0u);
}

TEST(DispatcherLockstep, AnOwnerGoingAwayRunsOrDropsOnlyItsOwnWork) {
  platform::Dispatcher dispatcher;
  dispatcher.SetLockstep(true);
  std::vector<std::string> order;
  const int a = 0, b = 0;
  dispatcher.Defer(&a, [&] {
    order.push_back("a1");
    dispatcher.Defer(&a, [&] { order.push_back("a3"); });
  });
  dispatcher.Defer(&b, [&] { order.push_back("b1"); });
  dispatcher.Defer(&a, [&] { order.push_back("a2"); });
  // Runs the owner's work at once, without a drain, including a3, which a1 defers while this is
  // going on. The work of b stays queued.
  dispatcher.RunDeferred(&a);
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "a3"}));
  dispatcher.Defer(&a, [&] { order.push_back("dropped"); });
  // Removes the item without running it, so the drain below finds just b1.
  dispatcher.DropDeferred(&a);
  dispatcher.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "a3", "b1"}));
}

// In lockstep a service's operations run on the main thread at their due drain, in the order asked,
// and their tasks end in that same drain; a worker going away still runs what it was asked.
TEST(DispatcherLockstep, ServiceOperationsRunOnTheMainThreadAtTheirDueDrain) {
  platform::Dispatcher dispatcher;
  dispatcher.SetLockstep(true);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> order;
  // Declared outside the block so the task can be looked at after its worker is gone.
  std::optional<platform::ServiceTask<int>> kept;
  {
    platform::ServiceWorker worker(dispatcher);
    const auto task = worker.Run<int>(
        [&] {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          order.push_back("work");
          return 5;
        },
        [&](const int& value) { order.push_back("apply " + std::to_string(value)); });
    task.OnCompleted([&](const auto& done) { order.push_back("done " + std::to_string(done.result())); });
    // Applies to the next operation asked for; the one already waiting still succeeds.
    worker.FailNext(platform::ServiceErrorKind::RateLimit, "busy");
    const auto failed = worker.Run<int>([] { return 1; });
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(task.isDone());
    dispatcher.Drain();
    // The value is applied before the completion callback runs, and the failed operation's body
    // never adds to the list.
    EXPECT_EQ(order, (std::vector<std::string>{"work", "apply 5", "done 5"}));
    ASSERT_TRUE(failed.isDone());
    EXPECT_FALSE(failed.succeeded());
    // Left undrained on purpose: the end of the block destroys the worker while this operation
    // still waits.
    kept = worker.Run<int>([&] {
      order.push_back("last");
      return 2;
    });
  }
  // The worker ran its last operation as it went; the answer waits for a drain.
  EXPECT_EQ(order.back(), "last");
  dispatcher.Drain();
  EXPECT_TRUE(kept->succeeded());
}

}  // namespace
