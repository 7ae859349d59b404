#pragma once
// The texts the dungeon windows write: the sub-texts of their game logs and their developer log
// lines, each in one place so that the windows and their tests name the same text.

namespace DungeonLogText {

// Game-log sub-texts of the modes: {0} the difficulty text, {1} the level.
inline constexpr const char* ENTER = "{0}_{1}_입장";
inline constexpr const char* SWEEP = "{0}_{1}_소탕";
inline constexpr const char* GIVE_UP = "{0}_{1}_포기";
inline constexpr const char* FREE_ENTER = "{0}_{1}_무료입장";

// The lobbies.
inline constexpr const char* NO_SELECTED_MAP = "선택된 맵이 없습니다.";
inline constexpr const char* INVALID_MONSTER_AT_ENTER = "몬스터 정보 오류로 사용 불가 합니다. 몬스터 데이터 확인 바랍니다.";
inline constexpr const char* OPEN_CONDITION_NOT_MET = "맵 시작 사전 조건을 달성하지 못함";
inline constexpr const char* LOCK_UI_ERROR = "lock ui error!!";
inline constexpr const char* INVALID_MONSTER_AT_SWEEP =
    "몬스터 정보가 잘못되었습니다. type : {0} map level : {1}  difficulty : {2}";
inline constexpr const char* SWEEP_MAP_NOT_FOUND = "not found chaos map info. level:{0}, difficulty:{1}";
inline constexpr const char* SWEEP_NOT_CLEARED = "한번 이상 클리어한 맵만 소탕 가능합니다.";

// The previews.
inline constexpr const char* SPAWN_MONSTER_NOT_FOUND = "not find spawn monster info!! spawnNo : {0}";
inline constexpr const char* GOLD_CAVE_MONSTER_NOT_FOUND = "not find gold cave monster info. no : {0}";
inline constexpr const char* GOLD_PER_HIT = "monster per hit[{0}] min : {1} max : {2}";
inline constexpr const char* GOLD_BOSS_RANGE = "boss min : {0} max : {1}";
inline constexpr const char* GOLD_CAVE_MONSTER_COUNT = "gold cave monster count error";
inline constexpr const char* ICON_NOT_ENOUGH = "icon is not enougth, items.Count : {0}";

}  // namespace DungeonLogText
