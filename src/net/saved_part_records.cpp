/*
 * Gives the saved records their JSON form. Each Describe hands a visitor the JSON name of a member
 * together with the field itself, so a single list serves both reading and writing. The macro
 * lines at the end name the records that get converters, for plain and for ordered JSON. Records
 * that contain other records rely on the inner record's converters, so a whole saved part is
 * handled by converting its outermost record.
 */
#include "net/saved_part_records.h"

#include <nlohmann/json.hpp>

#include "net/record_json.h"

namespace Game::Network::Server {

using record_json::RecordOf;

// Members in the order the records declare them; that is the order they are written in.

template <RecordOf<SkillResponse> R, class V>
void Describe(R& r, V&& v) {
  // The JSON name is a separate text from the field name, so renaming the field alone leaves saved
  // documents readable, while changing the text does not.
  v("hold", r.hold);
}

template <RecordOf<PassiveSkillResponse> R, class V>
void Describe(R& r, V&& v) {
  // The field is inherited from SkillResponse, but the derived record lists it again in its own
  // Describe.
  v("hold", r.hold);
}

template <RecordOf<ActiveSkillReponse> R, class V>
void Describe(R& r, V&& v) {
  // The inherited field comes before the record's own one. This order shows only in ordered_json,
  // as plain nlohmann::json sorts object members by name.
  v("hold", r.hold);
  v("slot", r.slot);
}

template <RecordOf<UserPetDataForServer> R, class V>
void Describe(R& r, V&& v) {
  v("selected", r.selected);
  v("hp", r.hp);
  v("mp", r.mp);
  v("get", r.get);
  v("level", r.level);
  v("candy", r.candy);
}

template <RecordOf<HeroPurchaseDataResponse> R, class V>
void Describe(R& r, V&& v) {
  v("shop", r.shop);
  v("break_shop", r.break_shop);
  v("stone_shop", r.stone_shop);
}

template <RecordOf<ClearLevelResponse> R, class V>
void Describe(R& r, V&& v) {
  v("chaosTower", r.chaosTower);
  v("chaosCurrent", r.chaosCurrent);
  v("cowRanch", r.cowRanch);
  v("dokkebe", r.dokkebe);
  v("goldCave", r.goldCave);
  v("dragon", r.dragon);
}

template <RecordOf<MobKillResponse> R, class V>
void Describe(R& r, V&& v) {
  v("boss", r.boss);
  v("mob", r.mob);
  v("book", r.book);
}

template <RecordOf<HeroMissionDailyResponse> R, class V>
void Describe(R& r, V&& v) {
  v("finish", r.finish);
  v("quest", r.quest);
}

template <RecordOf<HeroMissionResponse> R, class V>
void Describe(R& r, V&& v) {
  // daily is a record of its own with finish and quest, while repeat and trophy are maps from a
  // text key to one number.
  v("daily", r.daily);
  v("repeat", r.repeat);
  v("trophy", r.trophy);
}

template <RecordOf<AttendanceResponse> R, class V>
void Describe(R& r, V&& v) {
  v("basic", r.basic);
  v("evt", r.evt);
}

template <RecordOf<HeroEventInfoResponse> R, class V>
void Describe(R& r, V&& v) {
  v("item", r.item);
  v("buy", r.buy);
  v("pass", r.pass);
}

template <RecordOf<HeroMissionPassDataResponse> R, class V>
void Describe(R& r, V&& v) {
  v("daily", r.daily);
  v("etc", r.etc);
}

template <RecordOf<HeroSlotOptionPresetItemResponse> R, class V>
void Describe(R& r, V&& v) {
  v("grade", r.grade);
  v("stat", r.stat);
  v("value", r.value);
}

template <RecordOf<HeroSlotOptionPresetClassificationResponse> R, class V>
void Describe(R& r, V&& v) {
  v("current", r.current);
  v("wait", r.wait);
  v("listRand", r.listRand);
}

template <RecordOf<HeroSlotOptionPresetResponse> R, class V>
void Describe(R& r, V&& v) {
  v("open", r.open);
  v("equip", r.equip);
}

template <RecordOf<HeroSlotOptionResponse> R, class V>
void Describe(R& r, V&& v) {
  // The outermost of four nested records: preset maps a text key to an open flag and a list of
  // equip entries, each of those holds current and wait lists, and their items carry grade, stat
  // and value.
  v("select", r.select);
  v("preset", r.preset);
}

// HeroEventDataResponse and HeroGuideQuestResponse have no Describe above, because they are maps
// themselves and have no named members to list.
RPG_RECORD_JSON(SkillResponse)
RPG_RECORD_JSON(PassiveSkillResponse)
RPG_RECORD_JSON(ActiveSkillReponse)
RPG_RECORD_JSON(UserPetDataForServer)
RPG_RECORD_JSON(HeroPurchaseDataResponse)
RPG_RECORD_JSON(ClearLevelResponse)
RPG_RECORD_JSON(MobKillResponse)
RPG_RECORD_JSON(HeroMissionDailyResponse)
RPG_RECORD_JSON(HeroMissionResponse)
RPG_RECORD_JSON(AttendanceResponse)
RPG_RECORD_JSON(HeroEventInfoResponse)
RPG_RECORD_JSON(HeroEventDataResponse)
RPG_RECORD_JSON(HeroMissionPassDataResponse)
RPG_RECORD_JSON(HeroGuideQuestResponse)
RPG_RECORD_JSON(HeroSlotOptionPresetItemResponse)
RPG_RECORD_JSON(HeroSlotOptionPresetClassificationResponse)
RPG_RECORD_JSON(HeroSlotOptionPresetResponse)
RPG_RECORD_JSON(HeroSlotOptionResponse)

}  // namespace Game::Network::Server
