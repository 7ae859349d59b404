// The window's input mapping and text layout headless, and the SDL2 back end under Xvfb.
#include "platform/render/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "../engine_fixture.h"
#include "platform/camera_rig.h"
#include "platform/log.h"
#include "platform/render_texture.h"
#include "platform/template_asset.h"
#include "platform/render/text_layout.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_asset.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_component_types.h"
#include "support/xvfb_fixture.h"

namespace {

using platform::Color;
using platform::KeyCode;
using platform::TextRun;
using platform::TouchPhase;
using platform::Vector2;

TEST(TextLayoutTest, ColoursBreaksAndPlainSpansInTheFixedMetric) {
  const Color white = Color::white();
  // 20 px font: 10 px a character.
  const std::vector<TextRun> runs =
      platform::LayoutText("Hi <color=#FF0000>red</color><br><noparse><b></noparse><i>x</i>", true, 20.0f, 500.0f, white);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Hi ");
  EXPECT_EQ(runs[0].color, white);
  EXPECT_EQ(runs[1].text, "red");
  EXPECT_EQ(runs[1].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(runs[1].x, 30.0f);
  // The next line: the plain span's tag as text, then the italic tag left out of one white run.
  EXPECT_EQ(runs[2].text, "<b>x");
  EXPECT_EQ(runs[2].x, 0.0f);
  EXPECT_EQ(runs[2].y, 20.0f);
  EXPECT_EQ(runs[2].characters, 4);
  // Without rich text the tags are text.
  EXPECT_EQ(platform::LayoutText("<br>", false, 20.0f, 500.0f, white).front().text, "<br>");
}

TEST(TextLayoutTest, AlignsEachLineByItsOwnWidthAndTheBlockByItsHeight) {
  using platform::TextAnchor;
  // 20 px font, 10 px a character, in a 100 x 100 rectangle: "abc" (30 px, its wrapped space
  // left out) over "de" (20 px), a block 40 px high.
  struct Case {
    TextAnchor alignment;
    float x0, x1, y0;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0.0f, 0.0f, 0.0f},      {TextAnchor::UpperCenter, 35.0f, 40.0f, 0.0f},
      {TextAnchor::UpperRight, 70.0f, 80.0f, 0.0f},   {TextAnchor::MiddleLeft, 0.0f, 0.0f, 30.0f},
      {TextAnchor::MiddleCenter, 35.0f, 40.0f, 30.0f}, {TextAnchor::LowerRight, 70.0f, 80.0f, 60.0f},
  };
  for (const Case& c : cases) {
    std::vector<TextRun> runs = platform::LayoutText("abc <br>de", true, 20.0f, 100.0f, Color::white());
    platform::AlignRuns(runs, 20.0f, 100.0f, 100.0f, c.alignment);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].x, c.x0) << static_cast<int>(c.alignment);
    EXPECT_EQ(runs[1].x, c.x1) << static_cast<int>(c.alignment);
    EXPECT_EQ(runs[0].y, c.y0) << static_cast<int>(c.alignment);
    EXPECT_EQ(runs[1].y, c.y0 + 20.0f) << static_cast<int>(c.alignment);
  }
  // Runs of one line in two colours move together.
  std::vector<TextRun> runs = platform::LayoutText("ab<color=#FF0000>cd</color>", true, 20.0f, 100.0f, Color::white());
  platform::AlignRuns(runs, 20.0f, 100.0f, 20.0f, TextAnchor::MiddleRight);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].x, 60.0f);
  EXPECT_EQ(runs[1].x, 80.0f);
  EXPECT_EQ(runs[1].y, 0.0f);
  // Two lines in a rectangle one line high stand out above and below it alike.
  runs = platform::LayoutText("ab cd", false, 20.0f, 30.0f, Color::white());
  platform::AlignRuns(runs, 20.0f, 30.0f, 20.0f, TextAnchor::MiddleCenter);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].x, 5.0f);
  EXPECT_EQ(runs[0].y, -10.0f);
  EXPECT_EQ(runs[1].y, 10.0f);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
  // Five characters a line.
  const std::vector<TextRun> runs = platform::LayoutText("ab cd efghijk", false, 20.0f, 50.0f, Color::white());
  std::vector<std::pair<std::string, float>> lines;
  for (const TextRun& run : runs) lines.push_back({run.text, run.y});
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, float>>{{"ab cd", 0.0f}, {"efghi", 20.0f}, {"jk", 40.0f}}));
}

// Wide characters (Hangul, CJK, fullwidth forms) take two cells of the fixed metric, in the label's
// measure and in the layout's runs alike; the others one.
TEST(TextLayoutTest, WideCharactersTakeTwoCellsInTheMeasureAndTheLayout) {
  const struct {
    const char* text;
    int cells;
  } cases[] = {
      {"abcd", 4},
      {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", 8},  // 가나다라: syllables
      {"\xE3\x84\xB1\xE3\x84\xB4", 4},                              // ㄱㄴ: compatibility jamo
      {"\xE1\x84\x80", 2},                                          // U+1100: a leading jamo
      {"\xE6\xBC\xA2\xE5\xAD\x97", 4},                              // 漢字
      {"\xEF\xBC\xA1\xEF\xBC\xA2", 4},                              // ＡＢ: fullwidth
      {"\xEF\xBD\xA1", 1},                                          // U+FF61: halfwidth
      {"A\xEA\xB0\x80 b", 5},                                       // A가 b
      {"\xC3\xA9\xE2\x82\xAC", 2},                                   // é€: narrow
  };
  platform::Label label;
  label.SetFontSize(20.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    label.SetText(c.text);
    EXPECT_EQ(label.preferredWidth(), 10.0f * static_cast<float>(c.cells));
    const std::vector<TextRun> runs = platform::LayoutText(c.text, false, 20.0f, 500.0f, Color::white());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cells, c.cells);
    // Right-aligned, the line ends at the rectangle's edge: its width is the measure.
    std::vector<TextRun> aligned = runs;
    platform::AlignRuns(aligned, 20.0f, 500.0f, 20.0f, platform::TextAnchor::UpperRight);
    EXPECT_EQ(aligned[0].x, 500.0f - label.preferredWidth());
  }
  // Four syllables of 20 px in a 70 px line: a space wraps them as "가나 " and "다라", and a word of
  // three in a 50 px line breaks after two, as no half syllable fits.
  const std::string four = "\xEA\xB0\x80\xEB\x82\x98 \xEB\x8B\xA4\xEB\x9D\xBC";
  std::vector<TextRun> runs = platform::LayoutText(four, false, 20.0f, 70.0f, Color::white());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].y, 0.0f);
  EXPECT_EQ(runs[1].text, "\xEB\x8B\xA4\xEB\x9D\xBC");
  EXPECT_EQ(runs[1].x, 0.0f);
  EXPECT_EQ(runs[1].y, 20.0f);
  runs = platform::LayoutText("\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4", false, 20.0f, 50.0f, Color::white());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].cells, 4);
  EXPECT_EQ(runs[1].cells, 2);
  EXPECT_EQ(runs[1].y, 20.0f);
}

class WindowInputTest : public platform_test::EngineTest {};

TEST_F(WindowInputTest, KeysArrowsAndTheMouseReachTheEngine) {
  platform::WindowInput input(engine->keyboard());
  input.SetScreenHeight(720);
  std::vector<std::pair<TouchPhase, Vector2>> touches;
  input.SetTouchHandler([&](int finger, TouchPhase phase, Vector2 at) {
    EXPECT_EQ(finger, 0);
    touches.push_back({phase, at});
  });
  struct Case {
    int32_t sdl;
    std::optional<KeyCode> key;
  };
  for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_7, KeyCode::Alpha7},
                        Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_RETURN, KeyCode::Return},
                        Case{SDLK_BACKSPACE, KeyCode::Backspace}, Case{SDLK_ESCAPE, KeyCode::Escape},
                        Case{SDLK_F1, std::nullopt}, Case{SDLK_LEFT, std::nullopt}})
    EXPECT_EQ(platform::KeyFromSdl(c.sdl), c.key) << c.sdl;

  input.KeyDown(SDLK_ESCAPE, false);
  input.KeyDown(SDLK_LEFT, false);
  input.KeyDown(SDLK_UP, false);
  input.MouseDown(100, 700);
  Frames(1);
  EXPECT_TRUE(engine->keyboard().GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(engine->keyboard().GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(engine->keyboard().GetAxis("Vertical"), 1.0f);
  EXPECT_TRUE(engine->keyboard().GetPointerButton(0));
  // A repeat is no new press; the release is an up.
  input.KeyDown(SDLK_ESCAPE, true);
  input.KeyUp(SDLK_ESCAPE);
  input.KeyUp(SDLK_LEFT);
  input.MouseMove(110, 690);
  input.MouseUp(120, 680);
  input.MouseMove(130, 670);
  Frames(1);
  EXPECT_TRUE(engine->keyboard().GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(engine->keyboard().GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(engine->keyboard().GetPointerButton(0));
  // Screen pixels from the bottom-left corner; no move once released.
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].first, TouchPhase::Began);
  EXPECT_EQ(touches[0].second, (Vector2{100.5f, 19.5f}));
  EXPECT_EQ(touches[1].first, TouchPhase::Moved);
  EXPECT_EQ(touches[2].first, TouchPhase::Ended);
}

// A canvas with a button and a label, on a real engine.
class WindowTest : public xvfb_test::XvfbTest {
 protected:
  void SetUp() override {
    XvfbTest::SetUp();
    if (IsSkipped()) return;
    // The window's size, whatever an earlier case of this process set.
    platform::Screen::SetResolution(1280, 720);
    platform::Screen::ResetSafeArea();
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    // The window's clicks reach the buttons through the UI's pointer routing.
    engine->CreateNode("events")->AddComponent<platform::EventSystem>();
    platform::SceneNode* canvas = engine->CreateNode("canvas");
    canvas->AddComponent<platform::RectTransform>()->SetAnchorMax({1.0f, 1.0f});
    canvas->GetComponent<platform::RectTransform>()->SetAnchorMin({0.0f, 0.0f});
    canvas->GetComponent<platform::RectTransform>()->SetSizeDelta({0.0f, 0.0f});
    canvas->AddComponent<platform::Canvas>();
    buttonNode = engine->CreateNode("button", canvas);
    auto* rect = buttonNode->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({200.0f, 80.0f});
    rect->SetAnchoredPosition({-300.0f, 0.0f});
    buttonNode->AddComponent<platform::Image>()->SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    button = buttonNode->AddComponent<platform::Button>();
    platform::SceneNode* text = engine->CreateNode("text", canvas);
    text->AddComponent<platform::RectTransform>()->SetSizeDelta({400.0f, 60.0f});
    text->AddComponent<platform::Label>()->SetText("Hello <color=#FFCC00>window</color>");
    engine->RunFrame(1.0f / 60.0f);
    Reopen({});
  }
  void Reopen(const platform::SdlWindow::Options& options) {
    window.reset();
    std::string error;
    // What SDL's video start-up allocates in the X and system-bus libraries stays theirs until the
    // process ends, and cannot be told apart by its (unloaded) frames.
    __lsan_disable();
    window = platform::SdlWindow::Open(options, engine->keyboard(), &error);
    __lsan_enable();
    ASSERT_NE(window, nullptr) << error;
  }
  // The first frame starts the font libraries, whose own start-up allocations stay theirs too.
  void FirstPresent() {
    __lsan_disable();
    window->Present(*engine);
    __lsan_enable();
  }
  void TearDown() override {
    window.reset();
    engine.reset();
    platform::Application::ResetLifecycle();
  }

  std::unique_ptr<platform::Engine> engine;
  platform::SceneNode* buttonNode = nullptr;
  platform::Button* button = nullptr;
  std::unique_ptr<platform::SdlWindow> window;
};

TEST_F(WindowTest, DrawsTheListAndAClickAndEscapeReachTheGame) {
  FirstPresent();
  const std::vector<uint32_t> pixels = window->ReadPixels();
  ASSERT_EQ(pixels.size(), 1280u * 720u);
  // The button's centre shows its colour; the background another; the text a few more.
  const platform::DrawItem* drawn = window->drawList().FindByNode(buttonNode);
  ASSERT_NE(drawn, nullptr);
  const int cx = static_cast<int>(drawn->rect.center().x);
  const int cy = 720 - static_cast<int>(drawn->rect.center().y);
  EXPECT_NE(pixels[static_cast<size_t>(cy) * 1280 + static_cast<size_t>(cx)], pixels[0]);
  std::set<uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 3u);
  EXPECT_GT(window->cachedTextCount(), 0u);

  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = cx;
  down.button.y = cy;
  push(down);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  push(up);
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  push(escape);
  window->PumpEvents();
  engine->RunFrame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(engine->keyboard().GetKeyDown(KeyCode::Escape));

  // A press off the button and a release on it is no click; the close button asks the app to quit.
  SDL_Event off = down;
  off.button.x = 5;
  off.button.y = 5;
  push(off);
  push(up);
  window->PumpEvents();
  engine->RunFrame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  window->PumpEvents();
  EXPECT_TRUE(platform::Application::isQuitRequested());
}

TEST_F(WindowTest, AnOpaqueQuadOverTheWholeScreenHidesWhatLiesUnderIt) {
  platform::SceneNode* cover = engine->CreateNode("cover", buttonNode->parent());
  auto* rect = cover->AddComponent<platform::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto* image = cover->AddComponent<platform::Image>();
  image->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
  engine->RunFrame(1.0f / 60.0f);
  FirstPresent();
  std::vector<uint32_t> pixels = window->ReadPixels();
  EXPECT_EQ(std::set<uint32_t>(pixels.begin(), pixels.end()), (std::set<uint32_t>{0xFFFF8000u}));
  // Seen through, the button and the background under it show again.
  image->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
  window->Present(*engine);
  pixels = window->ReadPixels();
  const platform::DrawItem* drawn = window->drawList().FindByNode(buttonNode);
  ASSERT_NE(drawn, nullptr);
  const size_t button = static_cast<size_t>(720 - static_cast<int>(drawn->rect.center().y)) * 1280 +
                        static_cast<size_t>(drawn->rect.center().x);
  EXPECT_NE(pixels[button], pixels[0]);
  EXPECT_NE(pixels[0], 0xFFFF8000u);
}

TEST_F(WindowTest, ALabelsTextRedrawsWhenItChangesAndReusesItsRenderedRunsWhenNot) {
  platform::SceneNode* textNode = buttonNode->parent()->GetChild(1);
  auto* label = textNode->GetComponent<platform::Label>();
  ASSERT_NE(label, nullptr);
  FirstPresent();
  const platform::Rect rect = window->drawList().FindByNode(textNode)->rect;
  const auto area = [&] {
    const std::vector<uint32_t> pixels = window->ReadPixels();
    std::vector<uint32_t> out;
    for (int y = 720 - static_cast<int>(rect.y + rect.height); y < 720 - static_cast<int>(rect.y); ++y)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
        out.push_back(pixels[static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)]);
    return out;
  };
  const std::vector<uint32_t> hello = area();
  const size_t rendered = window->cachedTextCount();
  window->Present(*engine);
  EXPECT_EQ(area(), hello);
  EXPECT_EQ(window->cachedTextCount(), rendered);
  label->SetText("Goodbye");
  window->Present(*engine);
  EXPECT_NE(area(), hello);
  label->SetText("Hello <color=#FFCC00>window</color>");
  window->Present(*engine);
  EXPECT_EQ(area(), hello);
}

// The pixels of a screen rectangle of the last frame, rows from the top.
std::vector<uint32_t> Area(platform::SdlWindow& window, const platform::Rect& rect) {
  const std::vector<uint32_t> pixels = window.ReadPixels();
  std::vector<uint32_t> out;
  for (int y = 720 - static_cast<int>(rect.y + rect.height); y < 720 - static_cast<int>(rect.y); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
      out.push_back(pixels[static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)]);
  return out;
}

TEST_F(WindowTest, ADestroyedLabelLeavesNothingBehindAndItsRenderedTextsAreReleased) {
  platform::SceneNode* canvas = buttonNode->parent();
  platform::SceneNode* textNode = canvas->GetChild(1);
  FirstPresent();
  const platform::Rect rect = window->drawList().FindByNode(textNode)->rect;
  const std::vector<uint32_t> hello = Area(*window, rect);
  ASSERT_GT(std::set<uint32_t>(hello.begin(), hello.end()).size(), 1u);
  engine->Destroy(textNode);
  engine->RunFrame(1.0f / 60.0f);
  window->Present(*engine);
  const std::vector<uint32_t> empty = Area(*window, rect);
  EXPECT_EQ(std::set<uint32_t>(empty.begin(), empty.end()).size(), 1u);
  // A new label in its place, whatever address it gets, draws its own text.
  platform::SceneNode* other = engine->CreateNode("other", canvas);
  other->AddComponent<platform::RectTransform>()->SetSizeDelta({400.0f, 60.0f});
  other->AddComponent<platform::Label>()->SetText("Hello <color=#00FF00>window</color>");
  engine->RunFrame(1.0f / 60.0f);
  window->Present(*engine);
  const std::vector<uint32_t> green = Area(*window, rect);
  EXPECT_NE(green, hello);
  EXPECT_NE(green, empty);
  // Texts nobody draws any more are let go after a while; those in use stay.
  const size_t inUse = window->cachedTextCount();
  engine->Destroy(other);
  engine->RunFrame(1.0f / 60.0f);
  for (int frame = 0; frame < 200 && window->cachedTextCount() > 0; ++frame) window->Present(*engine);
  EXPECT_GT(inUse, 0u);
  EXPECT_EQ(window->cachedTextCount(), 0u);
}

// A label counting up renders a new text every frame: the cache keeps to its limit by letting
// texts go that the frame did not draw, and keeps every text the frame draws even past the limit.
TEST_F(WindowTest, TheTextCacheKeepsToItsLimitButNeverLetsGoATextTheFrameDraws) {
  // Each frame draws three runs: the still label's two and the counter's one.
  const struct {
    size_t limit;
    size_t kept;
  } cases[] = {{1, 3}, {3, 3}, {5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    platform::SdlWindow::Options options;
    options.textCacheLimit = c.limit;
    Reopen(options);
    platform::SceneNode* hello = buttonNode->parent()->GetChild(1);
    platform::SceneNode* counter = engine->CreateNode("counter", buttonNode->parent());
    counter->AddComponent<platform::RectTransform>()->SetAnchoredPosition({0.0f, 200.0f});
    counter->GetComponent<platform::RectTransform>()->SetSizeDelta({400.0f, 60.0f});
    auto* label = counter->AddComponent<platform::Label>();
    label->SetText("Gold 0");
    engine->RunFrame(1.0f / 60.0f);
    FirstPresent();
    const platform::Rect helloRect = window->drawList().FindByNode(hello)->rect;
    const platform::Rect counterRect = window->drawList().FindByNode(counter)->rect;
    const std::vector<uint32_t> helloPixels = Area(*window, helloRect), zero = Area(*window, counterRect);
    for (int gold = 1; gold <= 20; ++gold) {
      label->SetText("Gold " + std::to_string(gold));
      window->Present(*engine);
      ASSERT_EQ(window->cachedTextCount(), std::min<size_t>(c.kept, 3 + static_cast<size_t>(gold))) << gold;
    }
    // The still label's two runs were drawn every frame from their kept textures.
    EXPECT_EQ(Area(*window, helloRect), helloPixels);
    // A text let go renders again as it was.
    label->SetText("Gold 0");
    window->Present(*engine);
    EXPECT_EQ(Area(*window, counterRect), zero);
    engine->Destroy(counter);
    engine->RunFrame(1.0f / 60.0f);
  }
}

// Translucent fills are drawn from textures kept by colour: a larger rectangle or another colour
// must not show the texture an earlier frame made.
TEST_F(WindowTest, ATranslucentQuadBlendsItsWholeRectangleAsItGrowsAndChangesColour) {
  platform::SceneNode* node = engine->CreateNode("veil", buttonNode->parent());
  auto* rect = node->AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition({300.0f, 200.0f});
  rect->SetSizeDelta({100.0f, 50.0f});
  auto* image = node->AddComponent<platform::Image>();
  image->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
  engine->RunFrame(1.0f / 60.0f);
  FirstPresent();
  // The background is the clear colour (24, 26, 32); the quad's colour at half strength over it,
  // to a level of rounding.
  const auto blended = [](Color c) {
    const float a = 128.0f / 255.0f;
    return std::array<float, 3>{c.r * 255.0f * a + 24.0f * (1 - a), c.g * 255.0f * a + 26.0f * (1 - a), c.b * 255.0f * a + 32.0f * (1 - a)};
  };
  const auto check = [&](Color c, float width, float height) {
    const platform::DrawItem* drawn = window->drawList().FindByNode(node);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->rect.width, width);
    ASSERT_EQ(drawn->rect.height, height);
    // One pixel wider each way, to see the edges.
    const platform::Rect around{drawn->rect.x - 1.0f, drawn->rect.y - 1.0f, width + 2.0f, height + 2.0f};
    const std::vector<uint32_t> area = Area(*window, around);
    const std::array<float, 3> want = blended(c);
    const size_t columns = static_cast<size_t>(width) + 2;
    size_t inside = 0, outside = 0;
    for (size_t i = 0; i < area.size(); ++i) {
      const size_t x = i % columns, y = i / columns;
      const bool edge = x == 0 || y == 0 || x == columns - 1 || y == area.size() / columns - 1;
      const uint32_t p = area[i];
      if (edge) {
        outside += p == 0xFF181A20u;
        continue;
      }
      const float got[3] = {static_cast<float>((p >> 16) & 0xFFu), static_cast<float>((p >> 8) & 0xFFu),
                            static_cast<float>(p & 0xFFu)};
      inside += std::fabs(got[0] - want[0]) <= 1.5f && std::fabs(got[1] - want[1]) <= 1.5f && std::fabs(got[2] - want[2]) <= 1.5f;
    }
    EXPECT_EQ(inside, static_cast<size_t>(width * height));
    EXPECT_EQ(outside, 2 * columns + 2 * static_cast<size_t>(height));
  };
  check({1.0f, 0.5f, 0.0f, 0.5f}, 100.0f, 50.0f);
  rect->SetSizeDelta({300.0f, 200.0f});
  window->Present(*engine);
  check({1.0f, 0.5f, 0.0f, 0.5f}, 300.0f, 200.0f);
  image->SetColor({0.0f, 0.0f, 1.0f, 0.5f});
  window->Present(*engine);
  check({0.0f, 0.0f, 1.0f, 0.5f}, 300.0f, 200.0f);
  // Colours no longer drawn are let go after a while.
  EXPECT_EQ(window->cachedFillCount(), 2u);
  node->SetActive(false);
  for (int frame = 0; frame < 200 && window->cachedFillCount() > 0; ++frame) window->Present(*engine);
  EXPECT_EQ(window->cachedFillCount(), 0u);
}

// Glyphs wider than the fixed metric are squeezed into the run's width, not cut and not let past it.
TEST_F(WindowTest, TextWiderThanTheFixedMetricIsSqueezedIntoItsRun) {
  platform::SceneNode* textNode = buttonNode->parent()->GetChild(1);
  auto* label = textNode->GetComponent<platform::Label>();
  label->SetText("WWWW");
  label->SetFontSize(40.0f);
  label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  FirstPresent();
  const platform::Rect rect = window->drawList().FindByNode(textNode)->rect;
  const std::vector<uint32_t> area = Area(*window, rect);
  const int width = static_cast<int>(rect.x + rect.width) - static_cast<int>(rect.x);
  int first = width, last = -1;
  size_t inked = 0;
  for (size_t i = 0; i < area.size(); ++i) {
    // Red ink, fully or partly covered.
    const uint32_t p = area[i];
    if (((p >> 16) & 0xFFu) > 0x80u && ((p >> 8) & 0xFFu) < 0x40u) {
      const int x = static_cast<int>(i % static_cast<size_t>(width));
      first = std::min(first, x);
      last = std::max(last, x);
      ++inked;
    }
  }
  // Four characters of 20 pixels each: the text fills about 80 pixels and no more.
  EXPECT_LT(last - first, 80);
  EXPECT_GT(last - first, 70);
  // Four W's worth of ink, not the two a cut would leave.
  EXPECT_GT(inked, 4u * 150u);
}

TEST_F(WindowTest, ABitmapFontDrawsItsGlyphsInTheRunsColourAndRedrawsWhenTheTextChanges) {
  // An atlas of two glyphs: 'A' a white block, '?' (the missing glyph) a white bar.
  const std::string atlas = ::testing::TempDir() + "window_bitmap_font.bmp";
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(picture, nullptr, 0xFFFFFFFFu);
  ASSERT_EQ(SDL_SaveBMP(picture, atlas.c_str()), 0);
  SDL_FreeSurface(picture);
  platform::FontAsset font;
  font.name = "blocks";
  font.atlasFile = atlas;
  font.pointSize = 10;
  font.glyphs[static_cast<uint32_t>('A')] = {0, 0, 5, 10, 5.0f};
  font.glyphs[static_cast<uint32_t>('?')] = {10, 0, 2, 10, 10.0f};
  platform::SceneNode* textNode = buttonNode->parent()->GetChild(1);
  auto* label = textNode->GetComponent<platform::Label>();
  label->SetFont(&font);
  label->SetFontSize(20.0f);
  label->SetText("<color=#FF0000>AA</color>");
  FirstPresent();
  const platform::Rect rect = window->drawList().FindByNode(textNode)->rect;
  const auto count = [&](uint32_t colour) {
    const std::vector<uint32_t> pixels = window->ReadPixels();
    size_t n = 0;
    for (int y = 720 - static_cast<int>(rect.y + rect.height); y < 720 - static_cast<int>(rect.y); ++y)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
        n += pixels[static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)] == colour;
    return n;
  };
  // Twice the atlas's size: two glyphs of 10 x 20 pixels in red, each in its cell of the fixed metric.
  EXPECT_EQ(count(0xFFFF0000u), 400u);
  window->Present(*engine);
  EXPECT_EQ(count(0xFFFF0000u), 400u);
  // A character no font has (U+0378, unassigned) shows its missing glyph, 4 x 20 pixels.
  label->SetText("<color=#FF0000>A\xCD\xB8</color>");
  window->Present(*engine);
  EXPECT_EQ(count(0xFFFF0000u), 280u);
  label->SetFont(nullptr);
  std::remove(atlas.c_str());
}

// Hangul, which the content's fonts lack, comes from the fallback font, for a TTF and a bitmap
// font alike, each syllable in a whole cell (two of a Latin letter's) as the label measures it;
// without the font (none set, or its file missing) the texts draw as before.
TEST_F(WindowTest, CharactersTheFontLacksComeFromTheFallbackFont) {
  const std::string hangulFont = platform::SdlWindow::kDefaultFallbackFontFile;
  if (!std::filesystem::is_regular_file(hangulFont))
    GTEST_SKIP() << "no Hangul font at " << hangulFont << ": scripts/setup installs fonts-nanum";
  // A bitmap font of one white block 'A' and a '?' bar.
  const std::string atlas = ::testing::TempDir() + "window_fallback_font.bmp";
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(picture, nullptr, 0xFFFFFFFFu);
  ASSERT_EQ(SDL_SaveBMP(picture, atlas.c_str()), 0);
  SDL_FreeSurface(picture);
  platform::FontAsset blocks;
  blocks.name = "blocks";
  blocks.atlasFile = atlas;
  blocks.pointSize = 10;
  blocks.glyphs[static_cast<uint32_t>('A')] = {0, 0, 5, 10, 5.0f};
  blocks.glyphs[static_cast<uint32_t>('?')] = {10, 0, 2, 10, 10.0f};

  platform::SceneNode* textNode = buttonNode->parent()->GetChild(1);
  auto* label = textNode->GetComponent<platform::Label>();
  label->SetFontSize(20.0f);
  label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  const std::string bag = "\xEA\xB0\x80\xEB\xB0\xA9";      // 가방
  const std::string swapped = "\xEB\xB0\xA9\xEA\xB0\x80";  // 방가
  // U+3130 twice: unassigned, in no font, and wide as Hangul is.
  const std::string nowhere = "\xE3\x84\xB0\xE3\x84\xB0";
  platform::Rect rect;
  const auto draw = [&](const std::string& text) {
    label->SetText(text);
    window->Present(*engine);
    return Area(*window, rect);
  };
  // Pixels of those columns of the label redder than the background (a cell is 10 columns).
  const auto ink = [&](const std::vector<uint32_t>& area, int fromColumn, int toColumn) {
    const size_t columns = static_cast<size_t>(static_cast<int>(rect.x + rect.width) - static_cast<int>(rect.x));
    size_t n = 0;
    for (size_t i = 0; i < area.size(); ++i) {
      const int x = static_cast<int>(i % columns);
      n += x >= fromColumn && x < toColumn && ((area[i] >> 16) & 0xFFu) > 0x60u;
    }
    return n;
  };
  const struct {
    const char* name;
    const platform::FontAsset* font;
  } fonts[] = {{"default TTF", nullptr}, {"bitmap", &blocks}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.name);
    label->SetFont(f.font);
    Reopen({});
    engine->RunFrame(1.0f / 60.0f);
    FirstPresent();
    rect = window->drawList().FindByNode(textNode)->rect;
    const std::vector<uint32_t> korean = draw(bag), none = draw(nowhere);
    // Two glyphs of their own, in their two wide cells: not two missing-glyph boxes, which would
    // not tell the order apart.
    EXPECT_NE(korean, none);
    EXPECT_NE(korean, draw(swapped));
    EXPECT_GT(ink(korean, 0, 20), 40u);
    EXPECT_GT(ink(korean, 20, 40), 40u);
    EXPECT_EQ(ink(korean, 40, 400), 0u);
    // The ink spans about the label's measure of them, not the half a narrow cell would leave.
    label->SetText(bag);
    ASSERT_EQ(label->preferredWidth(), 40.0f);
    int first = 400, last = -1;
    for (int column = 0; column < 40; ++column)
      if (ink(korean, column, column + 1) > 0) {
        first = std::min(first, column);
        last = std::max(last, column);
      }
    EXPECT_LE(first, 4);
    EXPECT_GE(last, 34);
    // The font keeps its own characters: a Hangul next to one leaves its cell as it was alone.
    const std::vector<uint32_t> own = draw("A"), mixed = draw("A" + bag.substr(0, 3));
    const size_t columns = static_cast<size_t>(static_cast<int>(rect.x + rect.width) - static_cast<int>(rect.x));
    for (size_t i = 0; i < own.size(); ++i) {
      if (i % columns >= 10) continue;
      ASSERT_EQ(mixed[i], own[i]) << "pixel " << i;
    }
    EXPECT_GT(ink(mixed, 10, 30), 40u);

    // No fallback, or one whose file is missing: both show the missing glyph as before, the
    // missing file logged once however many texts and sizes want it.
    for (const std::string& file : {std::string(), ::testing::TempDir() + "no_such_font.ttf"}) {
      SCOPED_TRACE(file);
      platform::LogCapture log;
      platform::SdlWindow::Options options;
      options.fallbackFontFile = file;
      Reopen(options);
      FirstPresent();
      EXPECT_EQ(draw(bag), none);
      label->SetFontSize(30.0f);
      draw(swapped);
      label->SetFontSize(20.0f);
      size_t warnings = 0;
      for (const std::string& line : log.Texts(platform::LogLevel::Warning)) warnings += line.find(file) != std::string::npos;
      EXPECT_EQ(warnings, file.empty() ? 0u : 1u);
      EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    }
  }
  label->SetFont(nullptr);
  std::remove(atlas.c_str());
}

// A label's ink lands where its alignment puts it, and changing only the alignment redraws it.
TEST_F(WindowTest, ALabelsTextFollowsItsAlignmentInItsRectangle) {
  using platform::TextAnchor;
  platform::SceneNode* textNode = buttonNode->parent()->GetChild(1);
  auto* label = textNode->GetComponent<platform::Label>();
  // Two characters of 10 px in a 400 x 60 rectangle: a 20 x 20 block.
  label->SetText("HH");
  label->SetFontSize(20.0f);
  label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
  bool first = true;
  for (TextAnchor anchor : anchors) {
    label->SetAlignment(anchor);
    engine->RunFrame(1.0f / 60.0f);
    if (first) {
      FirstPresent();
      first = false;
    } else {
      window->Present(*engine);
    }
    const platform::Rect rect = window->drawList().FindByNode(textNode)->rect;
    ASSERT_EQ(rect.width, 400.0f);
    ASSERT_EQ(rect.height, 60.0f);
    const std::vector<uint32_t> area = Area(*window, rect);
    int left = 400, right = -1, top = 60, bottom = -1;
    for (size_t i = 0; i < area.size(); ++i) {
      const uint32_t p = area[i];
      if (((p >> 16) & 0xFFu) > 0x80u && ((p >> 8) & 0xFFu) < 0x40u) {
        const int x = static_cast<int>(i % 400), y = static_cast<int>(i / 400);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "no ink at alignment " << static_cast<int>(anchor);
    // The ink's middle within a few pixels of its cell's: 10, 200 or 390 across; 10, 30 or 50 down.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    EXPECT_NEAR((left + right) / 2.0, 10.0 + 190.0 * column, 5.0) << static_cast<int>(anchor);
    EXPECT_NEAR((top + bottom) / 2.0, 10.0 + 20.0 * row, 6.0) << static_cast<int>(anchor);
  }
}

// An image nobody gave a picture shows as a magenta mark, logged once however many frames draw
// it; a coloured image without one stays a plain fill of its colour.
TEST_F(WindowTest, AnImageWithoutItsPictureDrawsAMagentaMarkAndIsLoggedOnce) {
  platform::SceneNode* canvas = buttonNode->parent();
  platform::SceneNode* lost = engine->CreateNode("lost_icon", canvas);
  lost->AddComponent<platform::RectTransform>()->SetSizeDelta({60.0f, 40.0f});
  lost->GetComponent<platform::RectTransform>()->SetAnchoredPosition({300.0f, 200.0f});
  lost->AddComponent<platform::Image>();
  platform::LogCapture log;
  engine->RunFrame(1.0f / 60.0f);
  FirstPresent();
  window->Present(*engine);
  window->Present(*engine);
  const platform::Rect rect = window->drawList().FindByNode(lost)->rect;
  const std::vector<uint32_t> area = Area(*window, rect);
  ASSERT_EQ(area.size(), 60u * 40u);
  size_t magenta = 0, dark = 0;
  for (uint32_t p : area) {
    magenta += (p & 0xFFFFFFu) == 0xFF00FFu;
    dark += (p & 0xFFFFFFu) == 0u;
  }
  // Mostly magenta, crossed by two dark diagonals, and no white.
  EXPECT_GT(magenta, 60u * 40u * 8u / 10u);
  EXPECT_GE(dark, 60u);
  EXPECT_EQ(std::count(area.begin(), area.end(), 0xFFFFFFFFu), 0);
  size_t lines = 0;
  for (const std::string& line : log.Texts(platform::LogLevel::Warning)) lines += line.find("missing sprite: canvas/lost_icon") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  // The blue button, an image without a sprite but with a colour, is no missing picture.
  const platform::Rect button = window->drawList().FindByNode(buttonNode)->rect;
  const std::vector<uint32_t> blue = Area(*window, button);
  EXPECT_EQ(blue[blue.size() / 2] & 0xFFFFFFu, 0x3399FFu);
  EXPECT_FALSE(window->drawList().FindByNode(buttonNode)->missingPicture);
}

// A list row past its scroll viewport: only the part inside the viewport's RectMask is drawn, a
// mask inside it shows the overlap of both, and what is drawn after the masked rows is uncut.
TEST_F(WindowTest, WhatLiesBelowARectMaskIsDrawnOnlyInsideItsRectangle) {
  platform::SceneNode* canvas = buttonNode->parent();
  // A rectangle with its bottom-left corner at (x, y) of its parent, in a plain colour.
  const auto place = [&](const char* name, platform::SceneNode* parent, float x, float y, float w, float h,
                         const Color* color) {
    platform::SceneNode* node = engine->CreateNode(name, parent);
    auto* rect = node->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    if (color != nullptr) node->AddComponent<platform::Image>()->SetColor(*color);
    return node;
  };
  const Color red{1.0f, 0.0f, 0.0f, 1.0f}, green{0.0f, 1.0f, 0.0f, 1.0f}, blue{0.0f, 0.0f, 1.0f, 1.0f};
  // The viewport covers (40, 40)-(240, 140) of the screen; its row reaches from y -10 to 190.
  platform::SceneNode* viewport = place("viewport", canvas, 40.0f, 40.0f, 200.0f, 100.0f, nullptr);
  viewport->AddComponent<platform::RectMask>();
  place("row", viewport, 0.0f, -50.0f, 200.0f, 200.0f, &red);
  // (190, 90)-(290, 190), cut by the viewport to (190, 90)-(240, 140).
  platform::SceneNode* inner = place("inner", viewport, 150.0f, 50.0f, 100.0f, 100.0f, nullptr);
  inner->AddComponent<platform::RectMask>();
  place("innerRow", inner, 0.0f, 0.0f, 100.0f, 100.0f, &green);
  place("after", canvas, 300.0f, 20.0f, 100.0f, 100.0f, &blue);
  engine->RunFrame(1.0f / 60.0f);
  FirstPresent();
  const std::vector<uint32_t> pixels = window->ReadPixels();
  ASSERT_EQ(pixels.size(), 1280u * 720u);
  // Screen pixels from the bottom-left corner.
  const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(720 - 1 - y) * 1280 + static_cast<size_t>(x)] & 0xFFFFFFu; };
  const uint32_t background = at(5, 5);
  EXPECT_NE(background, 0xFF0000u);
  struct Case {
    int x, y;
    uint32_t colour;
  };
  const Case cases[] = {
      {100, 90, 0xFF0000u},  {40, 139, 0xFF0000u}, {239, 40, 0xFF0000u},   // the row inside the viewport
      {100, 170, background}, {100, 140, background}, {100, 20, background},  // the row past it
      {215, 115, 0x00FF00u},                                                  // inside both masks
      {265, 115, background}, {215, 160, background},                         // inside the inner one only
      {350, 70, 0x0000FFu},                                                   // drawn after the masks
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << ", " << c.y;

  // A disabled mask cuts nothing.
  viewport->GetComponent<platform::RectMask>()->SetEnabled(false);
  window->Present(*engine);
  const std::vector<uint32_t> uncut = window->ReadPixels();
  EXPECT_EQ(uncut[static_cast<size_t>(720 - 1 - 170) * 1280 + 100] & 0xFFFFFFu, 0xFF0000u);
}

// A camera that draws into a render texture and a raw image that shows it: the sprite the camera
// sees shows inside the raw image, right way up, and nowhere else on the screen; a raw image with
// no texture, or one nobody draws into, shows nothing at all.
TEST_F(WindowTest, ARawImageShowsWhatACameraDrewIntoItsRenderTexture) {
  platform::RegisterUIComponentTypes();
  // The camera looks at (100, 0), far from anything else, into 64 x 64 pixels: 6.4 pixels a unit.
  platform::RenderTexture texture(64, 64, 16);
  platform::SceneNode* cameraNode = engine->CreateNode("preview camera");
  cameraNode->SetPosition({100.0f, 0.0f, 0.0f});
  auto* camera = cameraNode->AddComponent<platform::Camera>();
  camera->targetTexture = &texture;
  // A green sprite two units square (12.8 pixels), two units above the view's centre; no name, so
  // it keeps its own colour.
  platform::Sprite picture;
  picture.rectSize = {200.0f, 200.0f};
  platform::SceneNode* subject = engine->CreateNode("subject");
  subject->SetPosition({100.0f, 2.0f, 0.0f});
  auto* sprite = subject->AddComponent<platform::SpriteRenderer>();
  sprite->SetSprite(&picture);
  sprite->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  // The raw images come from a template, as a window's would; their textures are given by code.
  platform::SceneNode* canvas = buttonNode->parent();
  const auto frame = [&](const char* name, Vector2 at) {
    const std::string json = std::string(R"({"name": ")") + name +
                             R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                                 {"type": "RawImage", "color": [1, 1, 1, 1]}]})";
    std::unique_ptr<platform::SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(json));
    platform::SceneNode* node = platform::Instantiate(*tmpl, canvas);
    node->GetComponent<platform::RectTransform>()->SetAnchoredPosition(at);
    return node;
  };
  platform::SceneNode* shown = frame("preview", {300.0f, -150.0f});
  shown->GetComponent<platform::RawImage>()->SetTexture(&texture);
  platform::SceneNode* empty = frame("empty", {-300.0f, 200.0f});
  platform::RenderTexture undrawn(64, 64, 16);
  platform::SceneNode* stale = frame("undrawn", {300.0f, 200.0f});
  stale->GetComponent<platform::RawImage>()->SetTexture(&undrawn);
  EXPECT_EQ(empty->GetComponent<platform::RawImage>()->color(), Color::white());
  engine->RunFrame(1.0f / 60.0f);
  platform::LogCapture log;
  FirstPresent();

  const platform::DrawItem* item = window->drawList().FindByNode(shown);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->kind, platform::DrawItem::Kind::RawImage);
  EXPECT_EQ(item->source, &texture);
  const platform::Rect rect = item->rect;
  const std::vector<uint32_t> pixels = window->ReadPixels();
  // A pixel of the screen, `x` and `y` from the raw image's bottom-left corner.
  const auto at = [&](const platform::Rect& r, float x, float y) {
    return pixels[static_cast<size_t>(720 - static_cast<int>(r.y + y) - 1) * 1280 + static_cast<size_t>(r.x + x)] & 0xFFFFFFu;
  };
  // 3.125 screen pixels a texture pixel: the sprite, about 44.8 texture pixels up, at 140 of the
  // frame's 200; the frame's lower half and its corners stay the background.
  constexpr uint32_t kGreen = 0x00FF00u, kBackground = 0x181A20u;
  EXPECT_EQ(at(rect, 100.0f, 140.0f), kGreen);
  EXPECT_EQ(at(rect, 100.0f, 128.0f), kGreen);
  EXPECT_EQ(at(rect, 100.0f, 60.0f), kBackground);
  EXPECT_EQ(at(rect, 5.0f, 5.0f), kBackground);
  EXPECT_EQ(at(rect, 195.0f, 195.0f), kBackground);
  // What the pass drew is in the texture's pixels, not the screen's: nothing green where those land.
  size_t green = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const int x = static_cast<int>(i % 1280), y = 720 - 1 - static_cast<int>(i / 1280);
    const bool inside = x >= static_cast<int>(rect.x) && x < static_cast<int>(rect.xMax()) && y >= static_cast<int>(rect.y) &&
                        y < static_cast<int>(rect.yMax());
    if (!inside) green += (pixels[i] & 0xFFFFFFu) == kGreen;
  }
  EXPECT_EQ(green, 0u);
  // No texture, or one nobody drew: the plain background, no missing mark, nothing logged.
  for (platform::SceneNode* node : {empty, stale}) {
    SCOPED_TRACE(node->name());
    const platform::DrawItem* none = window->drawList().FindByNode(node);
    ASSERT_NE(none, nullptr);
    const std::vector<uint32_t> area = Area(*window, none->rect);
    EXPECT_EQ(std::set<uint32_t>(area.begin(), area.end()), (std::set<uint32_t>{0xFF000000u | kBackground}));
  }
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
  EXPECT_EQ(window->cachedTargetCount(), 1u);

  // The sprite moves down: the texture is cleared before the pass, so no trail stays above.
  subject->SetPosition({100.0f, -2.0f, 0.0f});
  engine->RunFrame(1.0f / 60.0f);
  window->Present(*engine);
  const std::vector<uint32_t> moved = window->ReadPixels();
  const auto movedAt = [&](float x, float y) {
    return moved[static_cast<size_t>(720 - static_cast<int>(rect.y + y) - 1) * 1280 + static_cast<size_t>(rect.x + x)] & 0xFFFFFFu;
  };
  EXPECT_EQ(movedAt(100.0f, 60.0f), kGreen);
  EXPECT_EQ(movedAt(100.0f, 140.0f), kBackground);
  // Showing only the texture's lower half stretches it over the frame: the sprite, at 0.2 to 0.4
  // of the texture's height, lands at 0.4 to 0.8 of the frame's.
  shown->GetComponent<platform::RawImage>()->SetUVRect({0.0f, 0.0f, 1.0f, 0.5f});
  window->Present(*engine);
  const std::vector<uint32_t> half = window->ReadPixels();
  const auto halfAt = [&](float x, float y) {
    return half[static_cast<size_t>(720 - static_cast<int>(rect.y + y) - 1) * 1280 + static_cast<size_t>(rect.x + x)] & 0xFFFFFFu;
  };
  EXPECT_EQ(halfAt(100.0f, 120.0f), kGreen);
  EXPECT_EQ(halfAt(100.0f, 60.0f), kBackground);
  EXPECT_EQ(halfAt(100.0f, 175.0f), kBackground);

  // Neither drawn into nor shown, the texture's target is let go after a while.
  camera->SetEnabled(false);
  shown->SetActive(false);
  engine->RunFrame(1.0f / 60.0f);
  for (int i = 0; i < 100 && window->cachedTargetCount() > 0; ++i) window->Present(*engine);
  EXPECT_EQ(window->cachedTargetCount(), 0u);
}

// A sliced image of a bordered sprite: its corners keep their pixels at every size, its edges
// stretch one way and its middle both; borders wider than the rectangle shrink to share it, and the
// image's multiplier thins them. The same sprite drawn simple stretches its corners with the rest.
TEST_F(WindowTest, ASlicedImageKeepsItsCornersAndStretchesItsEdgesAndMiddle) {
  // A 30 x 30 sprite at (5, 3) of a 40 x 40 picture, 10 px borders: four corner colours, grey
  // edges, a cyan middle; magenta around it, which must never show.
  constexpr uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u, kBlue = 0x0000FFu, kYellow = 0xFFFF00u;
  constexpr uint32_t kGrey = 0x808080u, kCyan = 0x00FFFFu;
  const uint32_t pieces[3][3] = {{kRed, kGrey, kGreen}, {kGrey, kCyan, kGrey}, {kBlue, kGrey, kYellow}};
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  auto* texels = static_cast<uint32_t*>(picture->pixels);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int sx = x - 5, sy = y - 3;
      const bool inside = sx >= 0 && sx < 30 && sy >= 0 && sy < 30;
      texels[y * picture->pitch / 4 + x] = 0xFF000000u | (inside ? pieces[sy / 10][sx / 10] : 0xFF00FFu);
    }
  const std::string file = ::testing::TempDir() + "window_sliced.bmp";
  ASSERT_EQ(SDL_SaveBMP(picture, file.c_str()), 0);
  SDL_FreeSurface(picture);
  platform::Sprite sprite;
  sprite.name = "frame";
  sprite.rectSize = {30.0f, 30.0f};
  sprite.texture = file;
  sprite.textureOrigin = {5.0f, 3.0f};
  sprite.borderLeft = sprite.borderBottom = sprite.borderRight = sprite.borderTop = 10.0f;
  auto* image = buttonNode->GetComponent<platform::Image>();
  image->SetColor(Color::white());
  image->SetSprite(&sprite);
  image->SetType(platform::Image::Type::Sliced);
  auto* rect = buttonNode->GetComponent<platform::RectTransform>();

  struct Case {
    float width, height, multiplier;
    int cornerWidth, cornerHeight;
  };
  const Case cases[] = {
      {200.0f, 80.0f, 1.0f, 10, 10},
      {60.0f, 150.0f, 1.0f, 10, 10},
      {200.0f, 80.0f, 2.0f, 5, 5},
      // Narrower and lower than both borders: each corner takes its share.
      {12.0f, 16.0f, 1.0f, 6, 8},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " multiplier " << c.multiplier);
    rect->SetSizeDelta({c.width, c.height});
    image->SetPixelsPerUnitMultiplier(c.multiplier);
    engine->RunFrame(1.0f / 60.0f);
    // Drawn in pieces, then put together once and copied: the same pixels each time.
    for (int pass = 0; pass < 3; ++pass) {
      SCOPED_TRACE(pass);
      if (first) {
        FirstPresent();
        first = false;
      } else {
        window->Present(*engine);
      }
      const platform::DrawItem* drawn = window->drawList().FindByNode(buttonNode);
      ASSERT_NE(drawn, nullptr);
      ASSERT_TRUE(drawn->sliced);
      const std::vector<uint32_t> area = Area(*window, drawn->rect);
      const int w = static_cast<int>(c.width), h = static_cast<int>(c.height);
      ASSERT_EQ(area.size(), static_cast<size_t>(w * h));
      size_t wrong = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int column = x < c.cornerWidth ? 0 : x >= w - c.cornerWidth ? 2 : 1;
          const int row = y < c.cornerHeight ? 0 : y >= h - c.cornerHeight ? 2 : 1;
          wrong += (area[static_cast<size_t>(y * w + x)] & 0xFFFFFFu) != pieces[row][column];
        }
      EXPECT_EQ(wrong, 0u);
    }
  }
  EXPECT_GT(window->cachedBakedCount(), 0u);

  // Drawn simple, the 200 px wide picture's 10 px corner covers a third of it.
  rect->SetSizeDelta({200.0f, 80.0f});
  image->SetType(platform::Image::Type::Simple);
  engine->RunFrame(1.0f / 60.0f);
  window->Present(*engine);
  const platform::DrawItem* simple = window->drawList().FindByNode(buttonNode);
  ASSERT_NE(simple, nullptr);
  EXPECT_FALSE(simple->sliced);
  const std::vector<uint32_t> stretched = Area(*window, simple->rect);
  EXPECT_EQ(stretched[5 * 200 + 40] & 0xFFFFFFu, kRed);
  EXPECT_EQ(stretched[40 * 200 + 100] & 0xFFFFFFu, kCyan);
  std::remove(file.c_str());
}

// A picture stretched, tinted and faded, or mirrored, draws the same pixels from the first frame
// (drawn as it is) to the later ones (copied from the picture the window keeps put together), and a
// mirrored picture is the plain one turned left to right.
TEST_F(WindowTest, AStretchedTintedOrMirroredPictureDrawsTheSameOnceItIsKeptPutTogether) {
  // 20 x 10: red on the left, blue on the right, a green column at x = 2 to tell the sides apart.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(picture, nullptr);
  auto* texels = static_cast<uint32_t*>(picture->pixels);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) texels[y * picture->pitch / 4 + x] = x == 2 ? 0xFF00FF00u : x < 10 ? 0xFFFF0000u : 0xFF0000FFu;
  const std::string file = ::testing::TempDir() + "window_baked.bmp";
  ASSERT_EQ(SDL_SaveBMP(picture, file.c_str()), 0);
  SDL_FreeSurface(picture);
  platform::Sprite sprite;
  sprite.name = "baked";
  sprite.rectSize = {20.0f, 10.0f};
  sprite.pixelsPerUnit = 10.0f;
  sprite.texture = file;
  auto* image = buttonNode->GetComponent<platform::Image>();
  image->SetSprite(&sprite);
  image->SetColor({0.5f, 1.0f, 1.0f, 0.8f});
  // The world at 100 pixels a unit: each sprite two units wide, one plain and one mirrored.
  platform::SceneNode* cameraNode = engine->CreateNode("camera");
  cameraNode->AddComponent<platform::Camera>()->isMain = true;
  cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 3.6f;
  const auto place = [&](const char* name, float x, float scaleX) {
    platform::SceneNode* node = engine->CreateNode(name);
    node->SetPosition({x, 2.0f, 0.0f});
    node->SetLocalScale({scaleX, 1.0f, 1.0f});
    node->AddComponent<platform::SpriteRenderer>()->SetSprite(&sprite);
    return node;
  };
  platform::SceneNode* plain = place("plain", -3.0f, 1.0f);
  platform::SceneNode* mirrored = place("mirrored", 3.0f, -1.0f);
  engine->RunFrame(1.0f / 60.0f);
  std::vector<uint32_t> frames[3][3];
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 0) {
      FirstPresent();
    } else {
      window->Present(*engine);
    }
    int i = 0;
    for (const platform::SceneNode* node : {buttonNode, plain, mirrored}) {
      const platform::DrawItem* drawn = window->drawList().FindByNode(node);
      ASSERT_NE(drawn, nullptr) << node->name();
      frames[frame][i++] = Area(*window, drawn->rect);
    }
  }
  EXPECT_GT(window->cachedBakedCount(), 0u);
  // Tinted in one step or two, a channel may round a level apart.
  const auto apart = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t count = a.size() == b.size() ? 0 : a.size() + b.size();
    for (size_t p = 0; count == 0 && p < a.size(); ++p)
      for (int shift = 0; shift < 32; shift += 8) {
        const int da = static_cast<int>((a[p] >> shift) & 0xFFu), db = static_cast<int>((b[p] >> shift) & 0xFFu);
        if (std::abs(da - db) > 1) {
          ++count;
          break;
        }
      }
    return count;
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(frames[0][i].empty());
    EXPECT_EQ(apart(frames[1][i], frames[0][i]), 0u);
    EXPECT_EQ(apart(frames[2][i], frames[0][i]), 0u);
  }
  // The tint and fade over the dark background: a dimmed red, no blue, some of the background.
  const uint32_t tinted = frames[0][0][static_cast<size_t>(40 * 200 + 10)];
  EXPECT_GT((tinted >> 16) & 0xFFu, 60u);
  EXPECT_LT((tinted >> 16) & 0xFFu, 140u);
  EXPECT_LT(tinted & 0xFFu, 60u);
  // 200 x 100 pixels each; the mirrored one is the plain one's rows reversed.
  const std::vector<uint32_t>& left = frames[0][1];
  const std::vector<uint32_t>& right = frames[0][2];
  ASSERT_EQ(left.size(), right.size());
  ASSERT_EQ(left.size(), 200u * 100u);
  size_t differ = 0;
  for (size_t y = 0; y < 100; ++y)
    for (size_t x = 0; x < 200; ++x) differ += left[y * 200 + x] != right[y * 200 + (199 - x)];
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(left[50 * 200 + 25] & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(right[50 * 200 + 174] & 0xFFFFFFu, 0x00FF00u);
  std::remove(file.c_str());
}

// The virtual X server has no refresh rate to wait for: the window says it has no vsync, and the
// run paces its frames itself.
TEST_F(WindowTest, ADisplayWithoutARefreshRateLeavesThePacingToTheCaller) { EXPECT_FALSE(window->vsync()); }

TEST_F(WindowTest, SavesTheFrameAsABitmap) {
  FirstPresent();
  const std::string path = ::testing::TempDir() + "window_shot.bmp";
  ASSERT_TRUE(window->SaveScreenshot(path));
  SDL_Surface* shot = SDL_LoadBMP(path.c_str());
  ASSERT_NE(shot, nullptr) << SDL_GetError();
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  SDL_FreeSurface(shot);
}

}  // namespace
