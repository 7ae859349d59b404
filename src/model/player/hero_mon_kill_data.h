#pragma once
// The hero's kill record: kills per field monster, boss kills, and the monster book, whose
// completed entries give permanent stat bonuses. Saved as the part "mobKill".
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ordered_dictionary.h"
#include "model/items/item_option.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"
#include "ui/hud/new_mark_type.h"

class MonsterBookInfo;

// One monster's book entry.
class HeroMonsterBookData : public IServerDataConverter<std::vector<int32_t>> {
 public:
  using Effects = core::OrderedDictionary<ItemOption, float>;
  static const Effects EmptyEffects;

  HeroMonsterBookData() = default;
  HeroMonsterBookData(int32_t id, int32_t kills, bool done) : mobId(id), killCount(kills), complete(done) {}

  // The book row of mobId, fetched again when the kept row is of another monster; null without one.
  const MonsterBookInfo* Info() const;
  // The row's bonus once the entry is complete, else none.
  const Effects& HaveEffects() const;
  // Adds HaveEffects into the map.
  void GetHaveEffects(core::OrderedDictionary<ItemOption, double>& effects) const;

  // [mobId, killCount, complete]; any other length gives the entry {0, 0, false}.
  void CopyFrom(const std::vector<int32_t>* serverData) override;
  // [mobId, killCount, 1 or 0].
  std::vector<int32_t> ToServerData() const override;

  int32_t mobId = 0;
  int32_t killCount = 0;
  bool complete = false;

 private:
  mutable const MonsterBookInfo* info = nullptr;
};

class HeroMonKillData : public IServerDataConverter<Game::Network::Server::MobKillResponse> {
 public:
  static constexpr int32_t FIELD_NORMAL_MOB_GREATEST_ID = 1000;  // ids above are not counted
  static constexpr int32_t MAX_KILL_COUNT = 1000000;

  // No boss kill, the kill list holding one 0, an empty book.
  void Reset();

  // Kills of every field monster together.
  int64_t MobKill() const;
  int32_t BossKill() const { return bossKill; }
  int32_t GetBossKill() const { return bossKill; }
  // 0 for an id outside the list.
  int32_t GetMobKill(int32_t mobId) const;
  // Capped at MAX_KILL_COUNT.
  void AddBossKill(int32_t count);
  // Counts kills of a field monster and, when it has a book row, of its book entry.
  void AddMobKill(int32_t mobId, int32_t count);

  bool IsComplete(int32_t mobId) const;
  // The entry of a field monster, or null.
  HeroMonsterBookData* TryGetBookData(int32_t mobId);
  // Creates the entry when absent.
  void SetComplete(int32_t mobId, bool complete);

  // Whether an entry of the book chapter (in the difficulty of the chapter's field maps) reached
  // its goal and waits to be completed.
  bool NotiBadgeMonsterBook(int32_t chapterId) const;
  // The book badges of the current hero: TopMonsterBookHard for a waiting entry of a Hard chapter,
  // TopMonsterBookNormal for any other, each once.
  static std::vector<NewMarkType> NotiBadgeMonsterBook();

  // The summed bonus of the completed entries, rebuilt on each call.
  const core::OrderedDictionary<ItemOption, double>& GetHaveEffects();

  // Null (the part is missing) loads as a reset.
  void CopyFrom(const Game::Network::Server::MobKillResponse* serverData) override;
  Game::Network::Server::MobKillResponse ToServerData() const override;

  int32_t bossKill = 0;
  std::vector<int32_t> mobKill{0};  // element i: kills of monster id i
  core::OrderedDictionary<int32_t, HeroMonsterBookData> book;
  core::OrderedDictionary<ItemOption, double> hasEffects;
  // Raised with the monster id when an entry's kill count grows.
  std::function<void(int32_t)> onChangeBook;

 private:
  static bool IsFieldMob(int32_t mobId) { return mobId >= 0 && mobId <= FIELD_NORMAL_MOB_GREATEST_ID; }
};
