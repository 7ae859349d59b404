#pragma once
// A window that shows the frame's draw list with SDL2 and SDL2_ttf, and feeds the engine the
// player's keys and mouse. It plugs into the frame pump as its presenter and only reads the scenes.
//
// A quad whose sprite names a texture file (a BMP, which SDL reads) is drawn from it; the others in
// their colour times a colour made from the picture's name, so characters, drops and buttons stay
// apart without art. A texture that fails to load is logged once and drawn as such a quad. Texts are laid
// out with the headless labels' fixed metric (each character half the font size wide, each line
// one font size high), so a windowed run places text as the tests measure it; the glyphs come from
// the label's font (a TTF file, or a bitmap font's atlas) or the default TTF font. Characters a
// font lacks come from the fallback font (Hangul), and those both lack show as the font's missing
// glyph (a bitmap font's "?").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input.h"
#include "platform/math_types.h"
#include "platform/render/draw_list.h"
#include "platform/ui/event_system.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Surface;
struct _TTF_Font;

namespace platform {

class Engine;

// The key a window key stands for, from SDL's key code; none for keys the game does not read.
// Arrow keys are axes, not keys (WindowInput below).
std::optional<KeyCode> KeyFromSdl(int32_t sdlKey);

// What the window's events do to the engine: keys into its keyboard, the arrows into the axes
// "Horizontal" and "Vertical", the mouse as finger 0 (down, moving while held, up) into the touch
// handler. Kept apart from SDL's event loop so it runs headless.
class WindowInput {
 public:
  using TouchHandler = std::function<void(int finger, TouchPhase phase, Vector2 screen)>;
  explicit WindowInput(Keyboard& keyboard) : keyboard_(keyboard) {}

  void KeyDown(int32_t sdlKey, bool repeat);
  void KeyUp(int32_t sdlKey);
  // Pixels from the window's top-left corner, as SDL reports them; the handler gets the screen's
  // pixels from the bottom-left corner.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  void SetTouchHandler(TouchHandler handler) { touch_ = std::move(handler); }
  void SetScreenHeight(int height) { screenHeight_ = height; }
  bool mouseHeld() const { return mouseHeld_; }

 private:
  void Arrow(int32_t sdlKey, bool down);
  Vector2 Screen(int x, int y) const;

  Keyboard& keyboard_;
  TouchHandler touch_;
  int screenHeight_ = 720;
  bool mouseHeld_ = false;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

class SdlWindow {
 public:
  // Debian's fonts-nanum: Hangul, which the content's fonts lack.
  static constexpr const char* kDefaultFallbackFontFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
  struct Options {
    int width = 1280;
    int height = 720;
    std::string title = "rpg";
    // The font labels without their own font draw with (a TTF file).
    std::string defaultFontFile;
    // The TTF file the characters a label's font lacks are drawn from (a bitmap font's too); empty
    // for none. When it cannot be opened those show as the font's missing glyph, logged once.
    std::string fallbackFontFile = kDefaultFallbackFontFile;
    // Where the sprites' texture files are found.
    std::string contentFolder;
    bool vsync = true;
    // Rendered texts kept for reuse at most, besides those the frame draws.
    size_t textCacheLimit = 512;
  };
  // nullptr, with the reason in `error`, when SDL cannot make the window (no display).
  static std::unique_ptr<SdlWindow> Open(const Options& options, Keyboard& keyboard, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Takes the window's pending events: keys and the mouse through the input (the mouse as finger 0
  // into the current event system's touches, so buttons click and the field takes taps), the close
  // button as the app's quit request, focus lost or minimised as the pause notice.
  void PumpEvents();
  // The frame pump's presenter: builds the draw list of the engine's frame and shows it.
  void Present(const Engine& engine);
  // Draws the last list again and reads its pixels (0xAARRGGBB, rows from the top).
  std::vector<uint32_t> ReadPixels();
  // The last list's picture as a BMP file; false (logged) when it cannot be written.
  bool SaveScreenshot(const std::string& path);

  WindowInput& input() { return *input_; }
  const DrawList& drawList() const { return list_; }
  int width() const { return options_.width; }
  int height() const { return options_.height; }
  // Whether the renderer waits for the display's refresh.
  bool vsync() const { return vsync_; }
  // Texts rendered and kept for reuse.
  size_t cachedTextCount() const { return texts_.size(); }
  // Colours of translucent fills kept as textures.
  size_t cachedFillCount() const { return fills_.size(); }

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
  };
  // A label's runs as last laid out, with what they were laid out from.
  struct LaidOutText {
    struct Run {
      CachedText* text;
      float x, y, width;
    };
    bool valid = false;
    std::string text;
    bool richText = false;
    float fontSize = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color;
    std::string file;
    std::vector<Run> runs;
    // A bitmap font's glyphs instead: the atlas rectangle, where it goes and its run's colour.
    struct Glyph {
      int sx, sy, sw, sh;
      float x, y, width, height;
      uint8_t r, g, b, a;
    };
    std::vector<Glyph> glyphs;
    int64_t lastUsed = 0;
    // Whether it was laid out from these; otherwise takes them, emptied, to be laid out again.
    bool Matches(const DrawItem& item, const std::string& fontFile);
  };
  // The item's label's layout (a scratch one for an item without a label), fresh for this frame.
  LaidOutText& Layout(const DrawItem& item, const std::string& fontFile, bool& reuse);
  SdlWindow(Options options, Keyboard& keyboard);
  void Draw();
  void DrawQuad(const DrawItem& item);
  // An opaque plain fill of that rectangle (SDL's top-down pixels) with the current draw colour.
  void FillOpaque(const SDL_FRect& target);
  // A translucent plain fill as a copy of a texture of its colour, which the software renderer
  // blends several times faster than a fill; false when no texture can be had for it (then it is
  // filled plainly). The blend may round a level apart from the plain fill's.
  bool FillTranslucent(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // An opaque plain quad over the whole screen, which hides everything drawn before it.
  bool HidesScreen(const DrawItem& item);
  // The blend mode of plain fills (an SDL_BlendMode), set only when it changes.
  void SetFillBlend(int mode);
  void DrawText(const DrawItem& item);
  void DrawBitmapText(const DrawItem& item, const FontAsset& font);
  SDL_Texture* Texture(const std::string& file);
  _TTF_Font* Font(const std::string& file, int size);
  // The run's text, squeezed to `maxWidth` pixels when it is wider.
  CachedText* Text(const std::string& file, int size, uint32_t rgba, const std::string& text, int maxWidth);
  void DropUnusedTexts();
  // The fallback font at that size; nullptr without one.
  _TTF_Font* FallbackFont(int size);
  // The text in the font (0xRRGGBBAA), the characters it lacks from the fallback font when it has
  // them; squeezed to `maxWidth` when it mixes the two.
  SDL_Surface* RenderWithFallback(_TTF_Font* font, int size, const std::string& text, uint32_t rgba, int maxWidth);
  // A bitmap font's missing character from the fallback font, squeezed to its cell; nullptr when
  // the fallback lacks it too.
  CachedText* FallbackGlyph(uint32_t code, float fontSize, const Color& color);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  int fillBlend_ = -1;
  std::unique_ptr<WindowInput> input_;
  DrawList list_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, _TTF_Font*> fonts_;
  std::unordered_map<std::string, CachedText> texts_;
  // Scratch of the texts' trim, kept for its capacity.
  std::vector<std::unordered_map<std::string, CachedText>::iterator> evictable_;
  struct CachedFill {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
  };
  // By colour (0xRRGGBB), each as large as the largest rectangle it filled; released when unused
  // as the texts are, and kept within a budget of pixels.
  std::unordered_map<uint32_t, CachedFill> fills_;
  int64_t fillPixels_ = 0;
  // By label; dropped when a frame does not draw it. Its runs point into `texts_`, whose entries
  // a layout in use keeps alive.
  std::unordered_map<const Label*, LaidOutText> layouts_;
  LaidOutText scratchLayout_;
  std::string fallbackFont_;
  // The fallback font file could not be opened (logged once): no more tries.
  bool fallbackMissing_ = false;
  // nullptr for a file that failed to load (logged once).
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace platform
