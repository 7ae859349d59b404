// The executable with a window under Xvfb: it plays its frames, with none of the headless demo's
// plays, and leaves a picture of the last.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "executable_run_support.h"
#include "support/xvfb_fixture.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

class WindowRunTest : public xvfb_test::XvfbTest {};

TEST_F(WindowRunTest, TheExecutablePlaysInAWindowAndWritesItsLastFrame) {
  const fs::path exe = fs::path(test_paths::BuildDir()) / "rpg";
  ASSERT_TRUE(fs::exists(exe)) << exe;
  const fs::path dir = fs::temp_directory_path() / ("rpg_window_run_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path shot = dir / "shot.bmp";
  // What the X and font libraries allocate for themselves stays theirs until the process ends, and
  // their frames cannot be told apart once unloaded: the child reports no leaks.
  const char* inherited = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer = "ASAN_OPTIONS='" + std::string(inherited != nullptr ? inherited : "") + ":detect_leaks=0' ";
  const app_test::CommandRun run = app_test::RunCommandLine(
      sanitizer + "'" + exe.string() + "' --window --frames 45 --seed 11 --screenshot '" + shot.string() + "' --data-dir '" +
      (dir / "data").string() + "' 2>/dev/null");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("frames=45 "), std::string::npos) << run.out;
  // Only the player plays in a window: the headless demo's launch play (which reports the splash
  // from the first frames on, and answers the download question) does not follow the frames.
  EXPECT_EQ(run.out.find("launch: "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("play: "), std::string::npos) << run.out;
  SDL_Surface* loaded = SDL_LoadBMP(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  std::set<uint32_t> colours;
  for (int y = 0; y < picture->h; y += 4) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; x += 4) colours.insert(row[x]);
  }
  SDL_FreeSurface(picture);
  EXPECT_GT(colours.size(), 1u);
  fs::remove_all(dir);
}

}  // namespace
