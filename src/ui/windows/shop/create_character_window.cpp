#include "ui/windows/shop/create_character_window.h"

#include <unicode/uchar.h>

#include "core/log_util.h"
#include "core/server_wait_channel.h"
#include "core/string_manager.h"
#include "data/character_preview_table.h"
#include "data/table/utf16_text.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/items/item_info.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/utf8.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_character_image.h"

namespace {

using ResponseCode = NetworkManager::ResponseCode;
using SkinSelectType = UISkinGroup::SkinSelectType;

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }

constexpr SkinSelectType kSelectors[] = {SkinSelectType::Race,     SkinSelectType::FaceType,  SkinSelectType::SkinTone,
                                         SkinSelectType::HairType, SkinSelectType::HairColor, SkinSelectType::FacialHair};

// Separate Hangul jamo: the conjoining letters, the compatibility letters and both extensions.
bool IsSeparateJamo(char16_t unit) {
  return (unit >= 0x1100 && unit <= 0x11FF) || (unit >= 0x3130 && unit <= 0x318F) || (unit >= 0xA960 && unit <= 0xA97F) ||
         (unit >= 0xD7B0 && unit <= 0xD7FF);
}

// A letter or digit of any script (general categories L and N), judged per UTF-16 unit as the
// name rule is written: the halves of a character above U+FFFF are surrogates, never letters.
bool IsLetterOrDigit(char16_t unit) {
  return (U_GET_GC_MASK(static_cast<UChar32>(unit)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

}  // namespace

CreateCharacterWindow::CreateCharacterWindow()
    : heroData(std::make_unique<HeroData>()), previewHeroData(std::make_unique<HeroData>()) {}

CreateCharacterWindow::~CreateCharacterWindow() = default;

void CreateCharacterWindow::Awake() {
  UI::UIWindow::Awake();
  skinRoot = UI::FindNode(node(), "Skin");
  inputNameRoot = UI::FindNode(node(), "Name");
  inputName = UI::FindPart<platform::Label>(node(), "Name/InputName/Text");
  createToggleObject = UI::FindPart<UI::ToggleObject>(node(), "Created");
  skinGroups.clear();
  // At most one selector per part kind; the layout may leave any out.
  if (platform::SceneNode* skins = skinRoot != nullptr ? skinRoot->Find("Skins") : nullptr) {
    for (const SkinSelectType type : kSelectors)
      if (const platform::SceneNode* row = skins->Find(platform::EnumToString(type)))
        if (auto* group = row->GetComponent<UISkinGroup>()) skinGroups.push_back(group);
  }
}

void CreateCharacterWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  for (UISkinGroup* group : skinGroups)
    group->Initialize([this](UISkinGroup* changed, UISkinGroup::ChanageDirection dir) { OnClickChangeSkin(changed, dir); });
  if (heroImg == nullptr) heroImg = UI::FindPart<UICharacterImage>(node(), "Top/HeroImg");
  // The outfit-set toggles in layout order; the created mark is not one of them.
  preveiwToggles.clear();
  for (int32_t n = 1; n <= SET_COUNT; ++n)
    if (auto* toggle = UI::FindPart<UI::ToggleObject>(node(), "Skin/Sets/Set" + std::to_string(n) + "/Mark"))
      preveiwToggles.push_back(toggle);
  for (UI::ToggleObject* toggle : preveiwToggles) toggle->SetIsOnWithoutNotify(false);
}

void CreateCharacterWindow::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  Refresh();
}

void CreateCharacterWindow::Refresh() {
  currentSet = -1;
  createLockId = 0;
  ShowStep(true);
  heroData->Reset();
  ShowHero(*heroData);
  RefreshSkinGroups();
  if (createToggleObject != nullptr) createToggleObject->SetIsOn(false);
}

void CreateCharacterWindow::ShowHero(HeroData& hero) {
  if (heroImg != nullptr) heroImg->Refresh(&hero, HERO_DIRECTION);
}

void CreateCharacterWindow::ShowStep(bool skin) {
  if (skinRoot != nullptr) skinRoot->SetActive(skin);
  if (inputNameRoot != nullptr) inputNameRoot->SetActive(!skin);
}

void CreateCharacterWindow::RefreshSkinGroups() {
  for (UISkinGroup* group : skinGroups) group->Refresh(heroData->look.portrait);
}

void CreateCharacterWindow::OnClickChangeSkin(UISkinGroup* group, UISkinGroup::ChanageDirection dir) {
  if (group == nullptr) return;
  const std::vector<SkinSelectType>& changed = changer.ChangeNext(heroData->look.portrait, group->selectType, dir);
  for (UISkinGroup* row : skinGroups)
    if (std::find(changed.begin(), changed.end(), row->selectType) != changed.end()) row->Refresh(heroData->look.portrait);
  // The outfit on show is not put on again; its toggle and currentSet stay.
  ShowHero(*heroData);
}

void CreateCharacterWindow::OnClickPreview(int classIndex) {
  if (classIndex == currentSet) {
    OnClickUnequipment();
    return;
  }
  const CharacterPreviewInfo* row =
      TableManager::HasInstance() ? TableManager::Instance()->Get<CharacterPreviewInfo>(classIndex) : nullptr;
  if (row == nullptr) return;
  heroData->CopyTo(*previewHeroData);
  for (const Item::ItemInfo* item : row->Items())
    if (item != nullptr) previewHeroData->AddItem(item->id, 1);
  row->CopyTo(previewHeroData->equip);
  ShowHero(*previewHeroData);
  currentSet = classIndex;
  if (classIndex >= 1 && classIndex <= static_cast<int>(preveiwToggles.size()))
    preveiwToggles[static_cast<size_t>(classIndex - 1)]->SetIsOn(true);
}

void CreateCharacterWindow::OnClickUnequipment() {
  currentSet = -1;
  heroData->equip.Reset();
  ShowHero(*heroData);
  for (UI::ToggleObject* toggle : preveiwToggles) toggle->SetIsOn(false);
}

void CreateCharacterWindow::OnClickAttack() {
  if (heroImg != nullptr) heroImg->PlayAttack();
}

void CreateCharacterWindow::OnClickSkill() {
  if (heroImg != nullptr) heroImg->PlaySkill();
}

void CreateCharacterWindow::OnClickSkinComplete() { ShowStep(false); }

void CreateCharacterWindow::OnClickMoveToSkinChange() { ShowStep(true); }

bool CreateCharacterWindow::IsSkinStep() const { return skinRoot != nullptr && skinRoot->activeSelf(); }
bool CreateCharacterWindow::IsNameStep() const { return inputNameRoot != nullptr && inputNameRoot->activeSelf(); }

std::string CreateCharacterWindow::InputName() const { return inputName != nullptr ? inputName->text() : std::string(); }

void CreateCharacterWindow::SetInputName(const std::string& text) {
  if (inputName != nullptr) inputName->SetText(text);
}

bool CreateCharacterWindow::IsValidName(const std::string& name, std::string& reasonKey) {
  reasonKey.clear();
  if (name.empty()) {
    reasonKey = "name_empty";
    return false;
  }
  if (StringManager::Instance()->IsBadwordCharacterName(name)) {
    reasonKey = "bad_name";
    return false;
  }
  const std::u16string units = table_text::ToUtf16(name);
  if (units.size() < 2 || units.size() > 8) {
    reasonKey = "name_too_long";
    return false;
  }
  for (const char16_t unit : units) {
    if (!IsLetterOrDigit(unit) || IsSeparateJamo(unit)) {
      reasonKey = "bad_name2";
      return false;
    }
  }
  return true;
}

void CreateCharacterWindow::OnClickComplete() {
  const std::string name = InputName();
  std::string reason;
  if (!IsValidName(name, reason)) {
    UIAlert::Pop(reason);
    return;
  }
  heroData->name = name;
  GameScene* scene = ParentScene();
  UICommonPopup* popup = scene != nullptr && UI::UIManager::HasInstance() ? scene->CreateWindow<UICommonPopup>() : nullptr;
  if (popup == nullptr) return;
  const platform::ObjectRef<CreateCharacterWindow> self(this);
  popup->Open("", StringManager::Instance()->GetText("make_name", false, {name}), Text("cancel"), Text("makeHero"),
              [self](UICommonPopup::Response response) {
                if (CreateCharacterWindow* window = self.Get()) window->OnCreateConfirm(response);
              });
}

void CreateCharacterWindow::OnCreateConfirm(UICommonPopup::Response response) {
  if (response != UICommonPopup::Response::Ok) return;
  // The new hero is sent bare.
  heroData->equip.Reset();
  std::string reason;
  if (!IsValidName(heroData->name, reason)) {
    UIAlert::Pop(reason);
    return;
  }
  const auto* signIn = dynamic_cast<const ICreateCharacterScene*>(ParentScene());
  if (signIn == nullptr) {
    LogUtil::LogError("CreateCharacterWindow: the scene gives no signed-in account");
    return;
  }
  const ZELRALoginType loginType = signIn->SignedInLoginType();
  const std::string userId = signIn->SignedInUserId();
  createLockId = ServerWaitChannel::Pop();
  const platform::ObjectRef<CreateCharacterWindow> self(this);
  NetworkManager::Instance()->CreateUser(
      loginType, userId, heroData->name, heroData->look.portrait,
      [self](NetworkRequestResult result, const LoginReply& reply, const std::string& info) {
        if (CreateCharacterWindow* window = self.Get()) window->OnCreateUser(result, reply, info);
      });
}

void CreateCharacterWindow::OnCreateUser(NetworkRequestResult result, const LoginReply& response,
                                         const std::string& subInfo) {
  LogUtil::LogFormat("OnCreateUser result : {0}, response : {1}, subinfo : {2}", platform::EnumToString(result),
                     response ? std::to_string(response->code()) : std::string("null"), subInfo);
  ServerWaitChannel::Close(createLockId);
  createLockId = 0;
  const bool hasRecord = response && response->data;
  const auto* signIn = dynamic_cast<const ICreateCharacterScene*>(ParentScene());
  UserData* user = SceneUserData();
  // An answer without a record has nothing to load: it is handled as a failure.
  if (result != NetworkRequestResult::Fail && hasRecord && signIn != nullptr && user != nullptr) {
    if (createToggleObject != nullptr) createToggleObject->SetIsOn(true);
    // The new player as the login builds one, with the account's record, the name and the look.
    Game::Network::Server::Response<Game::Network::Server::LoginData> account = signIn->NewAccount();
    Game::Network::Server::LoginData& data = *account.data;
    // The account's record, kept for the signed-in player on this device (the record names the
    // server's own account id and hands the access token in deviceIdentifier).
    const Game::Network::Server::LoginData::Info signedIn = data.info;
    data.info = response->data->info;
    data.info.userId = signedIn.userId;
    data.info.deviceIdentifier = signedIn.deviceIdentifier;
    data.info.nickName = heroData->name;
    std::vector<int32_t> portrait;
    heroData->look.portrait.ToServerData(portrait);
    data.sheet.portrait = "[";
    for (size_t i = 0; i < portrait.size(); ++i) data.sheet.portrait += (i ? "," : "") + std::to_string(portrait[i]);
    data.sheet.portrait += "]";
    // As the login proper loads: the server clock from the record's time, the buff clock on it.
    if (account.status) NetworkManager::Instance()->UpdateServerTime(account.status->utcTime);
    BuffController::IntializeTime(NetworkManager::ServerTime());
    user->LoadFrom(data);
    onCreateCharacterSuccess.Invoke();
    return;
  }
  LogUtil::LogError("OnCreateUser fail : " + platform::EnumToString(result) + " " + subInfo);
  const int32_t code = response ? response->code() : 0;
  const auto close = [](int) { UI::UIManager::CloseNoticePopup(); };
  if (code >= static_cast<int32_t>(ResponseCode::Already_registered_users) &&
      code <= static_cast<int32_t>(ResponseCode::Login_fail)) {
    UI::UIManager::ShowNoticePopup("", Text("interlock_fail"), "", "", nullptr);
  } else if (code == static_cast<int32_t>(ResponseCode::Duplicate_nickname) ||
             code == static_cast<int32_t>(ResponseCode::Same_nickname) ||
             code == static_cast<int32_t>(ResponseCode::Used_nickname)) {
    UI::UIManager::ShowNoticePopup("", Text("name_already"), Text("confirm2"), "", close);
  } else if (code == static_cast<int32_t>(ResponseCode::Unusable_nickname)) {
    UI::UIManager::ShowNoticePopup("", Text("unusable_nickname"), Text("confirm2"), "", close);
  }
}
