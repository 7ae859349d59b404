#pragma once
// The texts of the growth operations: refusals, game-log record codes, and the feature names and
// sub-texts under which the growth windows send their game logs.
#include <string>

namespace growth_texts {

// Refusals. The first two are shown as "Fail - " + the localised text of the key.
inline constexpr const char* kNotOwnedKey = "msg_not_in_possesion";
inline constexpr const char* kMaxLevelKey = "its_max_level";
inline constexpr const char* kUseUpgradeStone = "use_upgrade_stone";
inline constexpr const char* kNotUpgrade = "error_this_item_is_not_upgrade";
inline constexpr const char* kFailFormat = "Fail - {0}";
std::string NotOwned();
std::string MaxLevel();

// Record codes.
inline constexpr const char* kUpgradeCountRecord = "강화 횟수(upgrade)";
inline constexpr const char* kFailCountRecord = "실패 횟수(failCount)";
inline constexpr const char* kLevelRecord = "{0}->level";
inline constexpr const char* kUpgradeRecord = "{0}->upgrade";

// Feature names and sub-texts of the game logs.
inline constexpr const char* kEquipUpgradeLog = "장비 강화";
inline constexpr const char* kStoneUpgradeLog = "스톤 강화";
inline constexpr const char* kUpgradeSuccessSub = "{0}_성공";
inline constexpr const char* kUpgradeFailSub = "{0}_실패";
inline constexpr const char* kStoneLevelUpLog = "스톤 레벨업";
inline constexpr const char* kTransferLog = "장비 계승";
inline constexpr const char* kTransferSub = "계승:{0} -> {1}";
inline constexpr const char* kConvertLog = "장비 변환";
inline constexpr const char* kConvertSub = "변환:{0} -> {1}";
inline constexpr const char* kPromotionLog = "장비 승급";
inline constexpr const char* kPromotionSub = "승급:{0} -> {1}";
inline constexpr const char* kPromotionAllSub = "일괄승급({0})";
inline constexpr const char* kEquipDecomposeLog = "장비 분해";
inline constexpr const char* kStoneDecomposeLog = "스톤 분해";
inline constexpr const char* kSwitchLog = "장비 교환";
inline constexpr const char* kSwitchSub = "교환:{0} -> {1}";

}  // namespace growth_texts
