// The battle screen's controls as a player uses them, through the input widget: touches go through
// the event system and the main camera, buttons are clicked where the template binds them.
#include <cmath>
#include <cstdio>
#include <string>

#include "demo/scripted_play.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "core/composite_format.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/camera_rig.h"
#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/joystick.h"
#include "ui/hud/user_input_controller.h"

namespace app {

namespace {

// Where the drag starts: low on the left, where the joystick is drawn, clear of the buttons.
constexpr platform::Vector2 kDragStart{200.0f, 200.0f};
constexpr float kDragPixels = 200.0f;
constexpr float kDragAt = 2.0f, kTapAt = 5.0f, kManualAt = 8.0f;

const char* ModeName(AIBattleType type) {
  switch (type) {
    case AIBattleType::None: return "None";
    case AIBattleType::AutoBattle: return "AutoBattle";
    case AIBattleType::Hold: return "Hold";
  }
  return "?";
}

std::string NewestToastText() {
  UIAlert* alert = UIAlert::Instance();
  if (alert == nullptr || alert->ActiveLines().empty()) return "(none)";
  const platform::Label* label = alert->ActiveLines().back()->Label();
  return label != nullptr ? label->text() : "(none)";
}

UserInputController* Controller() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<UserInputController>() : nullptr;
}

// Whether the part is marked for the next save; the marks stay as they were.
bool IsMarked(const char* sheet) {
  if (!NetworkManager::HasInstance()) return false;
  nlohmann::ordered_json document;
  NetworkManager::Instance()->TryGetSaveDatas(document, false);
  return document.contains("userSheet") && document["userSheet"].contains(sheet);
}

}  // namespace

void BattleControlsPlay::Print(const std::string& line) { std::printf("battle: %s\n", line.c_str()); }

std::string BattleControlsPlay::CycleTo(int mode) {
  UserInputController* controller = Controller();
  AutoBattleToggleButton* toggle = controller != nullptr ? controller->AutoBattleToggel() : nullptr;
  if (toggle == nullptr || toggle->button == nullptr) return "no toggle";
  std::string toasts;
  for (int i = 0; i < 3 && static_cast<int>(toggle->BattleType()) != mode; ++i) {
    toggle->button->Click();
    toasts += (toasts.empty() ? "" : ", ") + std::string(ModeName(toggle->BattleType())) + " \"" + NewestToastText() + "\"";
  }
  return toasts;
}

void BattleControlsPlay::Step(bool fighting, bool skillPressed) {
  UserInputController* controller = Controller();
  if (controller == nullptr) return;
  // Headless there is no screen: the touches still need the pointer routing and a camera to look
  // through, kept across loads as a window run keeps them.
  platform::Engine* engine = platform::Engine::Current();
  if (platform::EventSystem::current() == nullptr && engine != nullptr) {
    platform::SceneNode* node = engine->CreateNode("EventSystem");
    engine->DontDestroyOnLoad(node);
    node->AddComponent<platform::EventSystem>();
  }
  if (platform::Camera::Main() == nullptr && engine != nullptr) {
    platform::SceneNode* node = engine->CreateNode("Main Camera");
    engine->DontDestroyOnLoad(node);
    auto* camera = node->AddComponent<platform::Camera>();
    camera->isMain = true;
    node->AddComponent<platform::CameraBrain>();
  }
  platform::EventSystem* events = platform::EventSystem::current();
  // The flow's clock runs while the hero fights on a map it has not cleared yet, so no warp comes
  // between a touch and its look.
  const float now = GameSceneManager::GameTime();
  const float deltaTime = lastTime_ < 0.0f ? 0.0f : now - lastTime_;
  lastTime_ = now;
  if (!fighting) return;
  fightTime_ += deltaTime;
  const float fieldTime = fightTime_;
  Hero* hero = CharacterManager::MyCharacter.Get();
  if (events == nullptr || hero == nullptr || hero->node() == nullptr) return;
  const platform::Vector3 at = hero->node()->position();
  switch (stage_) {
    case 0:
      if (fieldTime < kDragAt) return;
      events->InjectTouch({0, platform::TouchPhase::Began, kDragStart});
      events->InjectTouch({0, platform::TouchPhase::Moved, kDragStart + platform::Vector2(kDragPixels, 0.0f)});
      walkFromX_ = at.x;
      walkFromY_ = at.y;
      stageAt_ = fieldTime;
      ++stage_;
      return;
    case 1: {
      if (fieldTime - stageAt_ < 1.0f) return;
      const Joystick* stick = controller->GetJoystick();
      const platform::Vector2 dir = stick != nullptr ? stick->Dir() : platform::Vector2::zero();
      Print(core::Format("drags the joystick {0} px: held {1}, direction ({2:0.00}, {3:0.00}); the hero walks {4:0.00} "
                         "to the right in 1 s",
                         static_cast<int>(kDragPixels), stick != nullptr && stick->IsDown() ? "yes" : "no", dir.x,
                         dir.y, at.x - walkFromX_));
      events->InjectTouch({0, platform::TouchPhase::Ended, kDragStart + platform::Vector2(kDragPixels, 0.0f)});
      ++stage_;
      return;
    }
    case 2: {
      if (fieldTime < kTapAt) return;
      const platform::Camera* camera = platform::Camera::Main();
      Monster* nearest = nullptr;
      float best = 0.0f;
      for (Character* c : CharacterManager::Instance()->GetAll<Character>(false)) {
        auto* monster = dynamic_cast<Monster*>(c);
        // Not the one the hero is fighting, which may fall before the tap is seen.
        if (monster == nullptr || !monster->IsLive() || monster->node() == nullptr ||
            monster->RuntimeID() == hero->AttackTargetID)
          continue;
        const platform::Vector3 p = monster->node()->position();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (nearest == nullptr || d < best) {
          nearest = monster;
          best = d;
        }
      }
      if (camera == nullptr || nearest == nullptr) return;
      // The body the tap meets: the collider of the monster's collision part.
      const CollisionParts* parts = nearest->node()->GetComponentInChildren<CollisionParts>();
      const platform::Collider2D* body = parts != nullptr ? parts->Sensor() : nullptr;
      const platform::Vector3 p = nearest->node()->position();
      const platform::Vector2 centre = body != nullptr ? body->WorldCenter() : platform::Vector2(p.x, p.y);
      events->InjectTap(camera->WorldToScreenPoint(centre), 0);
      tappedId_ = nearest->RuntimeID();
      ++stage_;
      return;
    }
    case 3:
      // A tap that found nothing alive is tried again, as a player would.
      if (hero->FixAttackTargetID != tappedId_ && ++tapTries_ < 5) {
        stage_ = 2;
        return;
      }
      Print(core::Format("taps a monster: the hero's fixed target is {0}",
                         hero->FixAttackTargetID == tappedId_ ? "the tapped monster"
                         : hero->FixAttackTargetID == Unit::NoRuntimeID ? "none" : "another unit"));
      ++stage_;
      return;
    case 4:
      if (fieldTime < kManualAt) return;
      Print("cycles the auto toggle to None: " + CycleTo(static_cast<int>(AIBattleType::None)));
      manual_ = true;
      ++stage_;
      return;
    case 5: {
      // Back to auto battle once the skills play has pressed its slot, or a little later without one.
      if (!skillPressed && fieldTime < kManualAt + 3.0f) return;
      manual_ = false;
      const std::string toasts = CycleTo(static_cast<int>(AIBattleType::AutoBattle));
      const HeroData* data = GameSceneManager::GetCurrentHeroData();
      Print(core::Format("cycles the auto toggle back to AutoBattle: {0}; saved option {1}, gameOptions marked: {2}",
                         toasts, data != nullptr ? data->optionInfo.GetAutoBattleType() : -1,
                         IsMarked("gameOptions") ? "yes" : "no"));
      ++stage_;
      return;
    }
    default: return;
  }
}

bool BattleControlsPlay::ClickNextMapButton() {
  UserInputController* controller = Controller();
  platform::SceneNode* next = controller != nullptr ? controller->GoToNextButtonObj() : nullptr;
  if (next == nullptr || !next->activeInHierarchy()) return false;
  platform::Button* button = next->GetComponent<platform::Button>();
  return button != nullptr && button->Click();
}

}  // namespace app
