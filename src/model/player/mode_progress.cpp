/*
 * Holds one record object per dungeon mode in a map and forwards loading, saving and queries to
 * them. CopyFrom hands each mode's part of the server record to the matching object, and
 * ToServerData gathers the parts back in the same layout. SetCurrentMode points current at one of
 * the stored objects and sets its level and difficulty, and StageClear then acts on that object.
 * Loading clears current, so a mode has to be chosen again before a stage can be cleared.
 */
#include "model/player/mode_progress.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/dokkebe_mode_clear_data.h"
#include "model/player/dragon_clear_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "platform/enum_names.h"

using Game::Network::Server::ClearLevelResponse;
using Game::Network::Server::IntArray;

// The class stored under each key has to be the one CopyFrom and ToServerData name for it: Record
// casts without a check, and its at() throws for a key not added here.
ModeProgress::ModeProgress() {
  table.emplace(MapType::Chaos, std::make_unique<ChaosModeClearData>());
  table.emplace(MapType::Cow, std::make_unique<CowModeClearData>());
  table.emplace(MapType::Dokkebe, std::make_unique<ZELRA::Dokkebe::DokkebeModeClearData>());
  table.emplace(MapType::GoldCave, std::make_unique<ZELRA::GoldCave::GoldCaveClearData>());
  table.emplace(MapType::Dragon, std::make_unique<ZELRA::Dragon::DragonClearData>());
}

void ModeProgress::Reset() {
  // The pointer is only borrowed from table. The objects themselves survive a reset, so pointers
  // handed out by GetClearData stay valid.
  current = nullptr;
  for (auto& [mode, record] : table) record->Reset();
}

void ModeProgress::CopyFrom(const ClearLevelResponse* serverData) {
  Reset();
  if (serverData == nullptr) return;
  auto& chaos = Record<ChaosModeClearData>(MapType::Chaos);
  chaos.CopyFrom(serverData->chaosTower ? &*serverData->chaosTower : nullptr);
  // A pair cut short says nothing sure about either value: both keep the reset ones.
  if (serverData->chaosCurrent && serverData->chaosCurrent->size() >= 2) {
    // The pair is difficulty first, then level, the order ToServerData writes: [2, 15] gives
    // difficulty 2 and level 15.
    const IntArray& at = *serverData->chaosCurrent;
    chaos.currentDifficulty = at[0];
    chaos.current = at[1];
  }
  Record<CowModeClearData>(MapType::Cow).CopyFrom(serverData->cowRanch ? &*serverData->cowRanch : nullptr);
  Record<ZELRA::Dokkebe::DokkebeModeClearData>(MapType::Dokkebe)
      .CopyFrom(serverData->dokkebe ? &*serverData->dokkebe : nullptr);
  Record<ZELRA::GoldCave::GoldCaveClearData>(MapType::GoldCave)
      .CopyFrom(serverData->goldCave ? &*serverData->goldCave : nullptr);
  Record<ZELRA::Dragon::DragonClearData>(MapType::Dragon).CopyFrom(serverData->dragon ? &*serverData->dragon : nullptr);
}

ClearLevelResponse ModeProgress::ToServerData() const {
  ClearLevelResponse data;
  const auto& chaos = Record<ChaosModeClearData>(MapType::Chaos);
  data.chaosTower = chaos.ToServerData();
  data.chaosCurrent = IntArray{chaos.currentDifficulty, chaos.current};
  data.cowRanch = Record<CowModeClearData>(MapType::Cow).ToServerData();
  data.dokkebe = Record<ZELRA::Dokkebe::DokkebeModeClearData>(MapType::Dokkebe).ToServerData();
  data.goldCave = Record<ZELRA::GoldCave::GoldCaveClearData>(MapType::GoldCave).ToServerDataUlong();
  data.dragon = Record<ZELRA::Dragon::DragonClearData>(MapType::Dragon).ToServerDataString();
  return data;
}

bool ModeProgress::SetCurrentMode(const HeroData* heroData, MapType mode, int32_t currentLevel, int32_t difficulty) {
  // Asking again for the place already current answers true without another IsOpen check and
  // without logging.
  if (current != nullptr && current == GetClearData(mode) && current->current == currentLevel &&
      current->currentDifficulty == difficulty)
    return true;
  current = GetClearData(mode);
  if (current == nullptr) {
    LogUtil::LogError(core::Format("존재 하지 않는 모드 정보입니다. mode:{0}", platform::EnumToString(mode)));
    return false;
  }
  if (current->IsOpen(heroData, currentLevel, difficulty)) {
    current->current = currentLevel;
    current->currentDifficulty = difficulty;
    return true;
  }
  LogUtil::LogError(core::Format("아직 진입할 수 없는 맵입니다.[{0}::{1}]", platform::EnumToString(mode), currentLevel));
  // The refused level is not kept. If level 12 is refused and GetRecord gives 9, the record stands
  // at level 9 on the asked difficulty, and the mode stays current although the answer is false.
  current->current = current->GetRecord(difficulty);
  current->currentDifficulty = difficulty;
  return false;
}

ModeClearData* ModeProgress::GetClearData(MapType mode) const {
  // A lookup with find adds no entry for an unknown mode, so the loop in Reset never meets a null
  // record.
  const auto found = table.find(mode);
  return found == table.end() ? nullptr : found->second.get();
}

const ModeClearData* ModeProgress::FindOrWarn(MapType mode) const {
  const ModeClearData* record = GetClearData(mode);
  if (record == nullptr)
    LogUtil::LogWarning(core::Format("관련 모드 데이터가 없습니다. mode : {0}", platform::EnumToString(mode)));
  return record;
}

bool ModeProgress::IsOpen(const HeroData* heroData, MapType mode, int32_t level, int32_t difficulty) const {
  const ModeClearData* record = FindOrWarn(mode);
  // The null test must come first, since FindOrWarn only logs and still hands back null.
  return record != nullptr && record->IsOpen(heroData, level, difficulty);
}

bool ModeProgress::IsClear(MapType mode, int32_t level, int32_t difficulty) const {
  const ModeClearData* record = FindOrWarn(mode);
  return record != nullptr && record->IsClear(level, difficulty);
}

int32_t ModeProgress::GetRecord(MapType mode, int32_t difficulty) const {
  const ModeClearData* record = FindOrWarn(mode);
  return record != nullptr ? record->GetRecord(difficulty) : 0;
}

bool ModeProgress::StageClear() { return current != nullptr && current->StageClear(); }
