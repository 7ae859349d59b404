#pragma once
// The monster preview of a lobby's chosen level: the level's monsters, then its boss, in icons
// taken in order (a monster that cannot be drawn leaves no gap). Each mode places its own variant,
// which adds the mode's numbers to what the base draws.
//
// The template: the MonsterIcon children of the preview's node, in order (or the node paths listed
// in "monsterIcons"); the variants' labels by the paths named below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

class MapInfo;
class MonsterData;
class MonsterIcon;
class MonsterInfo;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform
namespace ZELRA::GoldCave {
class GoldCaveItemDropBehaviour;
}

class UISpawnMonsters : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISpawnMonsters";

  UISpawnMonsters();
  // A template copy keeps the icon paths; icons and scratch data are found and made anew.
  UISpawnMonsters(const UISpawnMonsters& other);
  ~UISpawnMonsters() override;

  // Draws the map's monsters and boss; none hides every icon.
  virtual void Refresh(const MapInfo* mapInfo);
  // Draws one monster into icon `index`: true with the filled record, false (and none) when the
  // row cannot be resolved.
  virtual bool TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn, MonsterData*& monsterData);
  virtual bool TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                  MonsterData*& monsterData);

  // Template value: icon node paths below the preview; empty takes the MonsterIcon children.
  std::vector<std::string> monsterIconPaths;
  std::vector<MonsterIcon*> monsterIcons;

 protected:
  void Awake() override;
  // Finds a label of the variant by path below the preview's window (the preview's node first).
  platform::Label* FindLabel(const std::string& path) const;
  platform::SceneNode* FindObject(const std::string& path) const;

  std::vector<std::unique_ptr<MonsterData>> monsterDataList;
};

// The Chaos boss: its HP and physical damage.
class UISpawnMonstersInChaos : public UISpawnMonsters {
 public:
  static constexpr const char* ClassName = "UISpawnMonstersInChaos";
  using UISpawnMonsters::UISpawnMonsters;
  bool TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                          MonsterData*& monsterData) override;

  // "bossHpLabel", "bossPDamLabels".
  platform::Label* bossHpLabel = nullptr;
  platform::Label* bossPDamLabels = nullptr;

 protected:
  void Awake() override;
};

// The first Cow monster's HP, damage and experience.
class UISpawnMonstersInCow : public UISpawnMonsters {
 public:
  static constexpr const char* ClassName = "UISpawnMonstersInCow";
  using UISpawnMonsters::UISpawnMonsters;
  bool TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn, MonsterData*& monsterData) override;

  // "monsterHPLabel", "bossPDamLabel", "monsterExpLabel".
  platform::Label* monsterHPLabel = nullptr;
  platform::Label* bossPDamLabel = nullptr;
  platform::Label* monsterExpLabel = nullptr;

 protected:
  void Awake() override;
};

// The first Dokkebe monster's HP and damage, and the floor's open level badge.
class UISpawnMonstersInDokkebe : public UISpawnMonsters {
 public:
  static constexpr const char* ClassName = "UISpawnMonstersInDokkebe";
  using UISpawnMonsters::UISpawnMonsters;
  bool TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn, MonsterData*& monsterData) override;

  // "monsterHPLabel", "bossPDamLabel", "openLevelLabel", "openLevelObj".
  platform::Label* monsterHPLabel = nullptr;
  platform::Label* bossPDamLabel = nullptr;
  platform::Label* openLevelLabel = nullptr;
  platform::SceneNode* openLevelObj = nullptr;

 protected:
  void Awake() override;
};

// The Dragon's phases, one line each.
class UISpawnMonstersInDragon : public UISpawnMonsters {
 public:
  static constexpr const char* ClassName = "UISpawnMonstersInDragon";
  using UISpawnMonsters::UISpawnMonsters;
  bool TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn, MonsterData*& monsterData) override;

  // "bossPDamLabel".
  platform::Label* bossPDamLabel = nullptr;

 protected:
  void Awake() override;
};

// The Gold Cave boss's HP, the spawn count, the open level badge and the gold of one run.
class UISpawnMonstersInGold : public UISpawnMonsters {
 public:
  static constexpr const char* ClassName = "UISpawnMonstersInGold";
  UISpawnMonstersInGold();
  UISpawnMonstersInGold(const UISpawnMonstersInGold& other);
  ~UISpawnMonstersInGold() override;

  bool TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                          MonsterData*& monsterData) override;

  // The gold a Gold Cave monster drops over one run; 0 and 0 without its row or drop group.
  static void GetDropGoldMinNMax(const ZELRA::GoldCave::GoldCaveItemDropBehaviour& dropItemBehaviour, int32_t monsterNo,
                                 int64_t& min, int64_t& max);

  // "bossHPLabel", "monsterSpawnCountLabel", "monsterGoldLabel", "openLevelLabel", "openLevelObj".
  platform::Label* bossHPLabel = nullptr;
  platform::Label* monsterSpawnCountLabel = nullptr;
  platform::Label* monsterGoldLabel = nullptr;
  platform::Label* openLevelLabel = nullptr;
  platform::SceneNode* openLevelObj = nullptr;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<ZELRA::GoldCave::GoldCaveItemDropBehaviour> dropItemBehaviour;
};
