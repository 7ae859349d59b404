/*
 * Draws one title row from the hero's title info and turns its button presses into changes of that
 * model, followed by a save. Refresh with a row stores the row and callback, fills the fixed texts
 * and ends in the plain Refresh, which redraws the owned and worn state and starts a short timer.
 * btnAction is shared by the three handlers: each sets it before changing the model, and the timer
 * clears it through FinishBtnAction, so a row answers again only some time after a redraw.
 * Acquiring redraws at once; equipping and releasing wait for the network's answer when there is a
 * network manager.
 */
#include "ui/windows/growth/list_item_my_title.h"

#include <string>
#include <utility>

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/player_title_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/player/zelra_statics.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

namespace {

// A null label is skipped, so a row whose template lacks a part still draws the rest.
void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void Show(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

void Show(platform::Component* part, bool show) {
  if (part != nullptr) part->node()->SetActive(show);
}

// Formats in two steps: the value first, by the effect's own format, then the option name in front
// of it. A format of "{0}%" with the value 5 would give the name followed by "5%".
std::string EffectText(const PlayerTitleEffect& effect) {
  return core::Format("{0} {1}", ZELRA::ZELRAStatics::ToTextName(effect.itemOption),
                      core::Format(effect.GetValueFormat(), effect.value));
}

// Null when no manager exists; the handlers then still change the model and redraw, but queue no
// save.
NetworkManager* Net() { return NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr; }

}  // namespace

void ListItemMyTitle::Awake() {
  platform::Component::Awake();
  imgFrame = GetComponent<platform::Image>();
  txtTitle = UI::FindPart<platform::Label>(node(), "Title");
  txtUse = UI::FindPart<platform::Label>(node(), "Use");
  txtGet = UI::FindPart<platform::Label>(node(), "Get");
  objLock = UI::FindNode(node(), "Lock");
  btnEnable = UI::FindPart<platform::Button>(node(), "Lock/BtnEnable");
  objImgNew = UI::FindNode(node(), "Lock/New");
  txtUnlockConditionInLockFrame = UI::FindPart<platform::Label>(node(), "Lock/Condition");
  txtUnlockConditionInHaveFrame = UI::FindPart<platform::Label>(node(), "HaveCondition");
  imgEnableGet = UI::FindPart<platform::Image>(node(), "Lock/EnableGet");
  btnRelease = UI::FindPart<platform::Button>(node(), "BtnRelease");
  btnEquip = UI::FindPart<platform::Button>(node(), "BtnEquip");
  objEquip = UI::FindNode(node(), "Equip");
}

void ListItemMyTitle::Refresh(const Context& context) { Refresh(context.data, context.callback); }

// A null row is stored too: the old picture stays, and the button handlers return early because
// they test playerTitleData.
void ListItemMyTitle::Refresh(const PlayerTitleData* row, Callback onEvent) {
  playerTitleData = row;
  callback = std::move(onEvent);
  if (playerTitleData == nullptr) return;
  if (imgFrame != nullptr) imgFrame->SetColor(UIHelper::GetTitleNameLabelColor(playerTitleData->grade));
  SetTitle();
  SetEquipEffect();
  SetHaveEffect();
  Refresh();
}

void ListItemMyTitle::Refresh() {
  SetLock();
  // A timer left from an earlier redraw would end the guard too soon. With redraws at 0.0 s and
  // 0.3 s, the row answers again at 0.8 s, not at 0.5 s.
  if (finishRoutine.IsRunning()) StopRoutine(finishRoutine);
  finishRoutine = StartRoutine(FinishLater());
}

platform::Routine ListItemMyTitle::FinishLater() {
  co_await platform::WaitForSeconds{ACTION_GUARD_SECONDS};
  FinishBtnAction();
}

std::string ListItemMyTitle::NameText() const {
  return playerTitleData != nullptr ? StringManager::Instance()->GetText(playerTitleData->titleName) : std::string();
}

// txtColor goes inside the opening tag, so a value of "#FFFFFF" gives "<#FFFFFF>name</color>".
// Needs a row: Refresh has already returned if there is none.
void ListItemMyTitle::SetTitle() {
  SetText(txtTitle, core::Format("<{0}>{1}</color>", playerTitleData->txtColor, NameText()));
}

void ListItemMyTitle::SetEquipEffect() {
  StringManager* texts = StringManager::Instance();
  SetText(txtUse, core::Format("[{0}]", texts->GetText("title_select")) + "\n" + EffectText(playerTitleData->equipEffect));
}

void ListItemMyTitle::SetHaveEffect() {
  StringManager* texts = StringManager::Instance();
  std::string text = core::Format("[{0}]", texts->GetText("title_have")) + "\n";
  const auto& effects = playerTitleData->listHaveEffect;
  for (size_t i = 0; i < effects.size(); ++i) {
    // An effect without an option gives no line.
    if (effects[i].itemOption == ItemOption::None) continue;
    if (i != 0) text += "\n";
    text += EffectText(effects[i]);
  }
  SetText(txtGet, text);
}

// Sets everything to the "neither worn nor touchable" state first, then opens up what ownership
// allows. A reused row therefore keeps no equip mark or release button from the title it showed
// before. Without a hero or a row the picture is left as it was.
void ListItemMyTitle::SetLock() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || playerTitleData == nullptr) return;
  const int32_t id = playerTitleData->id;
  const bool owned = hero->titleInfo.HaveTitle(id);
  Show(objLock, !owned);
  if (btnEquip != nullptr) btnEquip->SetInteractable(false);
  if (imgFrame != nullptr) imgFrame->SetRaycastTarget(false);
  Show(objEquip, false);
  Show(btnRelease, false);
  StringManager* texts = StringManager::Instance();
  // Built ahead of the ownership branch because both the owned frame and the lock cover show it;
  // checkValue fills the text's placeholder.
  const std::string condition =
      texts->GetText(playerTitleData->getTxt, false, {std::to_string(playerTitleData->checkValue)});
  SetText(txtUnlockConditionInHaveFrame, core::Format("{0} {1}", texts->GetText("get_condition"), condition));
  if (owned) {
    // Worn and not worn are opposites here: the worn title can only be released, another owned
    // title can only be equipped.
    const bool equipped = hero->titleInfo.EquipId() == id;
    if (btnEquip != nullptr) btnEquip->SetInteractable(!equipped);
    if (imgFrame != nullptr) imgFrame->SetRaycastTarget(!equipped);
    Show(objEquip, equipped);
    Show(btnRelease, equipped);
    return;
  }
  const bool available = hero->titleInfo.GetIt(id);
  // The button stays touchable even when the title cannot be acquired yet, so that a press reaches
  // OnBtnEnable and gets its message. Availability shows only in the two marks below.
  if (btnEnable != nullptr) btnEnable->SetInteractable(true);
  Show(objImgNew, available);
  if (imgEnableGet != nullptr) imgEnableGet->SetEnabled(available);
  SetText(txtUnlockConditionInLockFrame, core::Format("<{0}>{1}</color>", "#FFFFFF", condition));
}

// Acquires the title in the model, queues what has to be saved, logs the gain, then tells the page
// and redraws. Nothing here waits for an answer from the network.
void ListItemMyTitle::OnBtnEnable() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || playerTitleData == nullptr) return;
  const int32_t id = playerTitleData->id;
  if (hero->titleInfo.HaveTitle(id)) return;
  if (!hero->titleInfo.GetIt(id)) {
    UIAlert::Pop("youdonthavethistitle", false);
    return;
  }
  // Tested after the refusals, so a press that is turned down does not leave the row guarded.
  if (btnAction) return;
  btnAction = true;
  hero->titleInfo.AddTitle(id);
  NetworkManager* network = Net();
  if (network != nullptr) network->AddSaveDataType({UserSheetType::titHold});
  if (Hero* character = CharacterManager::MyCharacter.Get()) {
    const CharacterRuntimeStat* stat = character->RuntimeStat();
    // Copied before the recalculation, to be compared with the new value afterwards. Without a
    // stat object it starts from zero, so a nonzero result counts as a change.
    const auto combat = stat != nullptr ? stat->Combat : decltype(stat->Combat){};
    character->RefreshByStatChange();
    // Fetched again, so the comparison does not depend on the pointer taken before the
    // recalculation.
    stat = character->RuntimeStat();
    if (stat != nullptr && combat != stat->Combat && network != nullptr)
      network->AddSaveDataType({UserSheetType::combatPower});
  }
  const std::string name = NameText();
  if (network != nullptr) {
    // The three numbers are the count before, the change and the count after: 0 + 1 = 1.
    const LogGoodsData records[] = {LogGoodsData(core::Format("{0}({1})", name, id), 0, 1, 1)};
    const int64_t now = NetworkManager::ServerTime();
    network->RequestGameLog(LogDefine::LOG_CHARACTER_GET_TITLE, records, now, now, "");
  }
  if (callback) callback(EventType::Get, this);
  Refresh();
  UIAlert::PopText(StringManager::Instance()->GetText("gettitle", false, {name}), false);
}

void ListItemMyTitle::OnBtnEquip() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || playerTitleData == nullptr) return;
  // Ownership is read from the lock cover as SetLock last drew it, not from the hero, so the cover
  // has to be up to date when the button is pressed.
  if ((objLock != nullptr && objLock->activeSelf()) || btnAction) return;
  btnAction = true;
  const int32_t id = playerTitleData->id;
  hero->titleInfo.SetEquip(id);
  NetworkManager* network = Net();
  if (network != nullptr) network->AddSaveDataType({UserSheetType::titEquip});
  // The quest event stands first in the condition so that it is raised even without a network
  // manager; only its save depends on one.
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Growth_TitleEquip, id, 1) && network != nullptr)
    network->AddSaveDataType({SaveType::guideQuest});
  const std::string toast = StringManager::Instance()->GetText("titlechange", false, {NameText()});
  if (network == nullptr) {
    OnEquipSaved(toast);
    return;
  }
  network->RequestHeroDataChange(hero);
  // The answer may come after the row is destroyed, so the callback holds a reference it can test
  // instead of a bare this.
  const platform::ObjectRef<ListItemMyTitle> self(this);
  network->ApplyToHeroStatData(
      [self, toast] {
        if (ListItemMyTitle* row = self.Get()) row->OnEquipSaved(toast);
      },
      true);
}

// Mirrors OnBtnEquip, but the title's save is queued only once SetRelease has reported that
// something was taken off.
void ListItemMyTitle::OnBtnRelease() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || playerTitleData == nullptr) return;
  if ((objLock != nullptr && objLock->activeSelf()) || btnAction) return;
  btnAction = true;
  // Nothing worn: the row stays guarded until its next redraw.
  if (!hero->titleInfo.SetRelease()) return;
  NetworkManager* network = Net();
  const std::string toast = StringManager::Instance()->GetText("release_title");
  if (network == nullptr) {
    OnEquipSaved(toast);
    return;
  }
  network->AddSaveDataType({UserSheetType::titEquip});
  network->RequestHeroDataChange(hero);
  const platform::ObjectRef<ListItemMyTitle> self(this);
  network->ApplyToHeroStatData(
      [self, toast] {
        if (ListItemMyTitle* row = self.Get()) row->OnEquipSaved(toast);
      },
      true);
}

// Also called directly when there is no network manager. The redraw matters beyond the picture: it
// starts the timer that ends the guard set by the handler.
void ListItemMyTitle::OnEquipSaved(const std::string& toast) {
  if (callback) callback(EventType::Equip, this);
  Refresh();
  UIAlert::PopText(toast, false);
}
