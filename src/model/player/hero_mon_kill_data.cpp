/*
 * Counts a hero's boss and monster kills and keeps a monster book whose completed entries grant
 * item option effects. A monster kill goes into two records: a list indexed by monster id, and a
 * book entry for monsters that have a book row. Reaching the goal does not complete an entry; the
 * badge methods report it as waiting until SetComplete sets the flag, which also turns its effects
 * on. Added kills stop at MAX_KILL_COUNT.
 */
#include "model/player/hero_mon_kill_data.h"

#include <algorithm>
#include <numeric>

#include "core/game_context.h"
#include "battle/world/field_map_table.h"
#include "data/monster_book_table.h"
#include "model/player/hero_data.h"
#include "data/table_manager.h"

const HeroMonsterBookData::Effects HeroMonsterBookData::EmptyEffects{};

namespace {

// Adds counts without passing the cap (nor wrapping on a huge count).
int32_t AddCapped(int32_t value, int32_t count) {
  return static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(value) + count, HeroMonKillData::MAX_KILL_COUNT));
}

}  // namespace

// The row is cached and looked up again when mobId no longer matches it, as after CopyFrom. A
// monster without a row is looked up on each call and gives null.
const MonsterBookInfo* HeroMonsterBookData::Info() const {
  if (info == nullptr || info->no != mobId) info = TableManager::Instance()->Get<MonsterBookInfo>(mobId);
  return info;
}

const HeroMonsterBookData::Effects& HeroMonsterBookData::HaveEffects() const {
  const MonsterBookInfo* row = Info();
  // The shared empty set lets the method return a reference in this case too.
  if (row == nullptr || !complete) return EmptyEffects;
  return row->haveEffects;
}

// Adds to what the caller's dictionary already holds and does not clear it, so several entries can
// be summed into one total.
void HeroMonsterBookData::GetHaveEffects(core::OrderedDictionary<ItemOption, double>& effects) const {
  for (const auto& [option, value] : HaveEffects()) effects[option] += static_cast<double>(value);
}

void HeroMonsterBookData::CopyFrom(const std::vector<int32_t>* serverData) {
  // A row must be exactly [mobId, killCount, complete]; any other length leaves a blank entry with
  // mobId 0.
  if (serverData == nullptr || serverData->size() != 3) {
    mobId = 0;
    killCount = 0;
    complete = false;
    return;
  }
  mobId = (*serverData)[0];
  killCount = (*serverData)[1];
  complete = (*serverData)[2] == 1;
}

std::vector<int32_t> HeroMonsterBookData::ToServerData() const { return {mobId, killCount, complete ? 1 : 0}; }

void HeroMonKillData::Reset() {
  bossKill = 0;
  mobKill.assign(1, 0);
  book.clear();
  hasEffects.clear();
}

// The 64-bit start value makes the whole sum 64-bit; with a plain 0 it would be added up in 32
// bits and could overflow.
int64_t HeroMonKillData::MobKill() const { return std::accumulate(mobKill.begin(), mobKill.end(), int64_t{0}); }

int32_t HeroMonKillData::GetMobKill(int32_t mobId) const {
  // The list reaches only as far as the highest id counted so far, so an id past its end has no
  // kills.
  if (mobId < 0 || static_cast<size_t>(mobId) >= mobKill.size()) return 0;
  return mobKill[static_cast<size_t>(mobId)];
}

void HeroMonKillData::AddBossKill(int32_t count) { bossKill = AddCapped(bossKill, count); }

void HeroMonKillData::AddMobKill(int32_t mobId, int32_t count) {
  if (!IsFieldMob(mobId)) return;
  const auto index = static_cast<size_t>(mobId);
  // Grows the list just far enough: with one element, a kill of monster 5 makes it six long, with
  // zeros between.
  if (mobKill.size() <= index) mobKill.resize(index + 1, 0);
  mobKill[index] = AddCapped(mobKill[index], count);

  auto found = book.find(mobId);
  if (found == book.end()) {
    // A monster without a book row is still counted in the list above but gets no entry and no
    // callback.
    if (TableManager::Instance()->Get<MonsterBookInfo>(mobId) == nullptr) return;
    found = book.try_emplace(mobId, mobId, 0, false).first;
  }
  HeroMonsterBookData& entry = found->second;
  // An entry already at the cap returns without calling onChangeBook. The kill that first reaches
  // the cap still takes the normal path and is announced.
  if (entry.killCount > MAX_KILL_COUNT - 1) {
    entry.killCount = MAX_KILL_COUNT;
    return;
  }
  entry.killCount = AddCapped(entry.killCount, count);
  // Called after both counts are stored, so the listener sees the new values.
  if (onChangeBook) onChangeBook(mobId);
}

bool HeroMonKillData::IsComplete(int32_t mobId) const {
  if (mobId > FIELD_NORMAL_MOB_GREATEST_ID) return false;
  const auto found = book.find(mobId);
  return found != book.end() && found->second.complete;
}

// The pointer leads into the book itself, so it must not be kept across Reset or CopyFrom, which
// clear the book.
HeroMonsterBookData* HeroMonKillData::TryGetBookData(int32_t mobId) {
  if (mobId > FIELD_NORMAL_MOB_GREATEST_ID) return nullptr;
  const auto found = book.find(mobId);
  return found == book.end() ? nullptr : &found->second;
}

// Sets the flag without testing the kill count or calling onChangeBook. A monster with no entry
// gets one with 0 kills.
void HeroMonKillData::SetComplete(int32_t mobId, bool complete) {
  if (mobId > FIELD_NORMAL_MOB_GREATEST_ID) return;
  book.try_emplace(mobId, mobId, 0, false).first->second.complete = complete;
}

namespace {

// An entry that reached its goal and is not complete yet.
bool WaitsToComplete(const HeroMonsterBookData& entry) {
  const MonsterBookInfo* row = entry.Info();
  return row != nullptr && !entry.complete && entry.killCount >= row->checkValue;
}

}  // namespace

// Looks only at the monsters of one chapter, in this object's own book. The chapter lookup needs
// the difficulty too, which falls back to Normal without a field map table.
bool HeroMonKillData::NotiBadgeMonsterBook(int32_t chapterId) const {
  const auto* fieldMaps = TableManager::Instance()->GetTable<FieldMapTable>();
  const MapDifficulty difficulty = fieldMaps != nullptr ? fieldMaps->GetFieldDifficulty(chapterId) : MapDifficulty::Normal;
  const auto* bookTable = TableManager::Instance()->GetTable<MonsterBookTable>();
  const MonsterBookChapterInfo* chapter = bookTable != nullptr ? bookTable->GetChapterInfo(difficulty, chapterId) : nullptr;
  if (chapter == nullptr) return false;
  for (const MonsterBookInfo* row : chapter->list) {
    const auto found = book.find(row->no);
    if (found != book.end() && WaitsToComplete(found->second)) return true;
  }
  return false;
}

// Reads the current hero's book, not this object's. Each badge is listed once, so the scan can
// stop when both are found.
std::vector<NewMarkType> HeroMonKillData::NotiBadgeMonsterBook() {
  std::vector<NewMarkType> badges;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const auto* bookTable = TableManager::Instance()->GetTable<MonsterBookTable>();
  if (hero == nullptr || bookTable == nullptr) return badges;
  for (const auto& [mobId, entry] : hero->monKillInfo.book) {
    if (!WaitsToComplete(entry)) continue;
    // Info cannot be null here, because WaitsToComplete has already turned away entries without a
    // row.
    const MonsterBookChapterInfo* chapter = bookTable->GetChapterInfo(entry.Info()->chapter);
    const NewMarkType badge = chapter != nullptr && chapter->difficulty == MapDifficulty::Hard
                                  ? NewMarkType::TopMonsterBookHard
                                  : NewMarkType::TopMonsterBookNormal;
    if (std::find(badges.begin(), badges.end(), badge) == badges.end()) badges.push_back(badge);
    if (badges.size() == 2) break;
  }
  return badges;
}

const core::OrderedDictionary<ItemOption, double>& HeroMonKillData::GetHaveEffects() {
  // The total is rebuilt on each call; without the clear, every call would add the effects again.
  // Two complete entries giving 5 and 3 of one option yield 8. The returned reference is to this
  // member, so the next call changes what it shows.
  hasEffects.clear();
  for (const auto& [mobId, entry] : book) entry.GetHaveEffects(hasEffects);
  return hasEffects;
}

void HeroMonKillData::CopyFrom(const Game::Network::Server::MobKillResponse* serverData) {
  Reset();
  if (serverData == nullptr) return;
  bossKill = serverData->boss;
  // Without a saved list this leaves it empty rather than with the single zero of Reset;
  // GetMobKill and AddMobKill both cope with that length.
  mobKill = serverData->mob.value_or(std::vector<int32_t>{});
  if (!serverData->book) return;
  for (const std::vector<int32_t>& row : *serverData->book) {
    HeroMonsterBookData entry;
    entry.CopyFrom(&row);
    // Keeps the first row when a monster id appears twice.
    book.try_emplace(entry.mobId, entry);
  }
}

Game::Network::Server::MobKillResponse HeroMonKillData::ToServerData() const {
  Game::Network::Server::MobKillResponse saved;
  saved.boss = bossKill;
  saved.mob = mobKill;
  Game::Network::Server::IntArrays rows;
  rows.reserve(book.size());
  for (const auto& [mobId, entry] : book) rows.push_back(entry.ToServerData());
  saved.book = std::move(rows);
  return saved;
}
