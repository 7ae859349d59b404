/*
 * Opens a confirmation popup asynchronously and hands the player's answer to a callback. Show
 * raises the static isLoading flag and starts a routine on the current scene; the routine waits a
 * frame, has the UIManager create the widget and passes the stored request to init. Awake must
 * have found the parts before init fills them. The answer is held in confirm until OnClose
 * delivers it.
 */
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"

#include <utility>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/color.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

constexpr platform::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

// Carries Show's arguments by value, since the routine outlives the call.
struct PathRequest {
  int32_t skillId = 0;
  int64_t spCount = 0;
  int64_t goldCount = 0;
  UILearnSkillPathConfirmPopup::Callback callback;
};

platform::Routine CreatePopup(GameScene* scene, bool& isLoading, PathRequest request) {
  // A creation cut short with its scene leaves the next Show free too.
  struct LoadingGuard {
    // The reference stays valid because it is bound to a static member.
    bool& flag;
    ~LoadingGuard() { flag = false; }
  } guard{isLoading};
  // The creation spans the frame it was asked in, so a second Show in that frame is ignored.
  co_await platform::NextFrame{};
  // The callback is moved on to the popup, so this function can deliver the request only once.
  std::function<void(UILearnSkillPathConfirmPopup*)> onCreated = [&isLoading, request = std::move(request)](
                                                                      UILearnSkillPathConfirmPopup* popup) mutable {
    isLoading = false;
    if (popup != nullptr)
      popup->init(request.skillId, request.spCount, request.goldCount, std::move(request.callback));
  };
  platform::Routine create =
      UI::UIManager::Instance()->CreateWidgetAsyncRoutine<UILearnSkillPathConfirmPopup>(std::move(onCreated), scene);
  // Waiting here keeps the guard, and so the flag, alive until the creation ends.
  co_await std::move(create);
}

}  // namespace

void UILearnSkillPathConfirmPopup::Show(int32_t skillId, int64_t spCount, int64_t goldCount, Callback callback) {
  if (isLoading) return;
  GameScene* scene = GameContext::CurrentGameScene();
  // A request dropped here or by the flag test gets no answer: its callback is never called.
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  scene->StartRoutine(CreatePopup(scene, isLoading, PathRequest{skillId, spCount, goldCount, std::move(callback)}));
}

void UILearnSkillPathConfirmPopup::Awake() {
  UI::UIWindow::Awake();
  objBoard = UI::FindNode(node(), "Popup");
  txtSp = UI::FindPart<platform::Label>(node(), "Popup/Sp/Count");
  txtGold = UI::FindPart<platform::Label>(node(), "Popup/Gold/Count");
  // The panel stays hidden until init has the numbers for it.
  if (objBoard != nullptr) objBoard->SetActive(false);
  confirm = false;
}

void UILearnSkillPathConfirmPopup::init(int32_t id, int64_t sp, int64_t gold, Callback answer) {
  skillId = id;
  spCount = sp;
  goldCount = gold;
  callback = std::move(answer);
  if (objBoard != nullptr) objBoard->SetActive(true);
  // A reused popup may still hold true from its last opening.
  confirm = false;
  UserData* user = SceneUserData();
  const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  StringManager* texts = StringManager::Instance();
  if (txtSp != nullptr) {
    txtSp->SetText(texts->GetDigtStringWithComma(spCount));
    // Having exactly the cost is enough: 5 points against 5 is white, against 6 red. Without a
    // hero both costs are red.
    const bool enough = hero != nullptr && hero->GetRemainSkillPoint() >= spCount;
    txtSp->SetColor(enough ? platform::Color::white() : kShort);
  }
  if (txtGold != nullptr) {
    txtGold->SetText(texts->GetDigtStringWithComma(goldCount));
    const bool enough = hero != nullptr && hero->wealth.Enough(GoodsType::Gold, goldCount);
    txtGold->SetColor(enough ? platform::Color::white() : kShort);
  }
}

void UILearnSkillPathConfirmPopup::OnBtnConfirm() {
  // Set before closing, because OnClose reads it.
  confirm = true;
  OnClickClose();
}

void UILearnSkillPathConfirmPopup::OnClose() {
  // Taken first: the answer may open another popup.
  Callback answer = std::move(callback);
  // A moved-from std::function has an unspecified state; nulling it keeps a second close from
  // answering again.
  callback = nullptr;
  if (answer) answer(confirm, skillId);
  UI::UIWindow::OnClose();
}
