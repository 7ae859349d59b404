/*
 * Queues callbacks against the engine's unscaled clock and shows a countdown screen for a playing
 * video. Get finds or builds the host, After adds to the queue, and the per-frame Update takes out
 * what is due, fires it and then refreshes the countdown. The screen is held through references
 * that HideScreen empties, so the countdown step does nothing while no screen is up.
 */
#include "platform/services/ad_stand_in_host.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace platform {
namespace {

// Loop sums of frame steps land a hair off the sum of the delays.
constexpr double kDueSlack = 1e-6;

ObjectRef<AdStandInHost>& CurrentHost() {
  static ObjectRef<AdStandInHost> host;
  return host;
}

}  // namespace

AdStandInHost* AdStandInHost::Get() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return nullptr;
  ObjectRef<AdStandInHost>& host = CurrentHost();
  // A host belonging to another engine is not reused; a new one is made and replaces it in the
  // static reference.
  if (AdStandInHost* alive = host.Get(); alive != nullptr && alive->engine() == engine) return alive;
  SceneNode* node = engine->CreateNode(kNodeName);
  engine->DontDestroyOnLoad(node);
  host = ObjectRef<AdStandInHost>(node->AddComponent<AdStandInHost>());
  return host.Get();
}

double AdStandInHost::Now() const {
  const Engine* own = engine();
  return own != nullptr ? own->clock().unscaledTimeAsDouble() : 0.0;
}

void AdStandInHost::After(float seconds, std::function<void()> fire) {
  if (!fire) return;
  // NaN, infinite, zero and negative delays all become 0, so at time 10.0 a delay of 0.5 is due at
  // 10.5 and NaN at 10.0.
  const double delay = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
  timed_.push_back({Now() + delay, nextOrder_++, std::move(fire)});
}

bool AdStandInHost::Draw(float rate) {
  // The negated test also catches NaN, which therefore counts as a certain yes.
  if (!(rate < 1.0f)) return true;
  if (!(rate > 0.0f)) return false;
  return Random::Value() < rate;
}

void AdStandInHost::Update() {
  const double now = Now();
  // Only answers due now; those they add wait for a later frame, even at no delay.
  std::vector<Timed> due;
  for (auto it = timed_.begin(); it != timed_.end();) {
    if (it->due <= now + kDueSlack) {
      // Moved to a separate list first, because a callback may call After, which grows timed_ and
      // would invalidate an iterator into it.
      due.push_back(std::move(*it));
      it = timed_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Fired now the frame has begun: an answer due at once never comes within the call that asked.
  for (Timed& timed : due)
    if (timed.fire) timed.fire();
  ShowCountdown();
}

void AdStandInHost::ShowScreen(float seconds) {
  Engine* own = engine();
  if (own == nullptr) return;
  // Keeps a single screen up: starting a second one replaces the first.
  HideScreen();
  SceneNode* root = own->CreateNode(kScreenName, node());
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kScreenSortingOrder);
  canvas->SetOverrideSorting(true);
  Image* dark = own->CreateNode("Dim", root)->AddComponent<Image>();
  dark->SetColor(Color{0.0f, 0.0f, 0.0f, 0.85f});
  own->CreateNode("Title", root)->AddComponent<Label>()->SetText(kScreenTitle);
  countdown_ = ObjectRef<Label>(own->CreateNode("Countdown", root)->AddComponent<Label>());
  screen_ = ObjectRef<SceneNode>(root);
  screenEnds_ = Now() + (std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f);
  ShowCountdown();
}

void AdStandInHost::HideScreen() {
  if (SceneNode* shown = screen_.Get()) Destroy(shown);
  screen_.Reset();
  countdown_.Reset();
}

void AdStandInHost::ShowCountdown() {
  Label* label = countdown_.Get();
  if (label == nullptr) return;
  const double left = std::max(0.0, screenEnds_ - Now());
  // Rounds up, so 2.3 seconds left reads 3; the slack keeps 2.0000005 at 2 instead of jumping to
  // 3.
  label->SetText(std::to_string(static_cast<int>(std::ceil(left - kDueSlack))));
}

}  // namespace platform
