#pragma once
// The top bar of the battle screen, shown on every map. Here: the player's hero data it shows and
// the crediting of picked-up drops. On field maps a pick-up goes into the hero data at once (gold,
// goods or an item) and is marked for saving; on the town and the mode maps the bar credits
// nothing, the modes pay at their end.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/object.h"
#include "ui/framework/ui_widget.h"

class DropGold;
class DropGoods;
class DropItem;
class GameEventInt;
class GameEventIntListener;
class Hero;
class HeroData;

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
  // With a HeroData: keeps it and takes the controlled hero; anything else changes nothing.
  void Refresh(const std::any& data) override;

  // True: the hero panel sits under the bar's show anchor (no bottom window open); false: under its
  // hide anchor.
  void SetActiveBattleWidget(bool isActive);

  // Pick-ups are credited here only while a field map runs.
  static bool IsRealtimeGetMode();
  // A drop was picked up: credited by its kind. A drop spawned in this very step is still found.
  void OnGetDropObject(int dropId);

  // The bar's hero data and hero; none before the first refresh.
  HeroData* ShownHeroData() const { return heroData; }
  Hero* ShownHero() const { return hero.Get(); }

  // Template value: the key of the pick-up channel.
  std::string dropGetEventKey = DEFAULT_DROP_GET_EVENT;

 protected:
  void OnDestroy() override;

 private:
  void OnGetGold(DropGold* drop);
  void OnGetGoods(DropGoods* drop);
  void OnGetDropItem(DropItem* drop);
  void SubscribeDropEvent();

  HeroData* heroData = nullptr;
  platform::ObjectRef<Hero> hero;
  // The bar's copy of the pick-up channel (the channel itself while no other copy stands for the
  // key) and the listener node bound to it.
  std::unique_ptr<GameEventInt> dropGetEvent;
  GameEventIntListener* dropGetListener = nullptr;
};
