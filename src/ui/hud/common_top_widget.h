#pragma once
// The top bar of the battle screen, shown on every map: the combat rank, the combat power, gold and
// gems, an optional strip of further goods, and the hero panel, which sits under one anchor while
// no bottom window is open and under the other while one is. It also credits picked-up drops: on
// field maps a pick-up goes into the hero data at once (gold, goods or an item) and is marked for
// saving; on the town and the mode maps the bar credits nothing, the modes pay at their end.
//
// The template's parts: "Rank/Label", "Combat/Label" (optional labels), the counters "Gold"
// (UIWealth) and "Gem" (UIWealthForTobbar), the strip "WealthFrame" (UIWealthFrame), the anchors
// "BattleTopShowRoot" and "BattleTopHideRoot" with the hero panel "BattleTopShowRoot/BattleTop",
// the buttons "Rank", "Combat", "Gold/Button" and "Gem/Button". Its fields name the channel keys.
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/items/goods_type.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "core/game_event_channels.h"
#include "ui/framework/ui_widget.h"
#include "ui/hud/hud_channel_listener.h"

class DropGold;
class DropGoods;
class DropItem;
class BattleTopWidget;
class Character;
class Hero;
class HeroData;
class UIWealth;
class UIWealthForTobbar;
class UIWealthFrame;
struct WealthChangeData;
namespace UI {
class UIRectChangeDetector;
}
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class CommonTopWidget : public UI::UIWidget {
 public:
  static constexpr const char* ClassName = "CommonTopWidget";
  // The pick-up channel that every drop object raises with its runtime id.
  static constexpr const char* DEFAULT_DROP_GET_EVENT = "drop_object_get";

  // The bar's height in UI units, read by the notch adapter.
  static inline int32_t Height = 46;

  CommonTopWidget();
  // A copy (an instantiated template) keeps the settings only.
  CommonTopWidget(const CommonTopWidget& other);
  ~CommonTopWidget() override;

  // The battle load's entry: the bar opened on the scene with the player's hero data. Its template
  // must be loaded (the battle screen's preload loads it); nullptr without it.
  static CommonTopWidget* Create(HeroData* heroData, GameScene* scene = nullptr);

  AttachRootType AttachType() const override { return AttachRootType::TopWidget; }
  bool IgnoreEscapeKey() const override { return true; }
  // Subscribes the bar to the pick-up channel.
  void OnCreate(GameScene* scene) override;
  // With a HeroData: keeps it and takes the controlled hero, then, with a hero, writes the rank, the
  // combat power and both counters and puts the hero panel under its open anchor.
  void Refresh(const std::any& data) override;
  using UI::UIWidget::Refresh;

  // True: the hero panel is refreshed and goes under the open anchor; false: under the other.
  void SetActiveBattleWidget(bool isActive);
  // "-" while the combat rank is unknown (0), else the rank with separators.
  void RefreshRankLabel();
  // Only when the hero's combat power changed.
  void RefreshCombatPower();
  // Rewrites the combat power whatever was last written.
  void OnUpdateLanguage();
  void ShowUIWealthExpansion(std::span<const GoodsType> goods);
  void HideUIWealthExpansion();
  // Height becomes the smallest whole number not below the height.
  static void OnChageTopHeight(float height);

  void OnClickGoldButton();
  void OnClickGemButton();
  void OnClickRankButton();
  void OnClickCombatButton();

  // Responses of the template's channels; OnGetRank is also called by the battle scene.
  void OnChangeWealth(const WealthChangeData& change);
  void OnGetRank(platform::Vector2Int rank);
  void OnRebirth();
  void OnLevelUpHero(Character* character);
  void OnCharacterRefreshStat(Character* character);

  // Pick-ups are credited here only while a field map runs.
  static bool IsRealtimeGetMode();
  // A drop was picked up: credited by its kind. A drop spawned in this very step is still found.
  void OnGetDropObject(int dropId);

  // The bar's hero data and hero; none before the first refresh.
  HeroData* ShownHeroData() const { return heroData; }
  Hero* ShownHero() const { return hero.Get(); }

  // Template values: the keys of the pick-up channel and of the channels the bar listens to.
  std::string dropGetEventKey = DEFAULT_DROP_GET_EVENT;
  std::string wealthChangeEventKey;
  std::string rankEventKey;
  std::string rebirthEventKey;
  std::string levelUpEventKey;
  std::string statRefreshEventKey;

  platform::Label* rankLabel = nullptr;
  platform::Label* combatpowerLabel = nullptr;
  UIWealth* goldLabel = nullptr;
  UIWealthForTobbar* gemLabel = nullptr;
  UIWealthFrame* uiWealthFrame = nullptr;
  BattleTopWidget* battleTopWidget = nullptr;
  platform::SceneNode* battleTopShowRoot = nullptr;
  platform::SceneNode* battleTopHideRoot = nullptr;
  // The combat power last written; 0 at first.
  int64_t combat = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGetGold(DropGold* drop);
  void OnGetGoods(DropGoods* drop);
  void OnGetDropItem(DropItem* drop);
  void SubscribeDropEvent();
  void FindParts();
  void ListenChannels();
  void WriteCombatPower(int64_t power);

  HeroData* heroData = nullptr;
  platform::ObjectRef<Hero> hero;
  // The bar's copy of the pick-up channel (the channel itself while no other copy stands for the
  // key) and the listener node bound to it.
  std::unique_ptr<GameEventInt> dropGetEvent;
  GameEventIntListener* dropGetListener = nullptr;
  UI::HudChannels channels;
  // The manager's wealth channel when the bar made it (no other copy stood for it).
  std::unique_ptr<GameEventWealthChange> ownWealthChannel;
  int languageListener = 0;
};
