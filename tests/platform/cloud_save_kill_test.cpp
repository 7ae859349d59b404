// A process killed in the middle of its saves leaves the last document it wrote, or the one it was
// writing, whole: never a mix of two, a torn value or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_save_service.h"

namespace {

using nlohmann::json;

// The document of save n: large enough that a kill often lands inside its write.
json Document(int32_t n) {
  json sheet = json::object();
  for (int i = 0; i < 40; ++i) sheet["k" + std::to_string(i)] = std::to_string(n * 1000 + i);
  json inventory = json::array();
  for (int i = 0; i < 400; ++i) inventory.push_back({n, i, n + i, 7});
  return {{"n", n}, {"userSheet", sheet}, {"invtWpn", inventory}, {"pad", std::string(4096, static_cast<char>('a' + n % 26))}};
}

// Signed in on the folder's cached session (or as a new guest), with frames run until each task ends.
struct Services {
  explicit Services(const std::filesystem::path& folder)
      : engine(std::make_unique<platform::ManualClock>()),
        auth(engine.dispatcher(), folder),
        cloud(engine.dispatcher(), folder, auth) {}

  template <class Task>
  Task Await(const Task& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.isDone()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the task did not end");
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      engine.RunFrame(1.0f / 60.0f);
    }
    return task;
  }
  bool SignIn() { return Await(auth.InitializeAsync()).succeeded() && Await(auth.SignInAnonymouslyAsync()).succeeded(); }

  platform::Engine engine;
  platform::EmbeddedAuthenticationService auth;
  platform::EmbeddedCloudSaveService cloud;
};

// The child: saves documents 1, 2, ... and reports each one after its save succeeded.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int out) {
  try {
    Services services(folder);
    if (!services.SignIn()) _exit(3);
    for (int32_t n = 1;; ++n) {
      if (!services.Await(services.cloud.SaveAsync({{"data", Document(n)}})).succeeded()) _exit(4);
      if (write(out, &n, sizeof n) != sizeof n) _exit(5);
    }
  } catch (...) {
    _exit(6);
  }
}

TEST(CloudSaveKillTest, AKilledWriterLeavesADocumentItWroteWhole) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rpg-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;

  for (const int32_t killAfter : {1, 7, 23}) {
    SCOPED_TRACE(killAfter);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Forked before this process starts any thread of its own, so the child is whole.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(folder, fds[1]);
    }
    close(fds[1]);
    int32_t acknowledged = 0;
    int32_t n = 0;
    while (acknowledged < killAfter && read(fds[0], &n, sizeof n) == sizeof n) acknowledged = n;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_EQ(acknowledged, killAfter) << "the child stopped on its own, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));

    Services services(folder);
    ASSERT_TRUE(services.SignIn());
    const auto loaded = services.Await(services.cloud.LoadAllAsync());
    ASSERT_TRUE(loaded.succeeded());
    ASSERT_EQ(loaded.result().count("data"), 1u);
    const json stored = loaded.result().at("data").value();
    const int32_t storedN = stored.at("n").get<int32_t>();
    // Reports lag the writes: the stored one is the last reported or one written after it.
    EXPECT_GE(storedN, acknowledged);
    EXPECT_EQ(stored, Document(storedN));
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
