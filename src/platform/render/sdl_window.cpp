#include "platform/render/sdl_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/text_layout.h"
#include "platform/render_texture.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/ui/font_asset.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// Frames a rendered text may go unused before its texture is released.
constexpr int64_t kTextKeepFrames = 120;
// Pixels of the textures kept for translucent fills at most (16 MB); beyond it they fill plainly.
constexpr int64_t kFillTexturePixels = int64_t{4} << 20;
// Pixels of the pictures kept put together at most (16 MB); beyond it they are drawn in pieces.
constexpr int64_t kBakedTexturePixels = int64_t{4} << 20;
// Frames a render texture's target may go neither drawn into nor shown before it is released.
constexpr int64_t kTargetKeepFrames = 30;
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// A light colour of its own for every name, the same on every run.
Color NameColor(const std::string& name) {
  if (name.empty()) return Color::white();
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  const float hue = static_cast<float>(hash % 360u);
  const float s = 0.55f, v = 0.95f;
  const float c = v * s;
  const float h = hue / 60.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  const float m = v - c;
  return {r + m, g + m, b + m, 1.0f};
}

SDL_Vertex Vertex(float x, float y, SDL_Color color, float u = 0.0f, float v = 0.0f) {
  return SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{u, v}};
}

// The code points of a UTF-8 text; a broken byte counts as one unknown character.
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFDu);
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    out.push_back(code);
    i += length;
  }
  return out;
}

// A picture missing at run time: the node's path, once a run, however many frames draw it.
void LogMissingPicture(const SceneNode* node) {
  static std::unordered_set<std::string> logged;
  std::string path;
  for (const SceneNode* at = node; at != nullptr; at = at->parent()) path = path.empty() ? at->name() : at->name() + "/" + path;
  if (path.empty()) path = "(unnamed image)";
  if (logged.insert(path).second) Log::Warning("missing sprite: " + path);
}

// Magenta crossed out in black: nothing a picture of the game is drawn in.
void DrawMissingMark(SDL_Renderer* renderer, const SDL_FRect& target, uint8_t alpha) {
  SDL_SetRenderDrawColor(renderer, 255, 0, 255, alpha);
  SDL_RenderFillRectF(renderer, &target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
  const float right = target.x + target.w - 1.0f, bottom = target.y + target.h - 1.0f;
  SDL_RenderDrawLineF(renderer, target.x, target.y, right, bottom);
  SDL_RenderDrawLineF(renderer, target.x, bottom, right, target.y);
}

// The label's runs placed by its alignment in its rectangle.
std::vector<TextRun> AlignedLayout(const DrawItem& item) {
  std::vector<TextRun> runs = LayoutText(item.text, item.richText, item.fontSize, item.rect.width, item.color);
  AlignRuns(runs, item.fontSize, item.rect.width, item.rect.height, item.alignment);
  return runs;
}

// The surface, or in its place one squeezed to that width when it is wider; nullptr when that fails.
SDL_Surface* Squeezed(SDL_Surface* surface, int maxWidth) {
  if (surface == nullptr || maxWidth >= surface->w) return surface;
  SDL_Surface* squeezed = maxWidth > 0 ? SDL_CreateRGBSurfaceWithFormat(0, maxWidth, surface->h, 32, surface->format->format) : nullptr;
  SDL_Rect to{0, 0, maxWidth, surface->h};
  if (squeezed != nullptr &&
      (SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE) != 0 || SDL_BlitScaled(surface, nullptr, squeezed, &to) != 0)) {
    SDL_FreeSurface(squeezed);
    squeezed = nullptr;
  }
  SDL_FreeSurface(surface);
  return squeezed;
}

}  // namespace

std::optional<KeyCode> KeyFromSdl(int32_t sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(sdlKey);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<KeyCode>(sdlKey);
  switch (sdlKey) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    default: return std::nullopt;
  }
}

void WindowInput::KeyDown(int32_t sdlKey, bool repeat) {
  if (repeat) return;
  if (sdlKey == SDLK_LEFT || sdlKey == SDLK_RIGHT || sdlKey == SDLK_UP || sdlKey == SDLK_DOWN) {
    Arrow(sdlKey, true);
    return;
  }
  if (const std::optional<KeyCode> key = KeyFromSdl(sdlKey)) keyboard_.Press(*key);
}

void WindowInput::KeyUp(int32_t sdlKey) {
  if (sdlKey == SDLK_LEFT || sdlKey == SDLK_RIGHT || sdlKey == SDLK_UP || sdlKey == SDLK_DOWN) {
    Arrow(sdlKey, false);
    return;
  }
  if (const std::optional<KeyCode> key = KeyFromSdl(sdlKey)) keyboard_.Release(*key);
}

void WindowInput::Arrow(int32_t sdlKey, bool down) {
  if (sdlKey == SDLK_LEFT) left_ = down;
  if (sdlKey == SDLK_RIGHT) right_ = down;
  if (sdlKey == SDLK_UP) up_ = down;
  if (sdlKey == SDLK_DOWN) down_ = down;
  keyboard_.SetAxis("Horizontal", static_cast<float>(right_) - static_cast<float>(left_));
  keyboard_.SetAxis("Vertical", static_cast<float>(up_) - static_cast<float>(down_));
}

Vector2 WindowInput::Screen(int x, int y) const {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(screenHeight_ - y) - 0.5f};
}

void WindowInput::MouseDown(int x, int y) {
  if (mouseHeld_) return;
  mouseHeld_ = true;
  keyboard_.PressPointer(0);
  if (touch_) touch_(0, TouchPhase::Began, Screen(x, y));
}

void WindowInput::MouseMove(int x, int y) {
  if (mouseHeld_ && touch_) touch_(0, TouchPhase::Moved, Screen(x, y));
}

void WindowInput::MouseUp(int x, int y) {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  keyboard_.ReleasePointer(0);
  if (touch_) touch_(0, TouchPhase::Ended, Screen(x, y));
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, Keyboard& keyboard, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindow> {
    if (error != nullptr) *error = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(std::string("SDL video: ") + SDL_GetError());
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(std::string("SDL_ttf: ") + TTF_GetError());
  }
  // The software renderer draws into the window's own surface (shared memory on X11), not through
  // an OpenGL texture of it: with a software OpenGL that upload costs more than the whole frame.
  // The environment still decides when it sets the hint.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  std::unique_ptr<SdlWindow> window(new SdlWindow(options, keyboard));
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, SDL_WINDOW_SHOWN);
  if (window->window_ == nullptr) return fail(std::string("window: ") + SDL_GetError());
  // Vsync where the driver has it; the caller paces the frames otherwise.
  if (options.vsync) {
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    window->vsync_ = window->renderer_ != nullptr;
  }
  if (window->renderer_ == nullptr) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
  if (window->renderer_ == nullptr) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (window->renderer_ == nullptr) return fail(std::string("renderer: ") + SDL_GetError());
  if (SDL_RendererInfo info; SDL_GetRendererInfo(window->renderer_, &info) == 0)
    window->vsync_ = window->vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // A renderer without vsync of its own waits for the display's refresh rate; a display that has
  // none (a virtual X server) makes that no wait at all, so the caller paces the frames then.
  if (SDL_DisplayMode mode; window->vsync_ && (SDL_GetWindowDisplayMode(window->window_, &mode) != 0 || mode.refresh_rate <= 0))
    window->vsync_ = false;
  SDL_SetRenderDrawBlendMode(window->renderer_, SDL_BLENDMODE_BLEND);
  return window;
}

SdlWindow::SdlWindow(Options options, Keyboard& keyboard)
    : options_(std::move(options)), input_(std::make_unique<WindowInput>(keyboard)), fallbackFont_(kFallbackFont) {
  input_->SetScreenHeight(options_.height);
  // Taken by the UI's pointer routing in its next frame; without an event system nothing reads them.
  input_->SetTouchHandler([](int finger, TouchPhase phase, Vector2 screen) {
    if (EventSystem* events = EventSystem::current()) events->InjectTouch({finger, phase, screen});
  });
}

SdlWindow::~SdlWindow() {
  for (auto& [key, text] : texts_)
    if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
  for (auto& [key, fill] : fills_) SDL_DestroyTexture(fill.texture);
  for (auto& [key, cached] : baked_)
    if (cached.texture != nullptr) SDL_DestroyTexture(cached.texture);
  for (auto& [key, target] : targets_)
    if (target.texture != nullptr) SDL_DestroyTexture(target.texture);
  for (auto& [key, font] : fonts_)
    if (font != nullptr) TTF_CloseFont(font);
  for (auto& [key, texture] : textures_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [key, texture] : mirrored_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_KEYDOWN: input_->KeyDown(event.key.keysym.sym, event.key.repeat != 0); break;
      case SDL_KEYUP: input_->KeyUp(event.key.keysym.sym); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input_->MouseDown(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input_->MouseUp(event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION: input_->MouseMove(event.motion.x, event.motion.y); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          Application::NotifyPause(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
          Application::NotifyPause(false);
        break;
      default: break;
    }
  }
}

void SdlWindow::Present(const Engine& engine) {
  ++frame_;
  list_.Build(engine, options_.width, options_.height);
  Draw();
  SDL_RenderPresent(renderer_);
  DropUnusedTexts();
}

void SdlWindow::SetFillBlend(int mode) {
  if (mode == fillBlend_) return;
  fillBlend_ = mode;
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
}

bool SdlWindow::ClipTo(const DrawItem& item) {
  if (!item.clipped) {
    if (clipOn_) {
      clipOn_ = false;
      ApplyClip();
    }
    return true;
  }
  // Whole pixels of the screen, rows downward.
  const int left = std::max(static_cast<int>(std::lround(item.clip.xMin())), 0);
  const int right = std::min(static_cast<int>(std::lround(item.clip.xMax())), options_.width);
  const int top = std::max(options_.height - static_cast<int>(std::lround(item.clip.yMax())), 0);
  const int bottom = std::min(options_.height - static_cast<int>(std::lround(item.clip.yMin())), options_.height);
  // SDL takes an empty clip rectangle for none at all.
  if (right <= left || bottom <= top) return false;
  const std::array<int, 4> clip{left, top, right - left, bottom - top};
  if (clipOn_ && clip == clip_) return true;
  clipOn_ = true;
  clip_ = clip;
  ApplyClip();
  return true;
}

void SdlWindow::ApplyClip() {
  if (!clipOn_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{clip_[0], clip_[1], clip_[2], clip_[3]};
  SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlWindow::HidesScreen(const DrawItem& item) {
  if (item.kind != DrawItem::Kind::Quad || item.target != nullptr || item.rotation != 0.0f || item.radialFill ||
      Byte(item.color.a) != 255)
    return false;
  // A mask's rectangle short of the screen lets what lies around it show.
  if (item.clipped && (item.clip.xMin() > 0.0f || item.clip.yMin() > 0.0f ||
                       item.clip.xMax() < static_cast<float>(options_.width) ||
                       item.clip.yMax() < static_cast<float>(options_.height)))
    return false;
  if (item.sprite != nullptr && !item.sprite->texture.empty() && Texture(item.sprite->texture) != nullptr) return false;
  return item.rect.x <= 0.0f && item.rect.y <= 0.0f && item.rect.x + item.rect.width >= static_cast<float>(options_.width) &&
         item.rect.y + item.rect.height >= static_cast<float>(options_.height);
}

void SdlWindow::Draw() {
  SetFillBlend(SDL_BLENDMODE_BLEND);
  DrawTargets();
  targetWidth_ = options_.width;
  targetHeight_ = options_.height;
  // Whatever lies under the last opaque plain quad over the whole screen (a field's ground, a
  // loading screen) is not seen: drawing starts there, without clearing.
  const std::vector<DrawItem>& items = list_.items();
  size_t first = items.size();
  while (first > 0 && !HidesScreen(items[first - 1])) --first;
  if (first == 0) {
    SDL_SetRenderDrawColor(renderer_, 24, 26, 32, 255);
    SDL_RenderClear(renderer_);
  } else {
    --first;
  }
  for (size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    // Drawn into its render texture above.
    if (item.target != nullptr) continue;
    if (!ClipTo(item)) continue;
    if (item.kind == DrawItem::Kind::Quad) {
      DrawQuad(item);
    } else if (item.kind == DrawItem::Kind::RawImage) {
      DrawRawImage(item);
    } else {
      DrawText(item);
    }
  }
  // The next frame (and a read of the pixels) starts uncut.
  if (clipOn_) {
    clipOn_ = false;
    ApplyClip();
  }
}

SDL_Texture* SdlWindow::TargetTexture(const RenderTexture& texture) {
  const int width = texture.width(), height = texture.height();
  if (width <= 0 || height <= 0) return nullptr;
  CachedTexture& target = targets_[&texture];
  target.lastUsed = frame_;
  if (target.texture != nullptr && target.width == width && target.height == height) return target.texture;
  if (target.texture != nullptr) SDL_DestroyTexture(target.texture);
  target = {nullptr, width, height, frame_};
  if (targetsUnsupported_) return nullptr;
  target.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target.texture == nullptr) {
    // Once for the run: the raw images show nothing.
    targetsUnsupported_ = true;
    Log::Error(std::string("render textures cannot be drawn: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
  return target.texture;
}

void SdlWindow::DrawTargets() {
  const std::vector<const RenderTexture*>& passes = list_.targets();
  if (passes.empty()) return;
  // Each cleared to transparent, then its passes' items (the list's first ones) drawn into it.
  for (const RenderTexture* pass : passes) {
    SDL_Texture* texture = TargetTexture(*pass);
    if (texture == nullptr || SDL_SetRenderTarget(renderer_, texture) != 0) continue;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
  }
  const RenderTexture* current = nullptr;
  bool drawable = false;
  for (const DrawItem& item : list_.items()) {
    if (item.target == nullptr) continue;
    if (item.target != current) {
      current = item.target;
      const auto found = targets_.find(current);
      drawable = found != targets_.end() && found->second.texture != nullptr &&
                 SDL_SetRenderTarget(renderer_, found->second.texture) == 0;
      if (drawable) {
        targetWidth_ = found->second.width;
        targetHeight_ = found->second.height;
      }
    }
    if (drawable && item.kind == DrawItem::Kind::Quad) DrawQuad(item);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlWindow::DrawRawImage(const DrawItem& item) {
  if (item.source == nullptr) return;
  const auto found = targets_.find(item.source);
  if (found == targets_.end() || found->second.texture == nullptr) return;
  CachedTexture& target = found->second;
  const SDL_Color color{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
  if (color.a == 0) return;
  target.lastUsed = frame_;
  // The uv rectangle's fractions run upward from the bottom-left corner; the texture's rows downward.
  const auto fraction = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
  const float u0 = fraction(item.uv.x), u1 = fraction(item.uv.x + item.uv.width);
  const float v0 = fraction(item.uv.y), v1 = fraction(item.uv.y + item.uv.height);
  const float w = static_cast<float>(target.width), h = static_cast<float>(target.height);
  const SDL_Rect source{static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround((1.0f - v1) * h)),
                        static_cast<int>(std::lround((u1 - u0) * w)), static_cast<int>(std::lround((v1 - v0) * h))};
  if (source.w <= 0 || source.h <= 0) return;
  const SDL_FRect to{item.rect.x, static_cast<float>(options_.height) - (item.rect.y + item.rect.height), item.rect.width,
                     item.rect.height};
  SDL_SetTextureColorMod(target.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(target.texture, color.a);
  SDL_RenderCopyF(renderer_, target.texture, &source, &to);
}

void SdlWindow::DrawSliced(const DrawItem& item, SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const Sprite& sprite = *item.sprite;
  // Source edges in the texture's pixels, rows downward: the top border comes first.
  const int sx[4] = {static_cast<int>(std::lround(sprite.textureOrigin.x)),
                     static_cast<int>(std::lround(sprite.textureOrigin.x + sprite.borderLeft)),
                     static_cast<int>(std::lround(sprite.textureOrigin.x + sprite.rectSize.x - sprite.borderRight)),
                     static_cast<int>(std::lround(sprite.textureOrigin.x + sprite.rectSize.x))};
  const int sy[4] = {static_cast<int>(std::lround(sprite.textureOrigin.y)),
                     static_cast<int>(std::lround(sprite.textureOrigin.y + sprite.borderTop)),
                     static_cast<int>(std::lround(sprite.textureOrigin.y + sprite.rectSize.y - sprite.borderBottom)),
                     static_cast<int>(std::lround(sprite.textureOrigin.y + sprite.rectSize.y))};
  float left = sprite.borderLeft * item.sliceScale, right = sprite.borderRight * item.sliceScale;
  float top = sprite.borderTop * item.sliceScale, bottom = sprite.borderBottom * item.sliceScale;
  const float w = item.rect.width, h = item.rect.height;
  if (left + right > w && left + right > 0.0f) {
    const float f = w / (left + right);
    left *= f;
    right *= f;
  }
  if (top + bottom > h && top + bottom > 0.0f) {
    const float f = h / (top + bottom);
    top *= f;
    bottom *= f;
  }
  // Target edges rounded to whole pixels, so neighbouring pieces meet without a seam.
  const float x0 = item.rect.x, y0 = static_cast<float>(options_.height) - (item.rect.y + h);
  const int dx[4] = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(x0 + left)),
                     static_cast<int>(std::lround(x0 + w - right)), static_cast<int>(std::lround(x0 + w))};
  const int dy[4] = {static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(y0 + top)),
                     static_cast<int>(std::lround(y0 + h - bottom)), static_cast<int>(std::lround(y0 + h))};
  BakedKey key{texture, {1, r, g, b, a}};
  for (int i = 0; i < 4; ++i) {
    key.second[static_cast<size_t>(5 + i)] = sx[i];
    key.second[static_cast<size_t>(9 + i)] = sy[i];
  }
  for (int i = 1; i < 4; ++i) {
    key.second[static_cast<size_t>(12 + i)] = dx[i] - dx[0];
    key.second[static_cast<size_t>(15 + i)] = dy[i] - dy[0];
  }
  bool make = false;
  if (SDL_Texture* whole = BeginBaked(key, dx[3] - dx[0], dy[3] - dy[0], make)) {
    if (make) {
      SDL_SetTextureColorMod(texture, r, g, b);
      SDL_SetTextureAlphaMod(texture, a);
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          const SDL_Rect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
          const SDL_Rect target{dx[column] - dx[0], dy[row] - dy[0], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
          if (source.w > 0 && source.h > 0 && target.w > 0 && target.h > 0) SDL_RenderCopy(renderer_, texture, &source, &target);
        }
      }
      EndBaked(texture);
    }
    const SDL_Rect target{dx[0], dy[0], dx[3] - dx[0], dy[3] - dy[0]};
    SDL_RenderCopy(renderer_, whole, nullptr, &target);
    return;
  }
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      const SDL_Rect target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
      if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) continue;
      SDL_RenderCopy(renderer_, texture, &source, &target);
    }
  }
}

SDL_Texture* SdlWindow::BeginBaked(const BakedKey& key, int width, int height, bool& make) {
  make = false;
  if (width <= 0 || height <= 0) return nullptr;
  CachedTexture& cached = baked_[key];
  const bool seenBefore = cached.lastUsed != 0 && cached.lastUsed < frame_;
  cached.lastUsed = frame_;
  if (cached.texture != nullptr || !seenBefore) return cached.texture;
  if (bakedPixels_ + int64_t{width} * height > kBakedTexturePixels) return nullptr;
  SDL_Texture* whole = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (whole == nullptr) return nullptr;
  bakingOver_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, whole) != 0) {
    SDL_DestroyTexture(whole);
    return nullptr;
  }
  // The whole picture is put together; the screen's mask cuts its copy.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetFillBlend(SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(key.first, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
  cached = {whole, width, height, frame_};
  bakedPixels_ += int64_t{width} * height;
  make = true;
  return whole;
}

void SdlWindow::EndBaked(SDL_Texture* source) {
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, bakingOver_);
  // Back on the screen: its clip rectangle again.
  if (bakingOver_ == nullptr && clipOn_) ApplyClip();
  bakingOver_ = nullptr;
}

size_t SdlWindow::cachedBakedCount() const {
  size_t count = 0;
  for (const auto& [key, cached] : baked_) count += cached.texture != nullptr ? 1 : 0;
  return count;
}

bool SdlWindow::OpaqueRegion(SDL_Texture* texture, const SDL_Rect& source) {
  const auto found = alpha_.find(texture);
  if (found == alpha_.end()) return false;
  TextureAlpha& picture = found->second;
  const std::array<int, 4> key{source.x, source.y, source.w, source.h};
  if (const auto known = picture.opaque.find(key); known != picture.opaque.end()) return known->second;
  bool opaque = source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 && source.x + source.w <= picture.width &&
                source.y + source.h <= picture.height;
  for (int y = source.y; opaque && y < source.y + source.h; ++y) {
    const uint8_t* row = picture.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.width);
    for (int x = source.x; x < source.x + source.w; ++x)
      if (row[x] != 255) {
        opaque = false;
        break;
      }
  }
  picture.opaque.emplace(key, opaque);
  return opaque;
}

void SdlWindow::DrawQuad(const DrawItem& item) {
  if (item.missingPicture) {
    const uint8_t alpha = Byte(item.color.a);
    if (alpha == 0) return;
    LogMissingPicture(item.node);
    SetFillBlend(SDL_BLENDMODE_BLEND);
    const float top = static_cast<float>(targetHeight_) - (item.rect.y + item.rect.height);
    DrawMissingMark(renderer_, SDL_FRect{item.rect.x, top, item.rect.width, item.rect.height}, alpha);
    return;
  }
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  if (item.sprite != nullptr && !item.sprite->texture.empty()) {
    texture = Texture(item.sprite->texture);
    if (texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) texture = nullptr;
  }
  // A picture drawn from its texture keeps its own colours.
  const Color tint = texture != nullptr ? Color::white() : NameColor(item.pictureName);
  const SDL_Color color{Byte(item.color.r * tint.r), Byte(item.color.g * tint.g), Byte(item.color.b * tint.b), Byte(item.color.a)};
  if (color.a == 0) return;
  // Of the screen, or of the render texture drawn into.
  const float height = static_cast<float>(targetHeight_);
  // Corners about the centre, turned by the rotation, in SDL's top-down pixels.
  const float cx = item.rect.x + item.rect.width / 2.0f;
  const float cy = height - (item.rect.y + item.rect.height / 2.0f);
  const float radians = item.rotation * 3.14159265f / 180.0f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const float hw = item.rect.width / 2.0f, hh = item.rect.height / 2.0f;
  // Texture coordinates of a corner: the sprite's rectangle in its texture, the shown part of it.
  auto uv = [&](float dx, float dy) -> SDL_FPoint {
    if (texture == nullptr) return {0.0f, 0.0f};
    float fx = hw > 0.0f ? (dx / hw + 1.0f) / 2.0f : 0.0f;
    const float fy = hh > 0.0f ? (dy / hh + 1.0f) / 2.0f : 0.0f;
    if (item.flipX) fx = 1.0f - fx;
    const float sx = item.sprite->textureOrigin.x + (item.uv.x + fx * item.uv.width) * item.sprite->rectSize.x;
    // The list's fractions run upward; the texture's rows downward.
    const float sy = item.sprite->textureOrigin.y + (1.0f - (item.uv.y + fy * item.uv.height)) * item.sprite->rectSize.y;
    return {sx / static_cast<float>(textureWidth), sy / static_cast<float>(textureHeight)};
  };
  auto corner = [&](float dx, float dy) {
    const SDL_FPoint t = uv(dx, dy);
    // dy is upward in the list; SDL's y grows downward.
    return Vertex(cx + dx * cs - dy * sn, cy - (dx * sn + dy * cs), color, t.x, t.y);
  };
  if (item.radialFill) {
    // A fan from the centre clockwise from the top, over the filled share of the turn.
    std::vector<SDL_Vertex> fan;
    const int steps = std::max(2, static_cast<int>(std::ceil(item.fillAmount * 32.0f)));
    const float sweep = item.fillAmount * 2.0f * 3.14159265f;
    for (int i = 0; i < steps; ++i) {
      const float a0 = sweep * static_cast<float>(i) / static_cast<float>(steps);
      const float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
      fan.push_back(corner(0.0f, 0.0f));
      fan.push_back(corner(std::sin(a0) * hw, std::cos(a0) * hh));
      fan.push_back(corner(std::sin(a1) * hw, std::cos(a1) * hh));
    }
    SDL_RenderGeometry(renderer_, texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  if (item.sliced && texture != nullptr && item.rotation == 0.0f) {
    DrawSliced(item, texture, color.r, color.g, color.b, color.a);
    return;
  }
  const SDL_FRect target{cx - hw, cy - hh, item.rect.width, item.rect.height};
  // Upright quads take the renderer's rectangle paths, much cheaper in software than triangles.
  if (item.rotation == 0.0f && texture == nullptr) {
    // An opaque fill is a copy: blending it pixel by pixel costs the software renderer most of a frame.
    if (color.a != 255 && FillTranslucent(target, color.r, color.g, color.b, color.a)) return;
    SetFillBlend(color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (color.a == 255) {
      FillOpaque(target);
    } else {
      SDL_RenderFillRectF(renderer_, &target);
    }
    return;
  }
  // A picture, upright or turned, is a copy of its rectangle: the software renderer turns a
  // picture far more cheaply than it fills two textured triangles.
  if (texture != nullptr) {
    const SDL_FPoint a = uv(-hw, hh), b = uv(hw, -hh);
    const float u0 = std::min(a.x, b.x), u1 = std::max(a.x, b.x);
    const SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(textureWidth))),
                          static_cast<int>(std::lround(a.y * static_cast<float>(textureHeight))),
                          static_cast<int>(std::lround((u1 - u0) * static_cast<float>(textureWidth))),
                          static_cast<int>(std::lround((b.y - a.y) * static_cast<float>(textureHeight)))};
    // Stretched, tinted or faded at a size kept from frame to frame: copied from its baked picture.
    const int width = static_cast<int>(std::lround(target.w)), height = static_cast<int>(std::lround(target.h));
    if (item.rotation == 0.0f && (width != source.w || height != source.h || color.r != 255 || color.g != 255 ||
                                  color.b != 255 || color.a != 255)) {
      const BakedKey key{texture, {2, color.r, color.g, color.b, color.a, source.x, source.y, source.w, source.h, width, height,
                                   item.flipX ? 1 : 0}};
      bool make = false;
      if (SDL_Texture* whole = BeginBaked(key, width, height, make)) {
        if (make) {
          SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
          SDL_SetTextureAlphaMod(texture, color.a);
          const SDL_Rect into{0, 0, width, height};
          SDL_RenderCopyEx(renderer_, texture, &source, &into, 0.0, nullptr, item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
          EndBaked(texture);
        }
        const SDL_Rect to{static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), width, height};
        SDL_RenderCopy(renderer_, whole, nullptr, &to);
        return;
      }
    }
    if (item.flipX && item.rotation == 0.0f) {
      if (SDL_Texture* mirrored = MirroredTexture(item.sprite->texture)) {
        const SDL_Rect from{textureWidth - (source.x + source.w), source.y, source.w, source.h};
        SDL_SetTextureColorMod(mirrored, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(mirrored, color.a);
        SDL_RenderCopyF(renderer_, mirrored, &from, &target);
        return;
      }
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // An opaque picture at full alpha (a map's ground) is copied, not blended pixel by pixel.
    const bool copied = color.a == 255 && item.rotation == 0.0f && OpaqueRegion(texture, source);
    if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // The list turns counter-clockwise with y upward; SDL clockwise with y downward.
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -static_cast<double>(item.rotation), nullptr,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (copied) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return;
  }
  const SDL_Vertex vertices[4] = {corner(-hw, hh), corner(hw, hh), corner(hw, -hh), corner(-hw, -hh)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void SdlWindow::FillOpaque(const SDL_FRect& target) {
  // The pixels the software renderer fills for that rectangle: it truncates each value and fills at
  // least one pixel each way.
  const int x0 = static_cast<int>(target.x), y = static_cast<int>(target.y);
  const int x1 = x0 + std::max(static_cast<int>(target.w), 1), h = std::max(static_cast<int>(target.h), 1);
  // SDL's 32-bit fill streams 64-byte blocks past the cache, which is fast for whole cache lines and
  // many times slower for blocks that straddle two. Cut at every 16th column (64 bytes: the window's
  // rows start on a cache line when its width is a multiple of 16), the middle piece streams whole
  // lines and the edges, narrower than a block, are written plainly. Same pixels, same colour.
  const int left = std::max(x0, 0), right = std::min(x1, targetWidth_);
  if (right <= left) return;
  const int innerLeft = std::min((left + 15) / 16 * 16, right), innerRight = std::max(right / 16 * 16, innerLeft);
  SDL_FRect pieces[3];
  int count = 0;
  auto piece = [&](int from, int to) {
    if (to > from)
      pieces[count++] = {static_cast<float>(from), static_cast<float>(y), static_cast<float>(to - from), static_cast<float>(h)};
  };
  if (innerRight > innerLeft) {
    piece(left, innerLeft);
    piece(innerLeft, innerRight);
    piece(innerRight, right);
  } else {
    // No whole block inside: two edges, each narrower than one.
    piece(left, innerLeft);
    piece(innerLeft, right);
  }
  SDL_RenderFillRectsF(renderer_, pieces, count);
}

bool SdlWindow::FillTranslucent(const SDL_FRect& target, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // The pixels a fill of that rectangle covers (as FillOpaque), inside what is drawn into.
  const int x0 = static_cast<int>(target.x), y0 = static_cast<int>(target.y);
  const int x1 = x0 + std::max(static_cast<int>(target.w), 1), y1 = y0 + std::max(static_cast<int>(target.h), 1);
  const int left = std::max(x0, 0), right = std::min(x1, targetWidth_);
  const int top = std::max(y0, 0), bottom = std::min(y1, targetHeight_);
  if (right <= left || bottom <= top) return true;
  const int w = right - left, h = bottom - top;
  const uint32_t rgb = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  CachedTexture* fill = nullptr;
  if (const auto found = fills_.find(rgb); found != fills_.end()) fill = &found->second;
  if (fill == nullptr || fill->width < w || fill->height < h) {
    // Made, or grown to the larger rectangle, within the budget.
    const int width = fill != nullptr ? std::max(fill->width, w) : w;
    const int height = fill != nullptr ? std::max(fill->height, h) : h;
    const int64_t kept = fill != nullptr ? int64_t{fill->width} * fill->height : 0;
    if (fillPixels_ - kept + int64_t{width} * height > kFillTexturePixels) return false;
    SDL_Texture* texture = nullptr;
    // No alpha channel: the copy blends by the texture's alpha alone, the blitter's fast path.
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
      texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
    }
    if (texture == nullptr) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (fill == nullptr || fill->width < w || fill->height < h) {
      fill = &fills_[rgb];
    } else {
      SDL_DestroyTexture(fill->texture);
    }
    fillPixels_ += int64_t{width} * height - kept;
    *fill = {texture, width, height, 0};
  }
  fill->lastUsed = frame_;
  SDL_SetTextureAlphaMod(fill->texture, a);
  const SDL_Rect source{0, 0, w, h};
  const SDL_FRect to{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, fill->texture, &source, &to);
  return true;
}

std::string SdlWindow::PicturePath(const std::string& file) const {
  // Sprites name theirs inside the content folder; fonts carry full paths.
  return options_.contentFolder.empty() || (!file.empty() && file.front() == '/') ? file : options_.contentFolder + "/" + file;
}

SDL_Texture* SdlWindow::Texture(const std::string& file) {
  if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
  const std::string path = PicturePath(file);
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* surface = SDL_LoadBMP(path.c_str())) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Its alpha, for the rectangles that need no blending.
    SDL_Surface* argb = texture != nullptr ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb != nullptr && SDL_LockSurface(argb) == 0) {
      TextureAlpha& picture = alpha_[texture];
      picture.width = argb->w;
      picture.height = argb->h;
      picture.alpha.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
      for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
          picture.alpha[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + static_cast<size_t>(x)] = static_cast<uint8_t>(row[x] >> 24);
      }
      SDL_UnlockSurface(argb);
    }
    if (argb != nullptr) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
  }
  if (texture == nullptr) Log::Error("texture " + path + " could not be loaded: " + SDL_GetError());
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(file, texture);
  return texture;
}

SDL_Texture* SdlWindow::MirroredTexture(const std::string& file) {
  if (const auto found = mirrored_.find(file); found != mirrored_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  SDL_Surface* loaded = SDL_LoadBMP(PicturePath(file).c_str());
  SDL_Surface* argb = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (argb != nullptr && SDL_LockSurface(argb) == 0) {
    for (int y = 0; y < argb->h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
      std::reverse(row, row + argb->w);
    }
    SDL_UnlockSurface(argb);
    texture = SDL_CreateTextureFromSurface(renderer_, argb);
  }
  if (argb != nullptr) SDL_FreeSurface(argb);
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  mirrored_.emplace(file, texture);
  return texture;
}

void SdlWindow::DrawText(const DrawItem& item) {
  if (item.font != nullptr && item.font->isBitmap()) {
    DrawBitmapText(item, *item.font);
    return;
  }
  const int size = std::max(1, static_cast<int>(std::lround(item.fontSize)));
  const std::string& file = item.font != nullptr && !item.font->file.empty() ? item.font->file
                            : !options_.defaultFontFile.empty()                ? options_.defaultFontFile
                                                                               : fallbackFont_;
  const float top = static_cast<float>(options_.height) - (item.rect.y + item.rect.height);
  // A label drawn as it was the frame before reuses its laid-out runs: no layout, no cache key.
  bool reuse = false;
  LaidOutText& laid = Layout(item, file, reuse);
  if (!reuse) {
    for (const TextRun& run : AlignedLayout(item)) {
      const uint32_t rgba = (uint32_t{Byte(run.color.r)} << 24) | (uint32_t{Byte(run.color.g)} << 16) |
                            (uint32_t{Byte(run.color.b)} << 8) | uint32_t{Byte(run.color.a)};
      if ((rgba & 0xFFu) == 0) continue;
      // The glyphs fill the run's width in the fixed metric, squeezed when they are wider.
      const float width = static_cast<float>(run.cells) * item.fontSize / 2.0f;
      CachedTexture* text = Text(file, size, rgba, run.text, static_cast<int>(width));
      if (text == nullptr) continue;
      laid.runs.push_back({text, run.x, run.y, static_cast<float>(text->width)});
    }
  }
  for (const LaidOutText::Run& run : laid.runs) {
    run.text->lastUsed = frame_;
    const SDL_FRect target{item.rect.x + run.x, top + run.y, run.width, static_cast<float>(run.text->height)};
    SDL_RenderCopyF(renderer_, run.text->texture, nullptr, &target);
  }
}

bool SdlWindow::LaidOutText::Matches(const DrawItem& item, const std::string& fontFile) {
  if (valid && text == item.text && richText == item.richText && fontSize == item.fontSize && width == item.rect.width &&
      height == item.rect.height && alignment == item.alignment &&
      color == item.color && file == fontFile)
    return true;
  valid = true;
  text = item.text;
  richText = item.richText;
  fontSize = item.fontSize;
  width = item.rect.width;
  height = item.rect.height;
  alignment = item.alignment;
  color = item.color;
  file = fontFile;
  runs.clear();
  glyphs.clear();
  return false;
}

SdlWindow::LaidOutText& SdlWindow::Layout(const DrawItem& item, const std::string& fontFile, bool& reuse) {
  LaidOutText& laid = item.label != nullptr ? layouts_[item.label] : scratchLayout_;
  if (item.label == nullptr) laid.valid = false;
  laid.lastUsed = frame_;
  reuse = laid.Matches(item, fontFile);
  return laid;
}

void SdlWindow::DrawBitmapText(const DrawItem& item, const FontAsset& font) {
  SDL_Texture* atlas = Texture(font.atlasFile);
  if (atlas == nullptr || font.pointSize <= 0) return;
  bool reuse = false;
  LaidOutText& laid = Layout(item, font.atlasFile, reuse);
  if (!reuse) {
    const float scale = item.fontSize / static_cast<float>(font.pointSize);
    const float advance = item.fontSize / 2.0f;
    const auto missing = font.glyphs.find(static_cast<uint32_t>('?'));
    for (const TextRun& run : AlignedLayout(item)) {
      float x = run.x;
      for (uint32_t code : CodePoints(run.text)) {
        // A wide character's cell is two of the others'.
        const float cell = advance * static_cast<float>(CharacterCells(code));
        auto glyph = font.glyphs.find(code);
        if (glyph == font.glyphs.end() && code != ' ') {
          if (CachedTexture* drawn = FallbackGlyph(code, item.fontSize, run.color)) {
            const float w = static_cast<float>(drawn->width);
            laid.runs.push_back({drawn, x + (cell - w) / 2.0f, run.y, w});
            x += cell;
            continue;
          }
        }
        if (glyph == font.glyphs.end()) glyph = missing;
        if (glyph != font.glyphs.end() && code != ' ') {
          const FontAsset::Glyph& g = glyph->second;
          // Centred in its cell of the fixed metric.
          const float w = static_cast<float>(g.width) * scale, h = static_cast<float>(g.height) * scale;
          laid.glyphs.push_back({g.x, g.y, g.width, g.height, x + (cell - w) / 2.0f, run.y, w, h, Byte(run.color.r),
                                 Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)});
        }
        x += cell;
      }
    }
  }
  const float top = static_cast<float>(options_.height) - (item.rect.y + item.rect.height);
  for (const LaidOutText::Glyph& g : laid.glyphs) {
    SDL_SetTextureColorMod(atlas, g.r, g.g, g.b);
    SDL_SetTextureAlphaMod(atlas, g.a);
    const SDL_Rect source{g.sx, g.sy, g.sw, g.sh};
    const SDL_FRect target{item.rect.x + g.x, top + g.y, g.width, g.height};
    SDL_RenderCopyF(renderer_, atlas, &source, &target);
  }
  SDL_SetTextureColorMod(atlas, 255, 255, 255);
  SDL_SetTextureAlphaMod(atlas, 255);
  // Characters from the fallback font.
  for (const LaidOutText::Run& run : laid.runs) {
    run.text->lastUsed = frame_;
    const SDL_FRect target{item.rect.x + run.x, top + run.y, run.width, static_cast<float>(run.text->height)};
    SDL_RenderCopyF(renderer_, run.text->texture, nullptr, &target);
  }
}

SdlWindow::CachedTexture* SdlWindow::FallbackGlyph(uint32_t code, float fontSize, const Color& color) {
  const int size = std::max(1, static_cast<int>(std::lround(fontSize)));
  TTF_Font* fallback = FallbackFont(size);
  if (fallback == nullptr || TTF_GlyphIsProvided32(fallback, code) == 0) return nullptr;
  std::string text;
  AppendUtf8(text, static_cast<char32_t>(code));
  const uint32_t rgba = (uint32_t{Byte(color.r)} << 24) | (uint32_t{Byte(color.g)} << 16) | (uint32_t{Byte(color.b)} << 8) |
                        uint32_t{Byte(color.a)};
  return Text(options_.fallbackFontFile, size, rgba, text, static_cast<int>(fontSize / 2.0f * static_cast<float>(CharacterCells(code))));
}

_TTF_Font* SdlWindow::Font(const std::string& file, int size) {
  const std::string key = file + "#" + std::to_string(size);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) Log::Error("font " + file + " could not be opened: " + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}

_TTF_Font* SdlWindow::FallbackFont(int size) {
  if (fallbackMissing_ || options_.fallbackFontFile.empty()) return nullptr;
  const std::string key = options_.fallbackFontFile + "#" + std::to_string(size);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(options_.fallbackFontFile.c_str(), size);
  if (font == nullptr) {
    // Once for the whole run, not once a size: the texts draw as without it.
    fallbackMissing_ = true;
    Log::Warning("fallback font " + options_.fallbackFontFile + " could not be opened (" + TTF_GetError() +
                 "): characters the fonts lack show as missing glyphs");
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

SDL_Surface* SdlWindow::RenderWithFallback(_TTF_Font* font, int size, const std::string& text, uint32_t rgba, int maxWidth) {
  const SDL_Color color{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
                        static_cast<uint8_t>(rgba)};
  // Pieces of one font each: the font's characters, and those it lacks that the fallback has.
  struct Piece {
    TTF_Font* font;
    std::string text;
    // Cells of the fixed metric.
    int cells;
  };
  std::vector<Piece> pieces;
  TTF_Font* fallback = nullptr;
  bool looked = false;
  for (uint32_t code : CodePoints(text)) {
    TTF_Font* use = font;
    if (TTF_GlyphIsProvided32(font, code) == 0) {
      if (!looked) fallback = FallbackFont(size);
      looked = true;
      if (fallback != nullptr && fallback != font && TTF_GlyphIsProvided32(fallback, code) != 0) use = fallback;
    }
    if (pieces.empty() || pieces.back().font != use) pieces.push_back({use, {}, 0});
    AppendUtf8(pieces.back().text, static_cast<char32_t>(code));
    pieces.back().cells += CharacterCells(code);
  }
  if (pieces.size() <= 1 && (pieces.empty() || pieces.front().font == font)) return TTF_RenderUTF8_Blended(font, text.c_str(), color);
  // Side by side on one baseline, as high as the tallest font needs above and below it. Each piece
  // is squeezed into its own cells' share of the width, so Hangul leaves the font's characters as
  // they draw alone.
  std::vector<std::pair<SDL_Surface*, int>> made;
  int width = 0, above = 0, below = 0;
  int64_t total = 0, before = 0;
  for (const Piece& piece : pieces) total += piece.cells;
  for (const Piece& piece : pieces) {
    const int share = static_cast<int>(maxWidth * (before + piece.cells) / total - maxWidth * before / total);
    before += piece.cells;
    SDL_Surface* surface = Squeezed(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), color), share);
    if (surface == nullptr) continue;
    const int ascent = TTF_FontAscent(piece.font);
    made.push_back({surface, ascent});
    width += surface->w;
    above = std::max(above, ascent);
    below = std::max(below, surface->h - ascent);
  }
  SDL_Surface* joined = width > 0 && above + below > 0
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, above + below, 32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
  if (joined != nullptr) SDL_FillRect(joined, nullptr, 0);
  int x = 0;
  for (auto& [surface, ascent] : made) {
    if (joined != nullptr) {
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_Rect to{x, above - ascent, surface->w, surface->h};
      SDL_BlitSurface(surface, nullptr, joined, &to);
    }
    x += surface->w;
    SDL_FreeSurface(surface);
  }
  return joined;
}

SdlWindow::CachedTexture* SdlWindow::Text(const std::string& file, int size, uint32_t rgba, const std::string& text,
                                       int maxWidth) {
  std::string key = file;
  key += '\n';
  key += std::to_string(size);
  key += '\n';
  key += std::to_string(rgba);
  key += '\n';
  key += std::to_string(maxWidth);
  key += '\n';
  key += text;
  if (const auto found = texts_.find(key); found != texts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture != nullptr ? &found->second : nullptr;
  }
  CachedTexture made;
  made.lastUsed = frame_;
  if (TTF_Font* font = Font(file, size)) {
    if (SDL_Surface* surface = RenderWithFallback(font, size, text, rgba, maxWidth)) {
      // Squeezed once here rather than by every frame's copy: the software renderer's scaled blend
      // is several times slower than its plain one.
      surface = Squeezed(surface, maxWidth);
      if (surface != nullptr) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
      }
    }
  }
  const auto inserted = texts_.emplace(std::move(key), made).first;
  return inserted->second.texture != nullptr ? &inserted->second : nullptr;
}

void SdlWindow::DropUnusedTexts() {
  // Layouts not drawn this frame go first: the texts of those left were all used just now.
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    if (it->second.lastUsed != frame_) {
      it = layouts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (frame_ - it->second.lastUsed > kTargetKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = baked_.begin(); it != baked_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      bakedPixels_ -= int64_t{it->second.width} * it->second.height;
      it = baked_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = fills_.begin(); it != fills_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      fillPixels_ -= int64_t{it->second.width} * it->second.height;
      it = fills_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // A label that shows a new text every frame (a counter) would otherwise keep a texture of each
  // for the whole while: past the limit the least recently used go. Texts this frame drew stay even
  // past the limit, as the kept layouts point at them.
  if (texts_.size() <= options_.textCacheLimit) return;
  evictable_.clear();
  for (auto it = texts_.begin(); it != texts_.end(); ++it)
    if (it->second.lastUsed != frame_) evictable_.push_back(it);
  const size_t excess = std::min(texts_.size() - options_.textCacheLimit, evictable_.size());
  if (excess == 0) return;
  std::nth_element(evictable_.begin(), evictable_.begin() + static_cast<std::ptrdiff_t>(excess), evictable_.end(),
                   [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (size_t i = 0; i < excess; ++i) {
    if (evictable_[i]->second.texture != nullptr) SDL_DestroyTexture(evictable_[i]->second.texture);
    texts_.erase(evictable_[i]);
  }
}

std::vector<uint32_t> SdlWindow::ReadPixels() {
  Draw();
  std::vector<uint32_t> pixels(static_cast<size_t>(options_.width) * static_cast<size_t>(options_.height));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), options_.width * 4) != 0) {
    Log::Error(std::string("the window's pixels could not be read: ") + SDL_GetError());
    pixels.clear();
  }
  return pixels;
}

bool SdlWindow::SaveScreenshot(const std::string& path) {
  std::vector<uint32_t> pixels = ReadPixels();
  if (pixels.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), options_.width, options_.height, 32,
                                                            options_.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    Log::Error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
  if (!saved) Log::Error("screenshot " + path + " could not be written: " + SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform
