// Two game processes against one room server on loopback: each goes online on its map and sees the
// other's hero come into its world.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "app/executable_run_support.h"
#include "room_server/room_server.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

TEST(RoomsOnlineRun, TwoGamesOnOneRoomServerSeeEachOthersHero) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  servers::RoomServer server({});
  ASSERT_TRUE(server.Start());
  server.RunInBackground();
  const fs::path root = fs::temp_directory_path() / ("rpg_rooms_online_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  // Two players of their own (two seeds); a minute of play brings both to the same field map.
  std::array<std::future<app_test::CommandRun>, 2> runs;
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string command = "'" + exe.string() + "' --seed " + std::to_string(11 + i) +
                                " --minutes 1 --room-server 127.0.0.1:" + std::to_string(server.Port()) +
                                " --data-dir '" + (root / std::to_string(i)).string() + "' 2>'" +
                                (root / (std::to_string(i) + ".err")).string() + "'";
    runs[i] = std::async(std::launch::async, app_test::RunCommandLine, command);
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    const app_test::CommandRun result = runs[i].get();
    std::ifstream errors(root / (std::to_string(i) + ".err"));
    std::string line, lastErrors;
    while (std::getline(errors, line))
      if (!line.starts_with("[info]")) lastErrors = (lastErrors + line + "\n").substr(lastErrors.size() > 3000 ? 1000 : 0);
    EXPECT_EQ(result.status, 0) << lastErrors;
    EXPECT_NE(result.out.find("rooms: another player's hero is here: "), std::string::npos) << result.out.substr(
        result.out.find("rooms:") == std::string::npos ? 0 : result.out.find("rooms:"), 2000);
  }
  server.Stop();
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
