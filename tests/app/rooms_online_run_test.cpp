// Two game processes against one room server on loopback: each goes online on its map and sees the
// other's hero come into its world. And one game on the embedded hub, after the chat play: the
// scripted second player's copy follows its walk and its room line is heard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include "app/executable_run_support.h"
#include "room_server/room_server.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// The text after the first line starting with prefix, up to its end; none when no line does.
bool LineAfter(const std::string& out, const std::string& prefix, std::string& rest) {
  const size_t at = out.find("\n" + prefix);
  if (at == std::string::npos) return false;
  const size_t from = at + 1 + prefix.size();
  rest = out.substr(from, out.find('\n', from) - from);
  return true;
}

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

// The chat play, which runs first, borrows the process's room client for its own room: the game's
// client must be the local one again afterwards, or the views of the room joined later have none.
TEST(RoomsOnlineRun, OnTheHubThePeersCopyMovesAndItsLineIsHeardAfterTheChatPlay) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  const fs::path root = fs::temp_directory_path() / ("rpg_rooms_hub_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const std::vector<int> seeds{3, 7, 11};
  std::vector<std::future<app_test::CommandRun>> runs;
  for (const int seed : seeds) {
    const std::string command = "'" + exe.string() + "' --seed " + std::to_string(seed) + " --minutes 1 --data-dir '" +
                                (root / std::to_string(seed)).string() + "' 2>/dev/null";
    runs.push_back(std::async(std::launch::async, app_test::RunCommandLine, command));
  }
  const std::regex point(R"(\(([-0-9.]+), ([-0-9.]+)\))");
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("seed " + std::to_string(seeds[i]));
    const app_test::CommandRun result = runs[i].get();
    EXPECT_EQ(result.status, 0);
    const size_t rooms = result.out.find("\nrooms:");
    const std::string shown = rooms == std::string::npos ? result.out.substr(0, 2000) : result.out.substr(rooms, 2000);
    ASSERT_NE(result.out.find("\nchat: a room line each"), std::string::npos) << "the chat play's room did not run";

    std::string walk;
    ASSERT_TRUE(LineAfter(result.out, "rooms: Wanderer walks from ", walk)) << shown;
    std::smatch from, to;
    ASSERT_TRUE(std::regex_search(walk, from, point)) << walk;
    const std::string afterFrom = from.suffix();
    ASSERT_TRUE(std::regex_search(afterFrom, to, point)) << walk;
    std::string copyAt;
    std::smatch last;
    for (size_t at = result.out.find("\nrooms: its copy at "); at != std::string::npos;
         at = result.out.find("\nrooms: its copy at ", at + 1)) {
      const std::string line = result.out.substr(at + 1, result.out.find('\n', at + 1) - at - 1);
      ASSERT_TRUE(std::regex_search(line, last, point)) << line;
      copyAt = last[0];
    }
    ASSERT_FALSE(copyAt.empty()) << shown;
    // The copy leaves where the walk started and ends where it went.
    EXPECT_NE(copyAt, from[0].str()) << shown;
    EXPECT_EQ(copyAt, to[0].str()) << shown;

    std::string heard;
    ASSERT_TRUE(LineAfter(result.out, "rooms: the room chat line heard here: ", heard)) << shown;
    EXPECT_EQ(heard, "\"Wanderer: hello from the field\"") << shown;
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
