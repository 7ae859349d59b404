#pragma once
// A window that shows the frame's draw list with SDL2 and SDL2_ttf, and feeds the engine the
// player's keys and mouse. It plugs into the frame pump as its presenter and only reads the scenes.
//
// A quad whose sprite names a texture file (a BMP, which SDL reads) is drawn from it; the others in
// their colour times a colour made from the picture's name, so characters, drops and buttons stay
// apart without art. A texture that fails to load is logged once and drawn as such a quad. Texts are laid
// out with the headless labels' fixed metric (each character half the font size wide, a wide one
// such as Hangul the whole font size, each line one font size high), so a windowed run places text
// as the tests measure it; the glyphs come from
// the label's font (a TTF file, or a bitmap font's atlas) or the default TTF font. Characters a
// font lacks come from the fallback font (Hangul), and those both lack show as the font's missing
// glyph (a bitmap font's "?").
//
// A UI item below a RectMask is drawn cut to the mask's rectangle (SDL's clip rectangle, set only
// when it changes and cleared after the frame); nothing of it shows when that rectangle is empty.
//
// The items of a world pass into a render texture are drawn into an SDL target texture of its size,
// cleared transparent each frame that pass runs; a raw image draws that texture into its rectangle
// (nothing when none was drawn).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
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
struct SDL_Rect;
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
  // Pictures kept put together at their drawn size and tint.
  size_t cachedBakedCount() const;
  // Render textures kept as SDL target textures.
  size_t cachedTargetCount() const { return targets_.size(); }

 private:
  // A texture the window made and keeps while it is used: a rendered text, a fill's colour, a baked
  // picture, a render texture's target.
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
  };
  // A label's runs as last laid out, with what they were laid out from.
  struct LaidOutText {
    struct Run {
      CachedTexture* text;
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
  // The world passes into render textures, each into its target texture.
  void DrawTargets();
  // The target texture of a render texture, made (or remade for a new size) as needed; nullptr when
  // the renderer cannot draw into textures (logged once).
  SDL_Texture* TargetTexture(const RenderTexture& texture);
  void DrawRawImage(const DrawItem& item);
  void DrawQuad(const DrawItem& item);
  // A sliced upright quad of a bordered sprite as nine copies: corners at the border's size, edges
  // stretched along them, the middle both ways; borders wider than the rectangle shrink to fit it.
  // Only UI images are sliced, and those are never mirrored.
  void DrawSliced(const DrawItem& item, SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // Pictures drawn at a size and tint that the software renderer blends slowly (stretched, tinted,
  // faded, sliced into nine) are put together once in a texture of the target's size, tint and
  // pieces included, and drawn again as one plain copy. The key: the source picture and what is
  // drawn of it. A key is kept only from the second frame that asks for it (a size that changes
  // every frame, as a growing bar's or a breathing character's, is drawn as it is), and within a
  // budget of pixels.
  using BakedKey = std::pair<SDL_Texture*, std::array<int, 20>>;
  // The kept picture; nullptr when the caller draws the pieces itself. When `make` comes back true
  // the returned texture is the render target, cleared, for the caller to draw the pieces into
  // (from the source picture without blending), then to call EndBaked.
  SDL_Texture* BeginBaked(const BakedKey& key, int width, int height, bool& make);
  void EndBaked(SDL_Texture* source);
  // Whether that rectangle of the texture is opaque throughout, so that a copy of it at full alpha
  // needs no blending; read from the picture's alpha once per rectangle.
  bool OpaqueRegion(SDL_Texture* texture, const SDL_Rect& source);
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
  // Cuts what is drawn on the screen next to the item's mask rectangle, or to nothing for an item
  // without one; false when the rectangle holds no pixel (the item is not drawn then).
  bool ClipTo(const DrawItem& item);
  void ApplyClip();
  void DrawText(const DrawItem& item);
  void DrawBitmapText(const DrawItem& item, const FontAsset& font);
  // A picture file's path: inside the content folder unless it is absolute.
  std::string PicturePath(const std::string& file) const;
  SDL_Texture* Texture(const std::string& file);
  // The picture mirrored left to right, made when a mirrored sprite of it is first drawn: the
  // software renderer mirrors through a scratch picture on every drawing. nullptr when it cannot be made.
  SDL_Texture* MirroredTexture(const std::string& file);
  _TTF_Font* Font(const std::string& file, int size);
  // The run's text, squeezed to `maxWidth` pixels when it is wider.
  CachedTexture* Text(const std::string& file, int size, uint32_t rgba, const std::string& text, int maxWidth);
  void DropUnusedTexts();
  // The fallback font at that size; nullptr without one.
  _TTF_Font* FallbackFont(int size);
  // The text in the font (0xRRGGBBAA), the characters it lacks from the fallback font when it has
  // them; squeezed to `maxWidth` when it mixes the two.
  SDL_Surface* RenderWithFallback(_TTF_Font* font, int size, const std::string& text, uint32_t rgba, int maxWidth);
  // A bitmap font's missing character from the fallback font, squeezed to its cell; nullptr when
  // the fallback lacks it too.
  CachedTexture* FallbackGlyph(uint32_t code, float fontSize, const Color& color);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  int fillBlend_ = -1;
  // The screen's clip rectangle as set (x, y, width, height in SDL's top-down pixels), when on.
  bool clipOn_ = false;
  std::array<int, 4> clip_{};
  std::unique_ptr<WindowInput> input_;
  DrawList list_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, _TTF_Font*> fonts_;
  std::unordered_map<std::string, CachedTexture> texts_;
  // Scratch of the texts' trim, kept for its capacity.
  std::vector<std::unordered_map<std::string, CachedTexture>::iterator> evictable_;
  // By colour (0xRRGGBB), each as large as the largest rectangle it filled; released when unused
  // as the texts are, and kept within a budget of pixels.
  std::unordered_map<uint32_t, CachedTexture> fills_;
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
  // Mirrored left to right, by file.
  std::unordered_map<std::string, SDL_Texture*> mirrored_;
  // Each loaded picture's alpha, a byte a pixel, rows downward; and what was found of its rectangles.
  struct TextureAlpha {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    std::map<std::array<int, 4>, bool> opaque;
  };
  std::unordered_map<SDL_Texture*, TextureAlpha> alpha_;
  std::map<BakedKey, CachedTexture> baked_;
  int64_t bakedPixels_ = 0;
  // What was drawn into before a picture was baked.
  SDL_Texture* bakingOver_ = nullptr;
  // By render texture; released when neither drawn into nor shown for a while.
  std::unordered_map<const RenderTexture*, CachedTexture> targets_;
  bool targetsUnsupported_ = false;
  // The size of what is being drawn into: the screen, or the render texture of a pass.
  int targetWidth_ = 0;
  int targetHeight_ = 0;
};

}  // namespace platform
