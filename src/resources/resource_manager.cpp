/*
 * Loads the game's shared assets and serves them from tables keyed by address or name. Requests go
 * to a small set of queued loaders; when one finishes, its outcome is passed to the waiting
 * callbacks, and look-ups afterwards read the tables without loading. The start-up routine loads
 * the main batch, marks the manager ready, then loads the battle batch before it calls back.
 * Atlases take a second step: their address is mapped to a name, and sprite look-ups and parked
 * atlas requests go by that name. Skeletons named inside templates are loaded after the template
 * and then assigned to it.
 */
#include "resources/resource_manager.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "resources/asset_set.h"
#include "resources/sprite_atlas_resource_cache.h"
#include "resources/resource_revision.h"
#include "sound/sound_manager.h"
#include "core/composite_format.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/asset_catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/enum_names.h"
#include "platform/random.h"

namespace {

constexpr const char* kUITableAtlas = "atlas/ui/table";

// Window and widget class names to the addresses of their templates. Spelled as the content
// stores them.
constexpr std::pair<const char*, const char*> kPrefabAddresses[] = {
    {"FadeWindow", "prefab/window/system/fade"},
    {"LoadingWindow", "prefab/window/system/loading"},
    {"ServerWaitWindow", "prefab/window/system/server_wait"},
    {"UIAlert", "prefab/window/system/alert"},
    {"TitleWindow", "prefab/window/title_window"},
    {"CreateCharacterWindow", "prefab/window/character_create"},
    {"CommonTopWidget", "prefab/widget/common_top"},
    {"BattleBottomWidget", "prefab/widget/battle_bottom"},
    {"FloatingUIWidget", "prefab/widget/battle/floating_widgets"},
    {"UITopMenuButtonWidget", "prefab/widget/top_menu_button"},
    {"PostWindow", "prefab/window/post_list"},
    {"UIDeathConfirmWindow", "prefab/window/death_confirm_window"},
    {"UIMonsterRemainCount", "preafb/window/battle/monster_remain_count"},
    {"UIMonsterRemainCountInChaos", "preafb/window/battle/monster_remain_count_chaos"},
    {"UIMonsterRemainCountInCow", "preafb/window/battle/monster_remain_count_cow"},
    {"UIMonsterRemainCountInDokkebe", "preafb/window/battle/monster_remain_count_dokkebe"},
    {"UIMonsterRemainCountInGoldCave", "preafb/window/battle/monster_remain_count_goldcave"},
    {"UIMonsterRemainCountInDragon", "preafb/window/battle/monster_remain_dragon"},
    {"StatusWindow", "prefab/window/status_window"},
    {"InventoryWIndow", "prefab/window/inven_window"},
    {"SkillWindow", "prefab/window/skill_window"},
    {"ActiveSkillDetailWindow", "prefab/window/active_skill_detail"},
    {"ActiveSkillRegistWindow", "prefab/window/active_skill_regist"},
    {"DungeonWindow", "prefab/window/dungeon_window"},
    {"ChaosDungeonWindow", "prefab/window/chaos_dungeon_window"},
    {"CowDungeonWindow", "prefab/window/cow_dungeon_window"},
    {"DokkebeDungeonWindow", "prefab/window/dokke_dungeon_window"},
    {"GoldCaveDungeonWindow", "prefab/window/gold_dungeon_window"},
    {"ShopWindow", "prefab/window/shop_window"},
    {"Legacy.ShopWindow", "prefab/window/legacy/shop_window"},
    {"SummonWindow", "prefab/window/summon_window"},
    {"SummonRateWindow", "prefab/window/summon_rate_window"},
    {"SummonResultWindow", "prefab/window/summon_result_window"},
    {"SummonRewardPopup", "prefab/window/summon_reward_popup"},
    {"ItemDetailWindow", "prefab/window/item_detail"},
    {"GoodsDetailWIndow", "prefab/window/goods_detail"},
    {"ItemUpgradeFx", "prefab/window/item_upgrade_fx"},
    {"UIMinimap", "prefab/widget/mini_map"},
    {"UserInputController", "prefab/widget/user_controller"},
    {"UIToolTip", "prefab/widget/tooltip"},
    {"UIChatWidget", "prefab/widget/chat"},
    {"SelectBoxWindow", "prefab/window/select_box_window"},
    {"ItemSelectWindow", "prefab/window/item_select_window"},
    {"QuickMoveWindow", "prefab/window/quick_move_window"},
    {"BagWindow", "prefab/window/bag_window"},
    {"ChestItemWindow", "prefab/window/bag_chest_popup"},
    {"RandomBoxItemWindow", "prefab/window/bag_randombox_popup"},
    {"BoxUseResultWindow", "prefab/window/bag_box_use_result_popup"},
    {"BoxUseAllResultWindow", "prefab/window/bag_box_use_all_result_popup"},
    {"PotionItemWindow", "prefab/window/bag_potion_popup"},
    {"UseOnetimeItemWindow", "prefab/window/bag_onetime_popup"},
    {"UseBuffPotionWIndow", "prefab/window/battle/bag_buff_popup"},
    {"PassiveSkillDetailWindow", "prefab/window/passive_skill_detail"},
    {"UIBossStatus", "prefab/window/boss_status"},
    {"UICommonPopup", "prefab/window/system/common_popup"},
    {"UIExitPopup", "prefab/window/system/exit_popup"},
    {"UiLoginPopup", "prefab/window/system/login_popup"},
    {"SleepingModeWindow", "prefab/window/battle/sleeping_mode_window"},
    {"ChaosClearWindow", "prefab/window/battle/chaos_clear_window"},
    {"ChaosQuickClearWindow", "prefab/window/battle/chaos_quick_clear_window"},
    {"DokkebeQuickClearWindow", "prefab/window/battle/dokke_quick_clear_window"},
    {"GoldCaveQuickClearWindow", "prefab/window/battle/goldcave_quick_clear_window"},
    {"ChaosFailWindow", "prefab/window/battle/chaos_fail_window"},
    {"CowClearWindow", "preafb/window/battle/cow_clear_window"},
    {"DokkebeClearWindow", "preafb/window/battle/dokke_clear_window"},
    {"GoldCaveClearWindow", "preafb/window/battle/goldclave_clear_window"},
    {"DragonClearWindow", "preafb/window/battle/dragon_clear_window"},
    {"CowEndWindow", "preafb/window/battle/cow_end_window"},
    {"ModeFailWindow", "preafb/window/battle/mode_fail_window"},
    {"CowQuickClearWindow", "preafb/window/battle/cow_quick_clear_window"},
    {"MapNameWindow", "prefab/window/battle/map_name_window"},
    {"EqupItemInfoWindow", "prefab/window/battle/inven_item_popup"},
    {"EquipItemTransSelectWindow", "prefab/window/battle/equip_trans_select_popup"},
    {"EquipItemConvertSelectWindow", "prefab/window/battle/equip_convert_select_popup"},
    {"EquipItemPromotionWindow", "prefab/window/battle/inven_item_promotion_popup"},
    {"EquipItemUpgradeWindow", "prefab/window/battle/inven_item_upgrade_popup"},
    {"UIConsumeConfirmPopup", "prefab/window/battle/consume_confirm_popup"},
    {"UIConsumeConfirmPopupWithItem", "prefab/window/battle/consume_confirm_popup_with_item"},
    {"PetPopup", "prefab/window/battle/pet_popup"},
    {"PetShopPopup", "prefab/window/battle/pet_shop_popup"},
    {"PetInfoPopup", "prefab/window/battle/pet_info_popup"},
    {"PetPurchasePopup", "prefab/window/battle/pet_purchase_popup"},
    {"QuickMoveMapPopup", "prefab/window/quick_move_map"},
    {"QuestPopup", "prefab/window/battle/quest_popup"},
    {"MonsterBookPopup", "prefab/window/battle/monster_book_popup"},
    {"MonsterInfoPopup", "prefab/window/battle/monster_info_popup"},
    {"AttendancePopup", "prefab/window/battle/attendance_popup"},
    {"EventPopup", "prefab/window/battle/event_popup"},
    {"ConfigPopup", "prefab/window/battle/config_popup"},
    {"UiLanguageSelectPopup", "prefab/window/battle/config_language_popup"},
    {"RankingPopup", "prefab/window/battle/rank_popup"},
    {"UserInfoDetailPopup", "prefab/window/battle/user_info_popup"},
    {"BuyItemPopup", "prefab/window/battle/buy_item_popup"},
    {"OfflineRewardPopup", "prefab/window/battle/offline_reward_popup"},
    {"MissionPassPopup", "prefab/window/battle/mission_pass_popup"},
    {"EventShopPopup", "prefab/window/battle/event_shop_popup"},
    {"UiGuideQuest", "prefab/widget/guide_quest"},
    {"EventAttendancePopup", "prefab/widget/event_attendance_popup"},
    {"UIReviewPopup", "prefab/window/battle/review_popup"},
    {"SlotOptionRateWindow", "prefab/window/battle/slot_option_rate_window"},
    {"SlotOptionDicePopup", "prefab/window/battle/slot_option_dice_popup"},
    {"DecomposeTargetConfirmPopup", "prefab/window/battle/decompose_select_popup"},
    {"DecomposeWindow", "prefab/window/battle/decompose_window"},
    {"EventPassPopup", "prefab/window/battle/event_pass_popup"},
    {"DragonDungeonWindow", "prefab/window/dragon_dungeon_window"},
    {"DragonQuickClearWindow", "prefab/window/battle/dragon_quick_clear_window"},
    {"CostumeWindow", "prefab/window/battle/costume_window"},
    {"UILearnSkillPathConfirmPopup", "prefab/window/battle/learn_active_skill_path_confirm_popup"},
    {"StatStonePopup", "prefab/window/battle/stat_stone_popup"},
    {"StatStoneInfoPopup", "prefab/window/battle/stat_stone_info_popup"},
    {"DecomposeTargetsConfirmPopup", "prefab/window/battle/decompose_targets_confirm_popup"},
};

// The table belongs to the process and not to one manager. Being a local static, it is made on
// first use, so templates can be added before a manager exists.
std::unordered_map<std::string, std::unique_ptr<platform::SceneNode>>& BuiltInPrefabs() {
  static std::unordered_map<std::string, std::unique_ptr<platform::SceneNode>> table;
  return table;
}

template <class F>
using NamedList = std::vector<std::pair<std::string, F>>;

// One list per step, shared by all managers; a step other than MainStart selects the main data
// list.
NamedList<ResourceManager::BatchLoad>& BatchLoads(ResourceManager::BatchStep step) {
  static NamedList<ResourceManager::BatchLoad> mainStart;
  static NamedList<ResourceManager::BatchLoad> mainData;
  return step == ResourceManager::BatchStep::MainStart ? mainStart : mainData;
}

NamedList<ResourceManager::BatchRoutine>& BattleBatchRoutines() {
  static NamedList<ResourceManager::BatchRoutine> routines;
  return routines;
}

// A repeated name replaces the entry where it stands, so registering again neither runs a load
// twice nor changes the order. Registering A, B and then A again leaves A first.
template <class F>
void AddNamed(NamedList<F>& list, const std::string& name, F entry) {
  for (auto& [key, existing] : list)
    if (key == name) {
      existing = std::move(entry);
      return;
    }
  list.emplace_back(name, std::move(entry));
}

// Constant-initialised, so the application may set it while static objects are made.
void (*contentRegistration)() = nullptr;

}  // namespace

// "field" gets a random number appended, so two calls may return different addresses. A caller
// that loads the music and looks it up later must keep the returned string.
std::string ResourceManager::Address::Music(std::string_view musicName) {
  std::string address = Join(Sound::BGM::ROOT, musicName);
  if (musicName == "field") address += std::to_string(platform::Random::Range(1, 5));
  return address;
}

void ResourceManager::LoadSound(const std::string& address, Callback<platform::AudioClip> onComplete) {
  LoadAsset<platform::AudioClip>(address, soundTable_, std::move(onComplete));
}

// A pure look-up: it starts no load, and gives null for an address not in the table.
platform::AudioClip* ResourceManager::GetAudioClip(const std::string& address) const {
  const auto it = soundTable_.find(address);
  return it == soundTable_.end() ? nullptr : it->second;
}

// Starts the loads together and waits until each has answered. The pending set is shared with the
// callbacks, so it stays alive for them even if this routine is dropped first.
platform::Routine ResourceManager::LoadSounds(std::vector<std::string> addressList) {
  auto pending = std::make_shared<std::unordered_set<std::string>>();
  for (const std::string& address : addressList) {
    // The address goes in before its load starts, so an answer given inside the call still finds
    // it. Repeated addresses are requested once.
    if (!pending->insert(address).second) continue;
    // Success is not looked at: a sound that fails must leave the set too, or the wait below would
    // not end.
    LoadSound(address, [pending, address](bool, platform::AudioClip*) { pending->erase(address); });
  }
  while (!pending->empty()) co_await platform::NextFrame{};
}

// No coroutine itself: it gathers the address of each name in the random-variant table and returns
// the waiting routine. Names shared by several types are loaded once, as duplicates drop out
// there.
platform::Routine ResourceManager::LoadSFXSoundCommon() {
  std::vector<std::string> addresses;
  for (const auto& [type, variants] : SoundManager::Instance()->SfxRandTable())
    for (const std::string& name : variants.names) addresses.push_back(SoundManager::GetSFXAddress(name));
  return LoadSounds(std::move(addresses));
}

std::string ResourceManager::Address::WeaponOutlineSprite(std::string_view skinName) {
  return std::string(skinName).append(UPGRADE_FX_SUFFIX);
}

namespace resource_revision {
namespace {
// A counter that only grows. It advances when a manager is made or destroyed, when an atlas
// arrives and when a data asset's load ends, so code that derived something from the resources can
// compare numbers to see whether it may be stale.
uint64_t revision = 0;
}  // namespace

uint64_t Current() { return revision; }
void Advance() { ++revision; }

}  // namespace resource_revision

ResourceManager::ResourceManager() {
  resource_revision::Advance();
  dicPrefabAddress_.reserve(std::size(kPrefabAddresses));
  // emplace leaves an existing name alone, so if two rows had the same name the earlier one would
  // count.
  for (const auto& [name, address] : kPrefabAddresses) dicPrefabAddress_.emplace(name, address);
}

// The lists outlive the manager, so a registration may come before it is made and holds for later
// ones too.
void ResourceManager::AddBatchLoad(BatchStep step, const std::string& name, BatchLoad load) {
  AddNamed(BatchLoads(step), name, std::move(load));
}

void ResourceManager::AddBattleBatchRoutine(const std::string& name, BatchRoutine routine) {
  AddNamed(BattleBatchRoutines(), name, std::move(routine));
}

void ResourceManager::SetContentRegistration(void (*registration)()) { contentRegistration = registration; }

// The registration is optional and runs on each call. Batch entries bear being registered again
// because a known name is replaced.
void ResourceManager::init() {
  if (contentRegistration != nullptr) contentRegistration();
  // Made before any atlas can arrive, so each joins it in the order it arrives.
  MakeSpriteCache();
}

ResourceManager::~ResourceManager() {
  resource_revision::Advance();
  // The newest first, as members go.
  while (!extensions_.empty()) extensions_.pop_back();
}

// Both listeners capture this object, so they have to be removed before it goes. Each enable needs
// its own disable, as the members hold just the latest pair of handles.
void ResourceManager::OnEnable() {
  atlasRequestedListener_ = platform::SpriteAtlasManager::atlasRequested().Add(
      [this](const std::string& name, const platform::SpriteAtlasManager::Bind& bind) { AtlasRequested(name, bind); });
  atlasRegisteredListener_ =
      platform::SpriteAtlasManager::atlasRegistered().Add([this](platform::SpriteAtlas* atlas) { AtlasRegisterd(atlas); });
}

void ResourceManager::OnDisable() {
  // Removal works by the handles stored on enabling.
  platform::SpriteAtlasManager::atlasRequested().Remove(atlasRequestedListener_);
  platform::SpriteAtlasManager::atlasRegistered().Remove(atlasRegisteredListener_);
}

// --- sprites ---

void ResourceManager::MakeSpriteCache() {
  // At most one cache is made. Initialisation and the sprite look-up both come through here, so
  // whichever runs first creates it.
  if (!spriteCache_) spriteCache_ = std::make_unique<SpriteAtlasResourceCache>(atlasTable_);
}

// An atlas that has already arrived is not requested again, and the look types of such a call are
// not recorded. One that is still loading is not filtered here; the arrival code copes with the
// same atlas coming twice.
void ResourceManager::LoadAtals(const std::string& address, const std::vector<LookType>& lookTypes) {
  if (addressToNameTable_.contains(address)) return;
  LoadAsset<platform::SpriteAtlas>(address, [this, address, lookTypes](bool success, platform::SpriteAtlas* atlas) {
    if (success && atlas != nullptr) OnAtlasArrived(address, lookTypes, atlas);
  });
}

// Enters a loaded atlas in the tables, offers its sprites to the cache and then serves those who
// asked for it earlier. The order matters: a callback may look up sprites at once and has to find
// the atlas in place.
void ResourceManager::OnAtlasArrived(const std::string& address, const std::vector<LookType>& lookTypes,
                                     platform::SpriteAtlas* atlas) {
  resource_revision::Advance();
  const std::string& name = atlas->atlasName();
  // Look types are tied to the atlas only on the first arrival of its address. If two atlases
  // claim one look type, the later arrival takes it.
  if (addressToNameTable_.try_emplace(address, name).second)
    for (LookType lookType : lookTypes) lookTypeToNameTable_[lookType] = name;
  // On a name clash the first atlas stays, and the steps below fetch it from the table instead of
  // using the argument.
  if (!atlasTable_.try_emplace(name, atlas).second) {
    LogUtil::LogWarning("atlasNameTable 추가 실패 name[" + name + "]");
  }
  if (spriteCache_) spriteCache_->Add(*atlasTable_.at(name), name);
  if (const auto pending = requestAtlasOnComplete_.find(name); pending != requestAtlasOnComplete_.end()) {
    Log("지연된 아틀라스 로딩 실행 : " + name);
    // The callbacks are moved out and their entry erased before any is called, since a callback
    // may request an atlas again and change this table during the loop.
    const std::vector<platform::SpriteAtlasManager::Bind> callbacks = std::move(pending->second);
    requestAtlasOnComplete_.erase(pending);
    for (const auto& callback : callbacks)
      if (callback) callback(atlasTable_.at(name));
  }
}

// An empty string means that no atlas has arrived from that address.
std::string ResourceManager::AtlasNameOf(const std::string& address) const {
  const auto it = addressToNameTable_.find(address);
  return it == addressToNameTable_.end() ? std::string() : it->second;
}

// Turns the address into the atlas name, which is what sprite keys use. It does not start a load:
// an atlas that has not arrived is logged and gives null.
const platform::Sprite* ResourceManager::GetSprite(const std::string& atlasAddress, const std::string& spriteName) {
  const auto it = addressToNameTable_.find(atlasAddress);
  if (it == addressToNameTable_.end()) {
    LogUtil::LogError("로딩되지 않은 아틀라스 주소 입니다. " + atlasAddress);
    return nullptr;
  }
  return GetSprite(SpriteKey{it->second, spriteName});
}

// Making the cache here covers a look-up that comes before initialisation.
const platform::Sprite* ResourceManager::GetSprite(const SpriteKey& key) {
  MakeSpriteCache();
  return (*spriteCache_)[key];
}

// Refused until the main batch is done, because the hero atlas is part of that batch.
const platform::Sprite* ResourceManager::GetHeroSkinSprite(const std::string& skinName) {
  if (!IsLoaded()) {
    LogUtil::LogError("ResourceManager 가 아직 준비되지 않았습니다.");
    return nullptr;
  }
  return GetSprite(Address::Atlas::HERO, skinName);
}

// Picks the atlas by look type instead of by the fixed hero address. A look type is known only if
// an atlas was loaded with it in its list.
const platform::Sprite* ResourceManager::GetHeroSkinSprite(LookType skinType, const std::string& skinName) {
  if (!IsLoaded()) {
    LogUtil::LogError("ResourceManager 가 아직 준비되지 않았습니다.");
    return nullptr;
  }
  const auto it = lookTypeToNameTable_.find(skinType);
  if (it == lookTypeToNameTable_.end()) {
    LogUtil::LogError(core::Format("ResourceManager.GetHeroSkinSprite({0}, {1}) 스킨을 찾을 수 없습니다.",
                                   platform::EnumToString(skinType), skinName));
    return nullptr;
  }
  return GetSprite(SpriteKey{it->second, skinName});
}

const platform::Sprite* ResourceManager::GetHeroWeaponOutlineSkinSprite(const std::string& weaponSkinName) {
  // The composed name is remembered per skin, so repeated look-ups do not build the string again.
  auto it = outlineNames_.find(weaponSkinName);
  if (it == outlineNames_.end()) it = outlineNames_.emplace(weaponSkinName, Address::WeaponOutlineSprite(weaponSkinName)).first;
  return GetHeroSkinSprite(it->second);
}

// Measures the box around the sprite's mesh in pixels, leaving out the transparent rim of its
// rectangle. With a 100 by 60 rectangle, 100 pixels per unit and corners at (-0.25, -0.25) and
// (0.25, 0.25), x runs from 25 to 75 and y from 5 to 55, so the size is 50 by 50.
platform::Vector2 ResourceManager::ComuteRealSpriteSize(const platform::Sprite& sprite) {
  // The starting values are the wrong way round on purpose: the least begins at the far edge and
  // the greatest below zero, so the first vertex inside the rectangle replaces both.
  int minX = static_cast<int>(sprite.rectSize.x);
  int minY = static_cast<int>(sprite.rectSize.y);
  int maxX = -1;
  int maxY = -1;
  for (const platform::Vector2& vertex : sprite.vertices) {
    // Vertices are in units from the centre of the rectangle; adding half its size moves the
    // origin to the corner. The cast drops the fraction.
    const int x = static_cast<int>(vertex.x * sprite.pixelsPerUnit + sprite.rectSize.x * 0.5f);
    const int y = static_cast<int>(vertex.y * sprite.pixelsPerUnit + sprite.rectSize.y * 0.5f);
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  return platform::Vector2(static_cast<float>(maxX - minX), static_cast<float>(maxY - minY));
}

platform::Vector2 ResourceManager::GetSpriteSize(const SpriteKey& key) {
  if (const auto it = spriteSizeTable_.find(key); it != spriteSizeTable_.end()) return it->second;
  const platform::Sprite* sprite = GetSprite(key);
  // A missing sprite gives a zero size that is not stored, so the same key can still be measured
  // once its atlas is there.
  if (sprite == nullptr) return platform::Vector2();
  const platform::Vector2 size = ComuteRealSpriteSize(*sprite);
  spriteSizeTable_.emplace(key, size);
  return size;
}

platform::Vector2 ResourceManager::GetHeroskinSpriteRealSize(const std::string& skinName) {
  const std::string atlas = AtlasNameOf(Address::Atlas::HERO);
  // Checked here so that asking for a size before the hero atlas has arrived quietly gives zero
  // instead of logging an error.
  if (atlas.empty()) return platform::Vector2();
  return GetSpriteSize(SpriteKey{atlas, skinName});
}

// Reads a sprite straight from its atlas, with a placeholder for an unknown picture. An atlas that
// is not loaded gives null without the placeholder.
const platform::Sprite* ResourceManager::LoadSprite(const SpriteKey& key) const {
  const std::string where = key.atlasName + "::" + key.spriteName;
  const auto atlas = atlasTable_.find(key.atlasName);
  if (atlas == atlasTable_.end()) {
    LogUtil::LogError("로드되지 않은 아틀라스 입니다.. " + where);
    return nullptr;
  }
  if (const platform::Sprite* sprite = atlas->second->GetSprite(key.spriteName)) return sprite;
  // This ends the recursion below: when the placeholder itself is missing, looking for it again
  // would never stop.
  if (key == SpriteAtlasResourceCache::UndefinedImgKey) {
    LogUtil::LogError("존재하지 않는 이미지 입니다. " + where);
    return nullptr;
  }
  LogUtil::LogError("존재하지 않는 이미지 입니다. 임시 이미지로 대체 합니다. " + where);
  return LoadSprite(SpriteAtlasResourceCache::UndefinedImgKey);
}

// Answers the platform's request for an atlas by name. A loaded one is bound at once; otherwise
// the callback is parked until an atlas of that name arrives. No load is started here, as only the
// name is known and loads go by address.
void ResourceManager::AtlasRequested(const std::string& atlasName, const platform::SpriteAtlasManager::Bind& onComplete) {
  Log(core::Format("AtlasRequested({0}, {1})", atlasName, std::string(onComplete ? "callback" : "none")));
  if (const auto it = atlasTable_.find(atlasName); it != atlasTable_.end()) {
    if (onComplete) onComplete(it->second);
    return;
  }
  // Empty callbacks are parked as well; they are tested when the atlas arrives.
  requestAtlasOnComplete_[atlasName].push_back(onComplete);
  Log(core::Format("Not find Atlas({0}, {1})", atlasName, std::string(onComplete ? "callback" : "none")));
}

void ResourceManager::AtlasRegisterd(platform::SpriteAtlas* atlas) {
  Log(core::Format("AtlasRegisterd({0})", atlas != nullptr ? atlas->atlasName() : std::string("null")));
}

void ResourceManager::EnsureLoaders() {
  // Loaders are made once; making new ones would drop the loads still queued on the old.
  if (!loaders_.empty()) return;
  loaders_.reserve(LOADER_COUNT);
  for (int id = 1; id <= LOADER_COUNT; ++id) {
    auto loader = std::make_unique<ResourceLoader>();
    // Each loader keeps this object and the address of the asset store, so the manager must stay
    // in place and outlive its loaders.
    loader->Init(id, [this](const std::string& address) { OnLoadComplete(address); }, &loadedAssets_);
    loaders_.push_back(std::move(loader));
  }
}

// A loader counts the asset it is serving until the answers for it have been called. Once this
// turns false, those callbacks have run and loads they queued have ended too.
bool ResourceManager::IsLoading() const {
  for (const auto& loader : loaders_)
    if (loader->Count() >= 1) return true;
  return false;
}

// Takes the loader with the least work, and the first of equals: counts of 2, 1 and 1 give the
// second. Null only while no loaders have been made.
ResourceLoader* ResourceManager::GetResourceLoader() {
  ResourceLoader* best = nullptr;
  for (const auto& loader : loaders_)
    if (best == nullptr || loader->Count() < best->Count()) best = loader.get();
  return best;
}

// A loader reports here after the load's own callback has run and before it takes the next asset
// from its queue. The address leaves the loading set first, so code waiting on that set goes on
// after a failure as well.
void ResourceManager::OnLoadComplete(const std::string& address) {
  loadingSet_.erase(address);
  // Stands for a failure with no asset if no outcome was recorded for the address.
  std::pair<bool, std::any> outcome{false, std::any()};
  if (auto it = outcomes_.find(address); it != outcomes_.end()) {
    outcome = std::move(it->second);
    outcomes_.erase(it);
  }
  auto waiting = waiters_.find(address);
  if (waiting == waiters_.end()) return;
  // The waiters are taken out before they are called, so an answer may ask for the same address
  // again without disturbing this loop.
  std::vector<std::function<void(bool, const std::any&)>> answers = std::move(waiting->second);
  waiters_.erase(waiting);
  for (const auto& answer : answers) answer(outcome.first, outcome.second);
}

// Looks among loaded and built-in templates and does not load; a miss is logged and gives null.
platform::SceneNode* ResourceManager::GetPrefab(const std::string& address) {
  if (platform::SceneNode* found = LoadBuiltInPrefab(address)) return found;
  Log("해당 프리팹을 찾을 수 없습니다. [" + address + "]");
  return nullptr;
}

// Despite its name this searches the loaded templates first and the built-in ones after, so a
// loaded template hides a built-in one with the same address.
platform::SceneNode* ResourceManager::LoadBuiltInPrefab(const std::string& address) const {
  if (const auto it = prefabTable_.find(address); it != prefabTable_.end()) return it->second;
  const auto& builtIn = BuiltInPrefabs();
  if (const auto it = builtIn.find(address); it != builtIn.end()) return it->second.get();
  return nullptr;
}

void ResourceManager::LoadPrefab(const std::string& address, PrefabCallback onComplete) {
  // A template already at hand is answered inside this call, so callers must be ready for the
  // callback before the call returns.
  if (platform::SceneNode* found = LoadBuiltInPrefab(address)) {
    if (onComplete) onComplete(true, found);
    return;
  }
  LoadAsset<platform::SceneNode>(address, prefabTable_, std::move(onComplete));
}

void ResourceManager::LoadPWorldrefab(const std::string& worldName, PrefabCallback onComplete) {
  // Built-in templates are not consulted for worlds; the request goes straight to the asset load.
  LoadAsset<platform::SceneNode>(Address::WorldTemplate(worldName), prefabTable_, std::move(onComplete));
}

// The key is the widget's class name, spelled exactly as in the table above. An unknown one is
// logged and gives an empty address, which callers have to test for.
std::string ResourceManager::GetPrefabAddress(const std::string& widgetTypeName) const {
  const auto it = dicPrefabAddress_.find(widgetTypeName);
  if (it == dicPrefabAddress_.end()) {
    LogUtil::LogWarning("해당 위젯에 대한 정보가 없습니다. 타입 : " + widgetTypeName);
    return {};
  }
  return it->second;
}

// The first template under a key stays. A later one is logged and destroyed on return, since
// ownership was passed in.
void ResourceManager::AddBuiltInPrefab(const std::string& key, std::unique_ptr<platform::SceneNode> prefab) {
  auto& table = BuiltInPrefabs();
  if (table.contains(key)) {
    LogUtil::LogError("이미 존재하는 key입니다 : " + key);
    return;
  }
  table.emplace(key, std::move(prefab));
}

// Searches the built-in table alone. The table keeps ownership, so the pointer holds until the
// templates are cleared.
platform::SceneNode* ResourceManager::GetBuiltInPrefab(const std::string& key) {
  const auto& table = BuiltInPrefabs();
  const auto it = table.find(key);
  if (it == table.end()) {
    LogUtil::LogError("존재하지 않는 prefab key입니다 : " + key);
    return nullptr;
  }
  return it->second.get();
}

// Destroys the templates, so pointers handed out earlier must no longer be used.
void ResourceManager::ClearBuiltInPrefabs() { BuiltInPrefabs().clear(); }

void ResourceManager::LoadScriptableData(const std::string& address) {
  // The revision advances after a failed load too; the callback does not look at the result.
  LoadAsset<platform::Asset>(address, scriptableDataTable_, [](bool, platform::Asset*) { resource_revision::Advance(); });
}

// The start-up sequence. Loads are only queued at first and the loaders work through them while
// this routine waits frame by frame. Steps that read a loaded template come after that wait.
platform::Routine ResourceManager::Load(std::function<void()> callback) {
  // Closes the hero sprite look-ups until the main batch is through again.
  isLoaded_ = false;
  lookTypeToNameTable_.clear();
  // Must come before the loads below, which need loaders to be queued on.
  EnsureLoaders();
  // Copies: a load may register more while the batch runs.
  for (const auto& [name, load] : NamedList<BatchLoad>(BatchLoads(BatchStep::MainStart))) load(*this);
  // The cache made at load takes each atlas as it arrives. The table rows' pictures (shop products,
  // monster and chapter icons) have an atlas of their own: a look-up in the common atlas finds them
  // there through the cache's search of the loaded atlases.
  for (const char* atlas : {Address::Atlas::UI_COMMON, Address::Atlas::UI_BATTLE, kUITableAtlas, Address::Atlas::HERO})
    LoadAtals(atlas);
  for (const auto& [name, load] : NamedList<BatchLoad>(BatchLoads(BatchStep::MainData))) load(*this);
  // No callback is needed: the template is read from its table once the wait is over.
  LoadPrefab(Address::Prefab::HERO, nullptr);
  LoadPrefab(Address::Prefab::UI_HERO, nullptr);
  while (IsLoading()) co_await platform::NextFrame{};
  // The hero template's skeletons are named by address; its copies take the loaded data.
  co_await LoadNPCSpineDatas(TemplateSkeletonAddresses(Address::Prefab::HERO));
  // Has to follow the wait for the skeleton data, because it takes that data from the table and
  // starts no load.
  AssignTemplateSkeletons(Address::Prefab::HERO);
  Log("Loading Main complete.");
  // Set before the battle batch, so main content can be used while battle content is still
  // loading. The callback waits for both.
  isLoaded_ = true;
  platform::Routine battleBatch = LoadForBattleScene();
  co_await std::move(battleBatch);
  Log("Loading complete.");
  if (callback) callback();
}

// Loads what battles need. The templates and the default effect are queued first, so they load
// while the registered routines run one after another.
platform::Routine ResourceManager::LoadForBattleScene() {
  for (const char* atlas : {Address::Atlas::NPC, Address::Atlas::MAP}) LoadAtals(atlas);
  // The default effect skeleton and the floors' routines (the projectile rows) join this batch with
  // their loaders.
  for (const char* address : {Address::Prefab::MONSTER, Address::Prefab::GOLD_MONSTER, Address::Prefab::SILVER_MONSTER,
                              Address::Prefab::CREATURE, Address::Prefab::ALTER, Address::Prefab::NPC,
                              Address::Prefab::PET, Address::Prefab::PROJECTILE, Address::Prefab::GOLD,
                              Address::Prefab::GOODS, Address::Prefab::DROP_ITEM_USE})
    LoadPrefab(address, nullptr);
  LoadNPCSpineData(Address::Skeleton::FX_DEFAULT, nullptr);
  // A copy, because a routine may register another during its waits, and growing the list would
  // break the loop over it.
  const NamedList<BatchRoutine> routines = BattleBatchRoutines();
  for (const auto& [name, routine] : routines) co_await routine(*this);
  while (IsLoading()) co_await platform::NextFrame{};
  // The alter ego wears the hero's skeletons.
  co_await LoadNPCSpineDatas(TemplateSkeletonAddresses(Address::Prefab::ALTER));
  AssignTemplateSkeletons(Address::Prefab::ALTER);
}

// --- map templates ---

platform::Routine ResourceManager::LoadMapPrefab(std::string img) {
  // A map that is already recorded needs no work. The image name is taken by value because it is
  // used again after the waits.
  if (loadedMapPrefabAddressTable_.contains(img)) co_return;
  const std::string address = Address::MapTemplate(img);
  // Two flags, since a failed load also has to end the wait. They are shared so the callback can
  // still write to them if this routine is gone by then.
  auto finished = std::make_shared<bool>(false);
  auto loaded = std::make_shared<bool>(false);
  LoadPrefab(address, [finished, loaded](bool success, platform::SceneNode*) {
    *finished = true;
    *loaded = success;
  });
  while (!*finished) co_await platform::EndOfFrame{};
  // Nothing is recorded after a failure, so a later request tries again.
  if (!*loaded) co_return;
  // The decorations' skeletons come with the map, before anyone places it.
  co_await LoadNPCSpineDatas(TemplateSkeletonAddresses(address));
  AssignTemplateSkeletons(address);
  // Recorded last, so the map look-up finds a new map only after its skeletons have been assigned.
  OnMapPrefabLoaded(img, address);
}

// Lists the skeleton addresses found in a loaded template, each once and in the order met. A
// template that is not in the loaded table gives an empty list, and waiting on that ends at once.
std::vector<std::string> ResourceManager::TemplateSkeletonAddresses(const std::string& prefabAddress) const {
  std::vector<std::string> addresses;
  const auto prefab = prefabTable_.find(prefabAddress);
  if (prefab == prefabTable_.end() || prefab->second == nullptr) return addresses;
  for (const platform::SkeletonInstance* skeleton : prefab->second->GetComponentsInChildren<platform::SkeletonInstance>(true))
    if (!skeleton->skeletonDataAddress.empty() &&
        std::find(addresses.begin(), addresses.end(), skeleton->skeletonDataAddress) == addresses.end())
      addresses.push_back(skeleton->skeletonDataAddress);
  return addresses;
}

// Fills in the template itself, so copies made afterwards carry the data. Skeletons that already
// have data keep it; one whose data did not load stays null and can be filled by a later call.
void ResourceManager::AssignTemplateSkeletons(const std::string& prefabAddress) {
  const auto prefab = prefabTable_.find(prefabAddress);
  if (prefab == prefabTable_.end() || prefab->second == nullptr) return;
  for (platform::SkeletonInstance* skeleton : prefab->second->GetComponentsInChildren<platform::SkeletonInstance>(true))
    if (!skeleton->skeletonDataAddress.empty() && skeleton->skeletonDataAsset == nullptr)
      skeleton->skeletonDataAsset = GetNPCSpineData(skeleton->skeletonDataAddress);
}

void ResourceManager::OnMapPrefabLoaded(const std::string& img, const std::string& address) {
  // Two requests of one image share one load; the map is recorded once.
  if (!loadedMapPrefabAddressTable_.try_emplace(img, address).second) return;
  // The queue holds maps in the order they were loaded, and using one does not move it back. If
  // the limit were 3, loading D after A, B and C would push out A.
  loadedMapBgQueue_.push_back(address);
  while (loadedMapBgQueue_.size() > static_cast<size_t>(MAX_LOADED_MAP_BG)) {
    // A copy, as removing the front entry would destroy the string still needed below.
    const std::string oldest = loadedMapBgQueue_.front();
    loadedMapBgQueue_.pop_front();
    // The asset's request is given up and its table entries are dropped together; otherwise a
    // look-up could hand out a released template. Pointers to a map must not be kept past this
    // point.
    loadedAssets_.Release(oldest);
    prefabTable_.erase(oldest);
    // Searched by value, because the queue knows addresses while this table is keyed by image
    // name.
    std::erase_if(loadedMapPrefabAddressTable_, [&](const auto& entry) { return entry.second == oldest; });
  }
}

// Goes from image to address to template. Null means the map has not been recorded or has been
// pushed out since.
platform::SceneNode* ResourceManager::GetMapPrefab(const std::string& img) const {
  const auto it = loadedMapPrefabAddressTable_.find(img);
  if (it == loadedMapPrefabAddressTable_.end()) return nullptr;
  const auto prefab = prefabTable_.find(it->second);
  return prefab == prefabTable_.end() ? nullptr : prefab->second;
}

// --- skeleton data ---

void ResourceManager::LoadNPCSpineData(const std::string& address, Callback<platform::SkeletonDataAsset> onComplete) {
  LoadAsset<platform::SkeletonDataAsset>(address, spineDataTable_, std::move(onComplete));
}

// Does not load; an address missing from the table is logged as a warning and gives null.
platform::SkeletonDataAsset* ResourceManager::GetNPCSpineData(const std::string& address) const {
  const auto it = spineDataTable_.find(address);
  if (it == spineDataTable_.end()) {
    LogUtil::LogWarning("not found NPC spine data. address : " + address);
    return nullptr;
  }
  return it->second;
}

// Queues the whole list and waits for just these addresses, so unrelated loads do not hold it up.
// It ends after failures too, so callers must allow for missing data.
platform::Routine ResourceManager::LoadNPCSpineDatas(std::vector<std::string> npcSpineAddressList) {
  for (const std::string& address : npcSpineAddressList) LoadNPCSpineData(address, nullptr);
  // The lambda refers to the parameter, which lives in the coroutine across the waits.
  const auto anyLoading = [&] {
    return std::any_of(npcSpineAddressList.begin(), npcSpineAddressList.end(),
                       [&](const std::string& address) { return loadingSet_.contains(address); });
  };
  while (anyLoading()) co_await platform::EndOfFrame{};
}

// Gives the time of the first "attack_damage" event for each animation that has one. The table is
// built on the first request and kept under the asset's name, so assets must not share names.
const ResourceManager::SpineDamageEventTable* ResourceManager::GetSpineDamageEventTable(
    const platform::SkeletonDataAsset* asset) {
  if (asset == nullptr) return nullptr;
  const std::string& name = asset->assetName();
  if (const auto it = spineDamageEventTable_.find(name); it != spineDamageEventTable_.end()) return &it->second;
  const platform::SkeletonData* data = asset->GetSkeletonData();
  // Nothing is stored in this case, so a later call can succeed once the data is there.
  if (data == nullptr) {
    LogUtil::LogError("skeleton data is null!. asset name : " + name);
    return nullptr;
  }
  // Entered even if no animation turns out to have the event, so the scan is not repeated for that
  // asset. An animation without it has no entry.
  SpineDamageEventTable& table = spineDamageEventTable_[name];
  table.reserve(data->animations().size());
  for (const platform::SkeletonAnimation& animation : data->animations()) {
    bool found = false;
    for (const platform::SkeletonTimeline& timeline : animation.timelines) {
      if (!timeline.IsEventTimeline()) continue;
      for (const platform::SkeletonEvent& event : timeline.events) {
        if (event.name != "attack_damage") continue;
        // The first match in timeline order wins: events at 0.3 and 0.6 in one timeline give 0.3.
        // Both loops then stop for this animation.
        table.emplace(animation.name, event.time);
        found = true;
        break;
      }
      if (found) break;
    }
  }
  return &table;
}

// --- the monster sprite-library set ---

platform::Routine ResourceManager::LoadMonsterSpriteLibrarySet() {
  // The set is loaded once. After a failure the pointer is still null, so the next call tries
  // again.
  if (monsterSpriteLibSet_ != nullptr) co_return;
  auto finished = std::make_shared<bool>(false);
  LoadAsset<MonsterSpriteLibrarySet>(Address::SpriteLib::MONSTER_SET,
                                     [this, finished](bool success, MonsterSpriteLibrarySet* set) {
                                       // Kept only on success, while the flag below is set either
                                       // way to end the wait.
                                       if (success) monsterSpriteLibSet_ = set;
                                       *finished = true;
                                     });
  while (!*finished) co_await platform::NextFrame{};
}

platform::SpriteLibraryAsset* ResourceManager::GetMonsterSpriteLibraryAsset(const std::string& address) const {
  // Null before the set has loaded as well as for a name it does not hold.
  return monsterSpriteLibSet_ != nullptr ? (*monsterSpriteLibSet_)[address] : nullptr;
}

// Instantiates the singleton template's members for this class in this translation unit.
template class MonoSingleton<ResourceManager>;
