/*
 * Runs the common top bar: rank, combat power, gold and gems, plus the battle panel it holds.
 * OnCreate finds the parts before it subscribes to events, and Refresh stores the hero and data
 * that the event responses work on. In realtime-get mode the bar also credits pick-ups: it
 * resolves the drop id to its object, adds the amount to the hero's wealth or inventory and
 * requests a save. Gold and goods also send a wealth change event, and the response to such
 * events, not the pick-up code, updates the wealth labels.
 */
#include "ui/hud/common_top_widget.h"

#include <cmath>

#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "battle/characters/game_event_helper.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_rect_change_detector.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/inventory/ui_wealth_frame.h"
#include "ui/windows/meta/rank_type.h"

// Of this class's own members only the channel keys are copied; each instance finds its parts and
// makes its listeners and wealth channel in OnCreate.
CommonTopWidget::CommonTopWidget(const CommonTopWidget& other)
    : UIWidget(other),
      dropGetEventKey(other.dropGetEventKey),
      wealthChangeEventKey(other.wealthChangeEventKey),
      rankEventKey(other.rankEventKey),
      rebirthEventKey(other.rebirthEventKey),
      levelUpEventKey(other.levelUpEventKey),
      statRefreshEventKey(other.statRefreshEventKey) {}

CommonTopWidget::CommonTopWidget() = default;
CommonTopWidget::~CommonTopWidget() = default;

CommonTopWidget* CommonTopWidget::Create(HeroData* heroData, GameScene* scene) {
  return UI::UIManager::Instance()->CreateWindow<CommonTopWidget>(heroData, scene);
}

void CommonTopWidget::OnCreate(GameScene* scene) {
  UIWidget::OnCreate(scene);
  FindParts();
  // FindParts sets battleTopWidget, so it has to run before this; a template without the panel
  // adds no container.
  if (battleTopWidget != nullptr) AddContainer(battleTopWidget);
  SubscribeDropEvent();
  ListenChannels();
}

void CommonTopWidget::FindParts() {
  // The show root doubles as the mark that the parts were found, so a second call neither searches
  // again nor adds another rectangle listener.
  if (battleTopShowRoot != nullptr) return;
  platform::SceneNode* own = node();
  rankLabel = UI::FindPart<platform::Label>(own, "Rank/Label");
  combatpowerLabel = UI::FindPart<platform::Label>(own, "Combat/Label");
  goldLabel = UI::FindPart<UIWealth>(own, "Gold");
  gemLabel = UI::FindPart<UIWealthForTobbar>(own, "Gem");
  uiWealthFrame = UI::FindPart<UIWealthFrame>(own, "WealthFrame");
  battleTopShowRoot = UI::FindNode(own, "BattleTopShowRoot");
  battleTopHideRoot = UI::FindNode(own, "BattleTopHideRoot");
  battleTopWidget = UI::FindPart<BattleTopWidget>(own, "BattleTopShowRoot/BattleTop");
  // The notch adapter reads the bar's height; it follows the bar's rectangle.
  if (auto* detector = UI::FindPart<UI::UIRectChangeDetector>(own, "")) {
    // The listener holds an ObjectRef instead of this, so a rectangle change reported after the
    // bar is destroyed finds null and does nothing.
    const platform::ObjectRef<CommonTopWidget> self(this);
    detector->AddListener([self] {
      CommonTopWidget* bar = self.Get();
      if (bar == nullptr) return;
      if (auto* rect = bar->node()->GetComponent<platform::RectTransform>()) OnChageTopHeight(rect->rect().height);
    });
  }
}

void CommonTopWidget::ListenChannels() {
  // A filled channel list means the bar already listens; subscribing again would answer each event
  // twice.
  if (!channels.empty() || node() == nullptr) return;
  platform::SceneNode* own = node();
  UI::UIManager* manager = UI::UIManager::Instance();
  // The wealth channel of the window manager; the bar provides it when nothing else did.
  if (manager->onChangeWealth == nullptr && !wealthChangeEventKey.empty()) {
    // The manager gets a plain pointer while the bar owns the channel, which is why OnDestroy has
    // to take it back. The key and name are set before OnEnable, and the pointer is stored in the
    // manager before the subscription below reads it.
    ownWealthChannel = std::make_unique<GameEventWealthChange>();
    ownWealthChannel->key = wealthChangeEventKey;
    ownWealthChannel->name = wealthChangeEventKey;
    ownWealthChannel->OnEnable();
    manager->onChangeWealth = ownWealthChannel.get();
  }
  channels.ListenTo<WealthChangeData>(own, manager->onChangeWealth, "OnChangeWealth",
                                      [this](WealthChangeData c) { OnChangeWealth(c); });
  channels.Listen<platform::Vector2Int>(own, rankEventKey, "OnGetRank", [this](platform::Vector2Int r) { OnGetRank(r); });
  channels.Listen(own, rebirthEventKey, "OnRebirth", std::function<void()>([this] { OnRebirth(); }));
  channels.Listen<Character*>(own, levelUpEventKey, "OnLevelUpHero", [this](Character* c) { OnLevelUpHero(c); });
  channels.Listen<Character*>(own, statRefreshEventKey, "OnCharacterRefreshStat",
                              [this](Character* c) { OnCharacterRefreshStat(c); });
}

void CommonTopWidget::OnEnable() {
  UIWidget::OnEnable();
  // Zero means not registered, so enabling twice adds one callback. OnDisable removes it because
  // it captures this.
  if (languageListener == 0) languageListener = LanguageManager::AddOnUpdate([this] { OnUpdateLanguage(); });
}

void CommonTopWidget::OnDisable() {
  if (languageListener != 0) LanguageManager::RemoveOnUpdate(languageListener);
  languageListener = 0;
  UIWidget::OnDisable();
}

void CommonTopWidget::SubscribeDropEvent() {
  if (dropGetListener != nullptr || dropGetEventKey.empty() || node() == nullptr) return;
  // The first enabled copy of a key is the channel; a later copy raises and listens through it.
  dropGetEvent = std::make_unique<GameEventInt>();
  dropGetEvent->key = dropGetEventKey;
  dropGetEvent->name = dropGetEventKey;
  dropGetEvent->OnEnable();
  platform::SceneNode* listenerNode = node()->CreateChild("drop_get_listener");
  const bool active = listenerNode->activeSelf();
  // The child is switched off while the listener is added and set up, so the event and response
  // are in place once it becomes active; afterwards its former state is restored.
  listenerNode->SetActive(false);
  dropGetListener = listenerNode->AddComponent<GameEventIntListener>();
  dropGetListener->gameEvent = dropGetEvent.get();
  dropGetListener->response.push_back([this](int dropId) { OnGetDropObject(dropId); });
  listenerNode->SetActive(active);
}

void CommonTopWidget::Refresh(const std::any& data) {
  UIWidget::Refresh(data);
  // The pointer form of any_cast gives null unless the any holds exactly a HeroData*, so even a
  // const HeroData* leaves the stored hero and the labels as they were.
  const auto* held = std::any_cast<HeroData*>(&data);
  if (held == nullptr) return;
  heroData = *held;
  hero = CharacterManager::MyCharacter;
  // Hero and data are stored before this test, so a call that lacks either one still replaces the
  // old pair but leaves the labels untouched.
  if (hero.Get() == nullptr || heroData == nullptr) return;
  RefreshRankLabel();
  RefreshCombatPower();
  if (goldLabel != nullptr) goldLabel->Set(heroData->wealth.Get(GoodsType::Gold), false);
  if (gemLabel != nullptr) gemLabel->Set(heroData->wealth.Get(GoodsType::Gem), false);
  SetActiveBattleWidget(true);
}

// Showing refills the panel before moving it; hiding only moves it under the hide root. Zeroing
// the local position places it at the anchor's origin, whichever root it came from.
void CommonTopWidget::SetActiveBattleWidget(bool isActive) {
  if (battleTopWidget == nullptr) return;
  if (isActive) battleTopWidget->Refresh(heroData);
  platform::SceneNode* anchor = isActive ? battleTopShowRoot : battleTopHideRoot;
  if (anchor == nullptr) return;
  battleTopWidget->node()->SetParent(anchor, false);
  battleTopWidget->node()->SetLocalPosition(platform::Vector3{});
}

void CommonTopWidget::RefreshRankLabel() {
  if (rankLabel == nullptr || heroData == nullptr) return;
  const int32_t rank = heroData->rankInfo.combatRank;
  rankLabel->SetText(rank == 0 ? std::string("-") : StringManager::Instance()->GetDigtStringWithComma(rank));
}

void CommonTopWidget::RefreshCombatPower() {
  Hero* shown = hero.Get();
  if (combatpowerLabel == nullptr || shown == nullptr) return;
  const CharacterRuntimeStat* stat = shown->RuntimeStat();
  // Stat refreshes can arrive without a change in combat power, so the text is formatted again
  // only when the value differs from the last one stored.
  if (stat == nullptr || stat->Combat == combat) return;
  combat = stat->Combat;
  WriteCombatPower(combat);
}

void CommonTopWidget::WriteCombatPower(int64_t power) {
  if (combatpowerLabel != nullptr) combatpowerLabel->SetText(StringManager::Instance()->GetDigitStringWithUnit(power, 2));
}

// Goes around the comparison in RefreshCombatPower: a language switch leaves the number alone, but
// its formatted text may differ. Without a hero the last stored value is written.
void CommonTopWidget::OnUpdateLanguage() {
  const CharacterRuntimeStat* stat = hero.Get() != nullptr ? hero.Get()->RuntimeStat() : nullptr;
  WriteCombatPower(stat != nullptr ? stat->Combat : combat);
}

void CommonTopWidget::ShowUIWealthExpansion(std::span<const GoodsType> goods) {
  if (uiWealthFrame == nullptr) return;
  uiWealthFrame->node()->SetActive(true);
  uiWealthFrame->ShowUIWealthExpansion(goods);
}

void CommonTopWidget::HideUIWealthExpansion() {
  if (uiWealthFrame != nullptr) uiWealthFrame->node()->SetActive(false);
}

// Rounds up so the whole number does not fall short of the bar's real height: 120.25 becomes 121.
void CommonTopWidget::OnChageTopHeight(float height) { Height = static_cast<int32_t>(std::ceil(height)); }

void CommonTopWidget::OnClickGoldButton() { LogUtil::Log("OnClickGoldButton"); }

void CommonTopWidget::OnClickGemButton() {
  LogUtil::Log("OnClickGemButton");
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Shop, "Gem");
}

void CommonTopWidget::OnClickRankButton() { UIShortcut::Shortcut(UIShortcut::ShortcutType::Ranking); }

void CommonTopWidget::OnClickCombatButton() { UIShortcut::Shortcut(UIShortcut::ShortcutType::UpGold); }

void CommonTopWidget::OnChangeWealth(const WealthChangeData& change) {
  switch (change.wealthType) {
    case GoodsType::Gem:
      if (gemLabel != nullptr) gemLabel->OnChanage(change.remainCount);
      // Only gains make a sound: a delta of 5 plays it, a delta of -5 just updates the label.
      if (change.deltaCount > 0 && SoundManager::HasInstance())
        SoundManager::Instance()->PlaySFX(SoundManager::SFXType::UIGemGet);
      break;
    case GoodsType::Gold:
      // The pick-up's own sound comes from OnGetGold.
      if (goldLabel != nullptr) goldLabel->OnChanage(change.remainCount);
      break;
    default:
      // Goods without a label of their own on the bar go to the expansion frame.
      if (uiWealthFrame != nullptr) uiWealthFrame->UpdateUiWealthExpansion(change);
      break;
  }
}

void CommonTopWidget::OnGetRank(platform::Vector2Int rank) {
  if (GameEventHelper::GetRankType(rank) != RankType::combat) return;
  // The label reads the hero's rank record, which nothing else fills.
  if (heroData != nullptr) heroData->rankInfo.SetRank(RankType::combat, GameEventHelper::GetRank(rank));
  RefreshRankLabel();
}

void CommonTopWidget::OnRebirth() {
  Hero* mine = CharacterManager::MyCharacter.Get();
  // Unlike the battle panel, the bar ignores a rebirth without hero data and keeps what it shows.
  if (HeroData* data = mine != nullptr ? mine->GetData<HeroData>() : nullptr) Refresh(std::any(data));
}

void CommonTopWidget::OnLevelUpHero(Character* character) {
  if (character == nullptr || heroData == nullptr || character->Data != heroData) return;
  Refresh(std::any(heroData));
}

void CommonTopWidget::OnCharacterRefreshStat(Character* character) {
  Hero* shown = hero.Get();
  if (character == nullptr || shown == nullptr || character->RuntimeID() != shown->RuntimeID()) return;
  RefreshCombatPower();
}

bool CommonTopWidget::IsRealtimeGetMode() { return World::DropObjectRealGet(); }

void CommonTopWidget::OnGetDropObject(int dropId) {
  // Outside realtime-get mode this handler leaves the drop alone, so nothing is credited or saved
  // from here.
  if (!IsRealtimeGetMode()) return;
  // A drop picked up in the step it was spawned in is not yet registered; it is still credited.
  DropObject* drop = DropObjectManager::HasInstance() ? DropObjectManager::Instance()->Get(dropId, true) : nullptr;
  // Without the object neither its type nor its amount is known, so the id is logged and nothing
  // is credited.
  if (drop == nullptr) {
    LogUtil::LogError(core::Format("not find drop object. id : {0}", dropId));
    return;
  }
  // The type picks the handler and the cast confirms the class; a drop whose class does not match
  // is skipped, so the handlers can use their pointer without a null test.
  switch (drop->Type()) {
    case DropObject::DropObjectType::ItemEquip:
    case DropObject::DropObjectType::ItemUse:
      if (auto* item = dynamic_cast<DropItem*>(drop)) OnGetDropItem(item);
      break;
    case DropObject::DropObjectType::Goods:
      if (auto* goods = dynamic_cast<DropGoods*>(drop)) OnGetGoods(goods);
      break;
    case DropObject::DropObjectType::Gold:
      if (auto* gold = dynamic_cast<DropGold*>(drop)) OnGetGold(gold);
      break;
  }
}

void CommonTopWidget::OnGetGold(DropGold* drop) {
  if (heroData == nullptr) return;
  Wealth& wealth = heroData->wealth;
  // The total is updated before the event is sent, because the event carries the new sum: 100 gold
  // and a drop of 25 send a change of 25 and a total of 125.
  wealth[GoodsType::Gold] = wealth[GoodsType::Gold] + drop->Amount;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::UIGoldGet);
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::gold});
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, drop->Amount, wealth[GoodsType::Gold]);
}

void CommonTopWidget::OnGetGoods(DropGoods* drop) {
  const GoodsType goods = drop->Goods();
  // A pick-up that arrives before Refresh has stored the hero's data is not credited, nor are
  // goods of type None.
  if (goods == GoodsType::None || heroData == nullptr) return;
  Wealth& wealth = heroData->wealth;
  wealth[goods] = wealth[goods] + drop->Amount;
  UI::UIManager::SendWealthChangeEvent(goods, drop->Amount, wealth[goods]);
  NetworkManager::Instance()->AddSaveDataType({goods});
}

void CommonTopWidget::OnGetDropItem(DropItem* drop) {
  Hero* shown = hero.Get();
  if (shown == nullptr) return;
  Item::ItemData* item = shown->AddItem(drop->ItemNo(), drop->Amount);
  // A null item ends the pick-up here, with no new-item event and no save request.
  if (item == nullptr) return;
  const ItemType type = item->Type();
  if (item->isNew) UI::UIManager::SendEventNewItem(type, true);
  const ItemType types[] = {type};
  NetworkManager::Instance()->RequestSaveDataByInven(false, nullptr, types);
}

void CommonTopWidget::OnDestroy() {
  hero.Reset();
  heroData = nullptr;
  // The pointer is cleared only while it still refers to this bar's channel, which is freed with
  // the bar; a channel that something else provided stays in place. The manager itself may already
  // be gone, hence the instance test.
  if (ownWealthChannel != nullptr && UI::UIManager::HasInstance() &&
      UI::UIManager::Instance()->onChangeWealth == ownWealthChannel.get())
    UI::UIManager::Instance()->onChangeWealth = nullptr;
  UIWidget::OnDestroy();
}
