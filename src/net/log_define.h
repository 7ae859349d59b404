/*
 * Holds each log title once, in a list macro that is expanded twice: in the class below, into
 * constants, and in log_define.cpp, into a table from constant name to text. Code that knows its
 * title when it is written uses the constant; code that holds only a goods, stat or grade value
 * calls Log_Goods, Log_Stats or Log_Grade, which hand a group and a key to Log_Define for the
 * table look-up. A misspelt constant fails to compile, but a key without an entry shows only at
 * run time, as the title "Unknown".
 */
#pragma once
// The titles of game logs: feature titles, sub-title formats, and the names of goods, stats and
// grades as the log server shows them. Goods, stat and grade titles are found by their composed
// constant name ("LOG_" + group + "_" + name), so the constant names are part of the format.
#include <string>
#include <string_view>

#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "model/stats/stat_type.h"

// Every constant once: its name and its text. Read only by LogDefine below and its name table.
#define RPG_LOG_DEFINE_CONSTANTS(X) \
  X(LOG_SUMMON_TITLE, "소환") \
  X(LOG_SUMMON_Weapon, "주 무기") \
  X(LOG_SUMMON_SubWeapon, "보조 무기") \
  X(LOG_SUMMON_Armor, "방어구") \
  X(LOG_SUMMON_Acc, "장신구") \
  X(LOG_SUMMON_Stone, "스텟 스톤") \
  X(LOG_SUMMON_LV, "{0}_LV") \
  X(LOG_SUMMON_EXP, "{0}_EXP") \
  X(LOG_CHAOS_TITLE, "혼돈의 탑") \
  X(LOG_CHAOS_SUCCESS, "{0}_{1}_성공") \
  X(LOG_CHAOS_FAIL, "{0}_{1}_실패") \
  X(LOG_CHAOS_GIVEUP, "{0}_{1}_포기") \
  X(LOG_CHAOS_QUICK, "{0}_{1}_소탕") \
  X(LOG_CHAOS_ENTER, "{0}_{1}_입장") \
  X(LOG_COW_TITLE, "카우 목장") \
  X(LOG_COW_SUCCESS, "{0}_{1}_성공") \
  X(LOG_COW_FAIL, "{0}_{1}_실패") \
  X(LOG_COW_GIVEUP, "{0}_{1}_포기") \
  X(LOG_COW_QUICK, "{0}_{1}_소탕") \
  X(LOG_COW_ENTER, "{0}_{1}_입장") \
  X(LOG_DOKKE_TITLE, "도깨비 동굴") \
  X(LOG_DOKKE_SUCCESS, "{0}_{1}_성공") \
  X(LOG_DOKKE_FAIL, "{0}_{1}_실패") \
  X(LOG_DOKKE_GIVEUP, "{0}_{1}_포기") \
  X(LOG_DOKKE_QUICK, "{0}_{1}_소탕") \
  X(LOG_DOKKE_ENTER, "{0}_{1}_입장") \
  X(LOG_GOLDCAVE_TITLE, "황금 동굴") \
  X(LOG_GOLDCAVE_SUCCESS, "{0}_{1}_성공") \
  X(LOG_GOLDCAVE_FAIL, "{0}_{1}_실패") \
  X(LOG_GOLDCAVE_GIVEUP, "{0}_{1}_포기") \
  X(LOG_GOLDCAVE_QUICK, "{0}_{1}_소탕") \
  X(LOG_GOLDCAVE_ENTER, "{0}_{1}_입장") \
  X(LOG_GOLDCAVE_ENTER_FREE, "{0}_{1}_무료입장") \
  X(LOG_DRAGON_TITLE, "드래곤 던전") \
  X(LOG_DRAGON_SUCCESS, "{0}_{1}_성공") \
  X(LOG_DRAGON_FAIL, "{0}_{1}_실패") \
  X(LOG_DRAGON_GIVEUP, "{0}_{1}_포기") \
  X(LOG_DRAGON_QUICK, "{0}_{1}_소탕") \
  X(LOG_DRAGON_ENTER, "{0}_{1}_입장") \
  X(LOG_DRAGON_PHASE, "도달 단계") \
  X(LOG_DRAGON_SCORE, "점수") \
  X(LOG_CHARACTER_GROWTH_TITLE, "캐릭터 성장") \
  X(LOG_CHARACTER_UPGRADE_TITLE, "캐릭터 골드 강화") \
  X(LOG_CHARACTER_GET_TITLE, "캐릭터 칭호 습득") \
  X(LOG_SHOP_TITLE, "상점") \
  X(LOG_SHOP_Normal, "일반") \
  X(LOG_SHOP_Gem, "젬") \
  X(LOG_SHOP_Event, "패키지") \
  X(LOG_SHOP_Mileage, "마일리지") \
  X(LOG_SHOP_EVENT_POPUP, "이벤트 상점") \
  X(LOG_SHOP_EVENT_POPUP2, "이벤트 상점2") \
  X(LOG_SHOP_DECOMPOSE, "분해석 상점") \
  X(LOG_SHOP_PASS, "패스") \
  X(LOG_SHOP_EVENT_PASS, "이벤트 패스") \
  X(LOG_SHOP_STONE, "스톤 상점") \
  X(LOG_POST_TITLE, "우편") \
  X(LOG_PET_TITLE, "펫") \
  X(LOG_QUEST_TITLE, "과제") \
  X(LOG_MONSTERBOOK_TITLE, "몬스터도감") \
  X(LOG_MONSTERBOOK_ID, "MonsterBook ID : ") \
  X(LOG_EQUIP_LEVELUP, "장비 레벨업") \
  X(LOG_EQUIP_UPGRADE, "장비 강화") \
  X(LOG_EQUIP_TRASFER, "장비 계승") \
  X(LOG_EQUIP_CONVERT, "장비 변환") \
  X(LOG_EQUIP_PROMOTION, "장비 승급") \
  X(LOG_EQUIP_SWITCH, "장비 교환") \
  X(LOG_EQUIP_LEVELUP_info, "{0}") \
  X(LOG_EQUIP_UPGRADE_SUCCESS, "{0}_성공") \
  X(LOG_EQUIP_UPGRADE_FAIL, "{0}_실패") \
  X(LOG_EQUIP_PROMOTION_all, "일괄승급({0})") \
  X(LOG_EQUIP_PROMOTION_info, "승급:{0} -> {1}") \
  X(LOG_EQUIP_TRASFER_info, "계승:{0} -> {1}") \
  X(LOG_EQUIP_CONVERT_info, "변환:{0} -> {1}") \
  X(LOG_EQUIP_SWITCH_info, "교환:{0} -> {1}") \
  X(LOG_EQUIP_LEVELUP_ITEM_LEVEL, "level") \
  X(LOG_EQUIP_UPGRADE_COUNT, "강화 횟수(upgrade)") \
  X(LOG_EQUIP_UPGRADE_FAIL_COUNT, "실패 횟수(failCount)") \
  X(LOG_EQUIP_TRASFER_ITEM_LEVEL, "{0}->level") \
  X(LOG_EQUIP_TRASFER_ITEM_UPGRADE_COUNT, "{0}->upgrade") \
  X(LOG_EQUIP_CONVERT_ITEM_LEVEL, "{0}->level") \
  X(LOG_EQUIP_CONVERT_ITEM_UPGRADE_COUNT, "{0}->upgrade") \
  X(LOG_STONE_LEVELUP, "스톤 레벨업") \
  X(LOG_STONE_UPGRADE, "스톤 강화") \
  X(LOG_STONE_UPGRADE_SUCCESS, "{0}_성공") \
  X(LOG_STONE_UPGRADE_FAIL, "{0}_실패") \
  X(LOG_STONE_DECOMPOSE, "스톤 분해") \
  X(LOG_ACTIVE_SKILL, "액티브 스킬") \
  X(LOG_ACTIVE_SKILL_LEARN, "습득({0})") \
  X(LOG_ACTIVE_SKILL_LEARN2, "일괄 습득({0}~{1})") \
  X(LOG_ACTIVE_SKILL_LEVELUP, "레벨업({0})") \
  X(LOG_ACTIVE_SKILL_LEVEL, "level") \
  X(LOG_ACTIVE_SKILL_USE_SP, "SP") \
  X(LOG_PASSIVE_SKILL, "패시브 스킬") \
  X(LOG_PASSIVE_SKILL_LEARN, "습득({0})") \
  X(LOG_PASSIVE_SKILL_LEVELUP, "레벨업({0})") \
  X(LOG_PASSIVE_SKILL_LEVEL, "level") \
  X(LOG_PASSIVE_SKILL_USE_SP, "SP") \
  X(LOG_ATTENDANCE, "출석") \
  X(LOG_ATTENDANCE_ID_DAY, "{0}({1}) - {2}") \
  X(LOG_ATTENDANCE_ID_ALL, "{0}({1}) 모두받기") \
  X(LOG_ATTENDANCE_DAY_COUNT, "보상받은 날짜") \
  X(LOG_ATTENDANCE_PREMIUM_DAY_COUNT, "고급 보상받은 날짜") \
  X(LOG_ATTENDANCE_REWARD_PREFIX, "{0}-") \
  X(LOG_ATTENDANCE_PREMIUM_REWARD_PREFIX, "{0}-P-") \
  X(LOG_ATTENDANCE_PREMIUM_REWARD_SUFFIX, "(P)") \
  X(LOG_MISSIONPASS, "미션패스") \
  X(LOG_MISSIONPASS_GROUPID_ID, "{0}({1}) - {2}") \
  X(LOG_MISSIONPASS_GOUPID_ALL, "{0}({1}) 모두받기") \
  X(LOG_MISSIONPASS_ID, "보상받은 아이디") \
  X(LOG_MISSIONPASS_PREMIUM_ID, "고급 보상받은 아이디") \
  X(LOG_MISSIONPASS_REWARD_PREFIX, "{0}-") \
  X(LOG_MISSIONPASS_PREMIUM_REWARD_PREFIX, "{0}-P-") \
  X(LOG_MISSIONPASS_PREMIUM_REWARD_SUFFIX, "(P)") \
  X(LOG_EVENT_PASS, "이벤트 패스") \
  X(LOG_BOX_OPEN, "상자열기") \
  X(LOG_BOX_OPEN_ALL, "상자 모두열기") \
  X(LOG_BOX_OPEN_info, "{0}x{1}") \
  X(LOG_BOX_OPEN_ALL_info, "{0}x{1}") \
  X(LOG_USE_ITEM, "아이템 사용") \
  X(LOG_FIELD_BOSS_KILL, "필드 보스 킬") \
  X(LOG_FIELD_BOSS_KILL_info, "{0}({1})") \
  X(LOG_GUIDE_QUEST, "가이드 퀘스트") \
  X(LOG_GUIDE_QUEST_info, "{0}-{1}") \
  X(LOG_GUIDE_QUEST_PROGRESS, "진행중인 아이디") \
  X(LOG_OFFLINE_REWARD, "오프라인 보상") \
  X(LOG_OFFLINE_REWARD_info, "map:{0},sec:{1}") \
  X(LOG_HERO_ACT, "캐릭터") \
  X(LOG_HERO_ACT_DEATH_info, "사망({0}-{1})") \
  X(LOG_HERO_ACT_REBIRTH_info, "부활({0}-{1})") \
  X(LOG_HERO_ACT_REBIRTH_to_town_info, "마을로 부활({0}-{1})") \
  X(LOG_HERO_ACT_UPDATE_BUFF, "버프 갱신") \
  X(LOG_HERO_ACT_END_BUFF, "버프 종료") \
  X(LOG_HERO_LEVEL, "level") \
  X(LOG_HERO_EXP, "exp") \
  X(LOG_HERO_MOB_KILL_COUNT, "kill") \
  X(LOG_HERO_SET_RESURRECTION_COUNT, "자동부활 설정값") \
  X(LOG_HERO_RESURRECTION_COUNT, "자동부활 횟수") \
  X(LOG_HERO_ACT_BUFF_START_FORMAT, "버프시작시간({0})") \
  X(LOG_HERO_ACT_BUFF_END_FORMAT, "버프종료시간({0})") \
  X(LOG_SLOT_OPTION, "슬롯 옵션") \
  X(LOG_SLOT_OPTION_BUY_PRESET_info, "프리셋 구매({0})") \
  X(LOG_SLOT_OPTION_RANDOM_info, "옵션 변경 {0}-{1}") \
  X(LOG_SLOT_OPTION_SAVE_info, "옵션 저장 {0}-{1}") \
  X(LOG_SLOT_OPTION_FIRSET_RANDOM_PRESET, "첫번째 랜덤 세팅 정보") \
  X(LOG_SLOT_OPTION_RANDOM_PRESET, "랜덤 세팅 정보") \
  X(LOG_SLOT_OPTION_BEFORE_ITEM_GRADE_FORMAT, "Before {0}-등급") \
  X(LOG_SLOT_OPTION_BEFORE_ITEM_ATTR_FORMAT, "Before {0} - 속성") \
  X(LOG_SLOT_OPTION_BEFORE_ITEM_VALUE_FORMAT, "Before {0} - 값") \
  X(LOG_SLOT_OPTION_AFTER_ITEM_GRADE_FORMAT, "After {0} - 등급") \
  X(LOG_SLOT_OPTION_AFTER_ITEM_ATTR_FORMAT, "After {0} - 속성") \
  X(LOG_SLOT_OPTION_AFTER_ITEM_VALUE_FORMAT, "After {0} - 값") \
  X(LOG_SLOT_OPTION_RANDOM_LIST_INDEX, "Random Index") \
  X(LOG_DECOMPOSE, "장비 분해") \
  X(LOG_UNKNOWN, "Unknown") \
  X(LOG_GROWTH_RESET, "성장 초기화") \
  X(LOG_DAILY, "일일") \
  X(LOG_REPEAT, "반복") \
  X(LOG_REPEAT_SUMMON, "반복_소환") \
  X(LOG_ACHIEVE, "업적") \
  X(LOG_SKILL_RESET, "스킬 초기화") \
  X(LOG_SKILL_RESET_SP, "SP") \
  X(LOG_COSTUME_TITLE, "외형변경") \
  X(LOG_COSTUME_HAIR, "미용실") \
  X(LOG_COSTUME_DRESSING, "의상실") \
  X(LOG_BUFF_POTION_info, "{0}({1})x{2}") \
  X(LOG_GOODS_gold, "골드") \
  X(LOG_GOODS_Gold, "골드") \
  X(LOG_GOODS_gem, "젬") \
  X(LOG_GOODS_Gem, "젬") \
  X(LOG_GOODS_Mileage, "마일리지") \
  X(LOG_GOODS_AD, "광고") \
  X(LOG_GOODS_Free, "무료") \
  X(LOG_GOODS_Cash, "유료") \
  X(LOG_GOODS_Relic, "유물") \
  X(LOG_GOODS_Relic2, "유물2") \
  X(LOG_GOODS_wp_gem, "무기 강화석") \
  X(LOG_GOODS_wp_sub_gem, "무기 강화 보조석") \
  X(LOG_GOODS_eq_gem, "방어구 강화석") \
  X(LOG_GOODS_eq_sub_gem, "방어구 강화 보조석") \
  X(LOG_GOODS_sgem, "계승석") \
  X(LOG_GOODS_sgem_piece, "계승석 조각") \
  X(LOG_GOODS_exchange_book, "장비 변환서") \
  X(LOG_GOODS_wealth_pvp, "결투장 입장권") \
  X(LOG_GOODS_wealth_chaos, "혼돈의탑 입장권") \
  X(LOG_GOODS_wealth_cow, "카우 레벨 입장권") \
  X(LOG_GOODS_wealth_challenge, "도전의땅 입장권") \
  X(LOG_GOODS_wealth_dayweek, "요일 던전 입장권") \
  X(LOG_GOODS_wealth_equip, "도깨비 동굴 입장권") \
  X(LOG_GOODS_wealth_goldcave, "황금 동굴 입장권") \
  X(LOG_GOODS_wealth_goldcave_free, "황금 동굴 무료입장권") \
  X(LOG_GOODS_wealth_dragon, "드래곤 던전 입장권") \
  X(LOG_GOODS_wealth_ticket_weapon, "주무기 소환권") \
  X(LOG_GOODS_wealth_ticket_auxiliary, "보조 소환권") \
  X(LOG_GOODS_wealth_ticket_cloth, "방어구 소환권") \
  X(LOG_GOODS_wealth_ticket_accessory, "장신구 소환권") \
  X(LOG_GOODS_pet_candy, "펫 캔디") \
  X(LOG_GOODS_slot_exchange_gem, "슬롯 변환석") \
  X(LOG_GOODS_wealth_break_stone, "분해석") \
  X(LOG_GOODS_wealth_ticket_stat_stone, "스텟 스톤 소환권") \
  X(LOG_GOODS_wealth_stat_stone_gem, "스톤 조각") \
  X(LOG_GOODS_equip_switch_book, "장비 교환서") \
  X(LOG_STATS_str, "힘") \
  X(LOG_STATS_con, "건강") \
  X(LOG_STATS_wis, "지능") \
  X(LOG_STATS_dex, "민첩") \
  X(LOG_STATS_wil, "의지") \
  X(LOG_STATS_luc, "운") \
  X(LOG_STATS_p_dam_m, "물리공격력(*) 증가") \
  X(LOG_STATS_s_dam_m, "마법공격력(*) 증가") \
  X(LOG_STATS_maxhp_m, "최대HP(*) 증가") \
  X(LOG_STATS_p_cri_r, "물리치명타확률 증가") \
  X(LOG_STATS_s_cri_r, "마법치명타확률 증가") \
  X(LOG_STATS_POINT, "LvP") \
  X(LOG_STATS_p_def, "물리방어력 증가") \
  X(LOG_STATS_s_def, "마법방어력 증가") \
  X(LOG_STATS_p_def_m, "물리방어력(*) 증가") \
  X(LOG_STATS_s_def_m, "마법방어력(*) 증가") \
  X(LOG_STATS_p_cri, "물리치명타 피해") \
  X(LOG_STATS_s_cri, "마법치명타 피해") \
  X(LOG_STATS_gold_up, "골드획득량 증가") \
  X(LOG_STATS_exp_up, "경험치획득량 증가") \
  X(LOG_STATS_gold_up_m, "골드획득량(*) 증가") \
  X(LOG_STATS_exp_up_m, "경험치획득량(*) 증가") \
  X(LOG_ETC_PET, "펫 구매") \
  X(LOG_ETC_TITLE, "타이틀 구매") \
  X(LOG_RECORD_MAP_ID, "Field({0}) Clear") \
  X(LOG_GRADE_None, "?") \
  X(LOG_GRADE_Normal, "D") \
  X(LOG_GRADE_Superior, "C") \
  X(LOG_GRADE_Magic, "B") \
  X(LOG_GRADE_Rare, "A") \
  X(LOG_GRADE_Unique, "S") \
  X(LOG_GRADE_Legend, "SS_1") \
  X(LOG_GRADE_Legend2, "SS_2")

// Has no state of its own; its functions are static and return the text as listed. Placeholders
// such as {0} come back unfilled, so a caller that takes a format must fill it. Look-ups compare
// the whole name, case included: LOG_GOODS_gold and LOG_GOODS_Gold are two entries with one text,
// and the key "GOLD" finds neither. Different constants may share a text, as LOG_CHAOS_SUCCESS and
// LOG_COW_SUCCESS do, so a text does not tell which constant it came from.
class LogDefine {
 public:
// Turns one list entry into one member: X(LOG_GRADE_Rare, "A") becomes static constexpr const
// char* LOG_GRADE_Rare = "A". The semicolon belongs to this macro because the list puts nothing
// between its entries; the table in log_define.cpp ends its own version with a comma for the same
// reason. A name listed twice would declare the member twice and stop the build. The helper is
// undefined right after use, while the list macro stays defined because log_define.cpp still has
// to expand it.
#define RPG_LOG_DEFINE_DECLARE(name, text) static constexpr const char* name = text;
  // A new title needs one more line in the list, and both the constant and the look-up follow from
  // it; the order of entries affects neither. Each line of the list except the last must end in a
  // backslash, or the macro stops there and the rest is read as stray code. A // comment inside
  // the list would swallow the entries after it, since the lines are joined before comments are
  // removed.
  RPG_LOG_DEFINE_CONSTANTS(RPG_LOG_DEFINE_DECLARE)
#undef RPG_LOG_DEFINE_DECLARE

  // The constant named "LOG_" + prefix + "_" + name, or "Unknown" when there is none.
  static std::string Log_Define(std::string_view prefix, std::string_view name);
  // The constant of an exact name, or null.
  static const char* Find(std::string_view constantName);

  // The key is the part of the constant's name after "LOG_GOODS_": "wp_gem" leads to
  // LOG_GOODS_wp_gem and gives "무기 강화석". The overload for GoodsType turns its value into such a
  // key and ends up here, so a new goods type needs an entry whose ending equals its string key
  // letter for letter. An empty key composes "LOG_GOODS_", which is not listed, and gives
  // "Unknown". The result is a new string that the caller owns.
  static std::string Log_Goods(std::string_view key) { return Log_Define("GOODS", key); }
  // By the goods type's string key.
  static std::string Log_Goods(GoodsType goodsType);
  // Works like the goods version but within the STATS group, so the same key can differ between
  // the two: "gold" is a goods title, yet gives "Unknown" here. The whole key counts, with no
  // fallback to a shorter one: "p_cri" gives "물리치명타 피해" and "p_cri_r" gives "물리치명타확률 증가". The
  // listed keys that end in "_m" have titles marked with (*), which keeps "p_def_m" apart from
  // "p_def" in the log.
  static std::string Log_Stats(std::string_view key) { return Log_Define("STATS", key); }
  // By the stat type's string key.
  static std::string Log_Stats(StatType statType);
  // By the grade's name.
  static std::string Log_Grade(ItemGrade grade);
};
