#pragma once
// Character creation: a look step (six look selectors, the hero preview with attack and skill
// buttons, outfit sets 1 to 3 dressed on a private copy) and a name step (the name field, back to
// the look step, create). The player is created on the game server; its answer loads the new
// player into the scene's user data and raises onCreateCharacterSuccess.
//
// The template's parts: "Top/HeroImg" (UICharacterImage), "Skin" and "Name" (the two steps),
// "Skin/Skins/<SkinSelectType>" (UISkinGroup, any of the six), "Skin/Sets/Set<n>/Mark"
// (ToggleObject of outfit set n), "Name/InputName/Text" (the name field's label) and "Created"
// (ToggleObject switched on once the player is made). Buttons are bound to the operations below.
// The signed-in account and the new player's starting record come from the parent scene
// (ICreateCharacterScene); under another scene nothing is sent.
#include <memory>
#include <string>
#include <vector>

#include "model/player/hero_data.h"
#include "net/login_data.h"
#include "net/login_type.h"
#include "net/network_request_result.h"
#include "net/server_responses.h"
#include "platform/ui/button.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_window.h"
#include "ui/windows/shop/create_character_scene.h"
#include "ui/windows/shop/potrait_change_behaviour.h"
#include "ui/windows/shop/ui_skin_group.h"

class UICharacterImage;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform
namespace UI {
class ToggleObject;
}  // namespace UI

class CreateCharacterWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "CreateCharacterWindow";
  static constexpr int32_t SET_COUNT = 3;
  using LoginReply = std::optional<Game::Network::Server::Response<Game::Network::Server::LoginData>>;

  CreateCharacterWindow();
  ~CreateCharacterWindow() override;

  void OnCreate(GameScene* scene) override;
  // The look step with a fresh hero.
  void Refresh() override;
  void Refresh(const std::any& data) override;
  // Nothing: neither a close button nor the back key leaves the window.
  void OnClickClose() override {}

  // Installed as every selector's callback.
  void OnClickChangeSkin(UISkinGroup* group, UISkinGroup::ChanageDirection dir);
  // Outfit set n (1 to SET_COUNT) on the preview; the set on show again takes it off.
  void OnClickPreview(int classIndex);
  void OnClickPreview1() { OnClickPreview(1); }
  void OnClickPreview2() { OnClickPreview(2); }
  void OnClickPreview3() { OnClickPreview(3); }
  void OnClickUnequipment();
  void OnClickAttack();
  void OnClickSkill();
  void OnClickSkinComplete();
  void OnClickMoveToSkinChange();
  void OnClickComplete();
  void OnCreateConfirm(UICommonPopup::Response response);
  void OnCreateUser(NetworkRequestResult result, const LoginReply& response, const std::string& subInfo);

  // True for a valid name; otherwise false with the text key of the reason in reasonKey.
  static bool IsValidName(const std::string& name, std::string& reasonKey);

  // The name field's text (the player types into it).
  std::string InputName() const;
  void SetInputName(const std::string& text);
  bool IsSkinStep() const;
  bool IsNameStep() const;

  platform::Label* inputName = nullptr;
  UICharacterImage* heroImg = nullptr;
  std::vector<UISkinGroup*> skinGroups;
  platform::UIEvent<> onCreateCharacterSuccess;
  UI::ToggleObject* createToggleObject = nullptr;
  std::vector<UI::ToggleObject*> preveiwToggles;
  platform::SceneNode* skinRoot = nullptr;
  platform::SceneNode* inputNameRoot = nullptr;
  std::unique_ptr<HeroData> heroData;
  std::unique_ptr<HeroData> previewHeroData;
  int32_t currentSet = -1;
  int32_t createLockId = 0;
  static constexpr CharacterDirectionType HERO_DIRECTION = CharacterDirectionType::Right;
  PotraitChangeBehaviour changer;

 protected:
  void Awake() override;

 private:
  void ShowHero(HeroData& hero);
  void ShowStep(bool skin);
  void RefreshSkinGroups();
};
