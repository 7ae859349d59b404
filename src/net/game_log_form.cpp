#include "net/game_log_form.h"

#include "platform/services/application.h"

using nlohmann::ordered_json;

ordered_json GameLogForm::Record(const LogGoodsData& record) {
  ordered_json entry = ordered_json::object();
  entry["code"] = record.code;
  entry["prevQty"] = record.prevQty;
  entry["incDecQty"] = record.incDecQty;
  entry["nowQty"] = record.nowQty;
  // An empty etc is "none".
  if (record.etc.empty())
    entry["etc"] = nullptr;
  else
    entry["etc"] = record.etc;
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
  for (const LogGoodsData& record : records) list.push_back(Record(record));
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
