#include "platform/dispatcher.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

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
  for (auto& w : workers) w.join();
  EXPECT_EQ(ran, 0);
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
  EXPECT_EQ(dispatcher.Drain(), 2u);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "bad action"));
  EXPECT_EQ(dispatcher.Drain(), 0u);
}

}  // namespace
