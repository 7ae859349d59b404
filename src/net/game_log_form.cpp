#include "net/game_log_form.h"

#include "platform/services/application.h"

using nlohmann::ordered_json;

ordered_json GameLogForm::Record(const LogGoodsData& record) {
  // The five members go straight into the object's storage: the keys are known to be new, so the
  // look-up that operator[] does for each is not needed (a log holds many records).
  ordered_json entry(ordered_json::value_t::object);
  auto& members = entry.get_ref<ordered_json::object_t&>();
  members.reserve(5);
  members.emplace_back("code", record.code);
  members.emplace_back("prevQty", record.prevQty);
  members.emplace_back("incDecQty", record.incDecQty);
  members.emplace_back("nowQty", record.nowQty);
  // An empty etc is "none".
  members.emplace_back("etc", record.etc.empty() ? ordered_json(nullptr) : ordered_json(record.etc));
  return entry;
}

ordered_json GameLogForm::Entries(std::string_view content, std::span<const LogGoodsData> records, int64_t startTime,
                                  int64_t endTime, std::string_view sub) {
  ordered_json form = ordered_json::object();
  form["version"] = platform::Application::version();
  form["content"] = content;
  form["stime"] = startTime;
  form["etime"] = endTime;
  if (!sub.empty()) form["subcontent"] = sub;
  ordered_json list = ordered_json::array();
  list.get_ref<ordered_json::array_t&>().reserve(records.size());
  for (const LogGoodsData& record : records) list.get_ref<ordered_json::array_t&>().push_back(Record(record));
  form["record"] = std::move(list);
  return form;
}

ordered_json GameLogForm::EtcEntries(std::string_view content, std::string_view logs, std::string_view sub) {
  ordered_json form = ordered_json::object();
  form["version"] = platform::Application::version();
  form["content"] = content;
  if (!sub.empty()) form["subcontent"] = sub;
  form["logs"] = logs;
  return form;
}
