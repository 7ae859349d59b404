/*
 * Imports the mission pass groups from a CSV text and answers lookups on the loaded table. The
 * import parses the whole text first, converts each line with ToRow into a local list, and
 * replaces the asset's list once all lines have passed. Only then are duplicate ids reported.
 * GetValue and GetGroupList hand out pointers to rows that the table's entries own.
 */
#include "data/mission_pass_group_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/outline_color.h"
#include "data/row_import.h"
#include "data/table_lookup.h"
#include "data/utc_date_time.h"

namespace ZELRA::Data {

const MissionPassGroupData* MissionPassGroupDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist MissionPassGroupData id : {0}");
}

std::vector<const MissionPassGroupData*> MissionPassGroupDataTable::GetGroupList(MissionPassType passType) const {
  std::vector<const MissionPassGroupData*> groups;
  for (const auto& entry : Entries())
    if (entry.row->passType == passType && entry.row->open) groups.push_back(entry.row.get());
  return groups;
}

MissionPassGroupData MissionPassGroupDataTableAsset::ToRow(const OriginMissionPassGroupData& origin) {
  MissionPassGroupData row;
  row.id = origin.id;
  row.name = origin.name;
  if (!origin.end_date.empty()) {
    const auto seconds = utc_date_time::ParseUnixSeconds(origin.end_date);
    // For group 7 with the end date "soon" the message reads: pass group 7: end date "soon" is not
    // a UTC date of the form, followed by the expected format. The first argument names the CSV
    // column.
    if (!seconds)
      throw RowImportError("end_date", "pass group " + std::to_string(origin.id) + ": end date \"" + origin.end_date +
                                           "\" is not a UTC date of the form " + std::string(utc_date_time::FORMAT));
    row.endTimeSec = *seconds;
  }
  // Any number other than 1 counts as closed, so 2 does not open a group.
  row.open = origin.open == 1;
  row.passType = static_cast<MissionPassType>(origin.pass_type);
  row.txtGroupInfo = origin.txt_group_info;
  row.txtGroupInfoBoughtTicket = origin.txt_group_info_bought_ticket;
  row.premiumPurchaseCondition = origin.premium_purchase_condition;
  row.premiumPriceType = static_cast<GoodsType>(origin.premium_price_type);
  row.premiumValue = origin.premium_value;
  row.initRewardConditionValue = origin.init_reward_condition_value;
  row.imgGroupBanner = origin.img_group_banner;
  row.imgTicketIcon = origin.img_ticket;
  row.imgTicketDeco = origin.img_ticket_deco;
  row.imgTicketName = origin.img_ticket_name;
  row.imgProgressFrame = origin.img_progress_frame;
  row.imgProgressBar = origin.img_progress_bar;
  row.imgProgressEnableDeco = origin.img_progress_enable_deco;
  row.imgProgressDisableDeco = origin.img_progress_disable_deco;
  row.imgPassCountDeco = origin.img_pass_count_deco;
  row.imgPassCountFrame = origin.img_pass_count_frame;
  row.imgPassCountEnable = origin.img_pass_count_enable;
  row.imgRewardFrame = origin.img_reward_frame;
  row.imgBg = origin.img_bg;
  row.imgGroupName = origin.img_group_name;
  row.imgBtnRewardAll = origin.img_btn_reward_all;
  row.colorInfoFontOutline = outline_color::Parse(origin.info_font_outline_color);
  row.colorRewardAllFontOutline = outline_color::Parse(origin.reward_all_font_outline_color);
  return row;
}

void MissionPassGroupDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginMissionPassGroupData>> origins;
  std::vector<int> lines;
  // A text that does not parse leaves the current list as it was. The asset's name is read only
  // after this check.
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  // Rows gather here and not in list, so a bad third line of five drops the two rows already made
  // and the previous table content stays whole.
  std::vector<Entry> made;
  made.reserve(origins.size());
  // ToRow runs inside the callback so that its RowImportError arises within ConvertRows, which has
  // the line numbers and the asset name at hand.
  if (!row_import::ConvertRows(origins.size(), lines, textAsset->name, [&](size_t i) {
        made.push_back(row_import::MakeEntry(*this, std::make_shared<MissionPassGroupData>(ToRow(*origins[i]))));
      }))
    return;
  list = std::move(made);
  // Has to follow the assignment: it is passed the lines and names but no rows, so it depends on
  // the list already being in place.
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
