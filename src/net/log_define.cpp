/*
 * Finds a log title by the name of its constant, through a table built on first use from the list
 * in the header.
 */
#include "net/log_define.h"

#include <string>
#include <unordered_map>

#include "core/enum_helper.h"

namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

using NameTable = std::unordered_map<std::string_view, const char*, NameHash, std::equal_to<>>;

// The keys view string literals made from the constant names, so they stay valid for the whole
// run.
const NameTable& Names() {
#define RPG_LOG_DEFINE_ENTRY(name, text) {#name, LogDefine::name},
  static const NameTable table = {RPG_LOG_DEFINE_CONSTANTS(RPG_LOG_DEFINE_ENTRY)};
#undef RPG_LOG_DEFINE_ENTRY
  return table;
}

}  // namespace

const char* LogDefine::Find(std::string_view constantName) {
  const NameTable& names = Names();
  const auto found = names.find(constantName);
  return found == names.end() ? nullptr : found->second;
}

std::string LogDefine::Log_Define(std::string_view prefix, std::string_view name) {
  std::string constant;
  // The 5 is "LOG_" plus the second "_". For "GRADE" and "Rare" the name is "LOG_GRADE_Rare",
  // which gives "A".
  constant.reserve(5 + prefix.size() + name.size());
  constant.append("LOG_").append(prefix).append("_").append(name);
  const char* text = Find(constant);
  return text != nullptr ? text : LOG_UNKNOWN;
}

std::string LogDefine::Log_Goods(GoodsType goodsType) { return Log_Goods(EnumHelper<GoodsType>::GetStringKey(goodsType)); }

std::string LogDefine::Log_Stats(StatType statType) { return Log_Stats(EnumHelper<StatType>::GetStringKey(statType)); }

std::string LogDefine::Log_Grade(ItemGrade grade) { return Log_Define("GRADE", platform::EnumToString(grade)); }
