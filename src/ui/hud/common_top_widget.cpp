#include "ui/hud/common_top_widget.h"

#include "app/sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"

CommonTopWidget::CommonTopWidget(const CommonTopWidget& other)
    : UIWidget(other), dropGetEventKey(other.dropGetEventKey) {}

CommonTopWidget::CommonTopWidget() = default;
CommonTopWidget::~CommonTopWidget() = default;

CommonTopWidget* CommonTopWidget::Create(HeroData* heroData, GameScene* scene) {
  return UI::UIManager::Instance()->CreateWindow<CommonTopWidget>(heroData, scene);
}

void CommonTopWidget::OnCreate(GameScene* scene) {
  UIWidget::OnCreate(scene);
  SubscribeDropEvent();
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
  listenerNode->SetActive(false);
  dropGetListener = listenerNode->AddComponent<GameEventIntListener>();
  dropGetListener->gameEvent = dropGetEvent.get();
  dropGetListener->response.push_back([this](int dropId) { OnGetDropObject(dropId); });
  listenerNode->SetActive(active);
}

void CommonTopWidget::Refresh(const std::any& data) {
  UIWidget::Refresh(data);
  const auto* held = std::any_cast<HeroData*>(&data);
  if (held == nullptr) return;
  heroData = *held;
  hero = CharacterManager::MyCharacter;
  // The rank and combat-power labels, the gold and gem counters and the hero panel are refreshed
  // here once the bar's parts exist.
}

void CommonTopWidget::SetActiveBattleWidget(bool isActive) {
  // The hero panel and its two anchors come with the bar's parts.
  (void)isActive;
}

bool CommonTopWidget::IsRealtimeGetMode() { return World::DropObjectRealGet(); }

void CommonTopWidget::OnGetDropObject(int dropId) {
  if (!IsRealtimeGetMode()) return;
  // A drop picked up in the step it was spawned in is not yet registered; it is still credited.
  DropObject* drop = DropObjectManager::HasInstance() ? DropObjectManager::Instance()->Get(dropId, true) : nullptr;
  if (drop == nullptr) {
    LogUtil::LogError(core::Format("not find drop object. id : {0}", dropId));
    return;
  }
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
  wealth[GoodsType::Gold] = wealth[GoodsType::Gold] + drop->Amount;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::UIGoldGet);
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::gold});
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, drop->Amount, wealth[GoodsType::Gold]);
}

void CommonTopWidget::OnGetGoods(DropGoods* drop) {
  const GoodsType goods = drop->Goods();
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
  if (item == nullptr) return;
  const ItemType type = item->Type();
  if (item->isNew) UI::UIManager::SendEventNewItem(type, true);
  const ItemType types[] = {type};
  NetworkManager::Instance()->RequestSaveDataByInven(false, nullptr, types);
}

void CommonTopWidget::OnDestroy() {
  hero.Reset();
  heroData = nullptr;
  UIWidget::OnDestroy();
}
