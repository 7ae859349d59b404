/*
 * Draws one chapter cell from a MonsterBookChapterInfo and the current hero's progress. Refresh
 * stores the chapter first, because the lock cover, the map lookup, the number text and the red
 * dot all depend on it. The number is written by a routine spread over several frames, while the
 * rest is set at once. The selection mark is not touched by Refresh; the owner sets it through
 * SetSelect.
 */
#include "ui/windows/meta/monster_book_chapter_item.h"

#include <string>

#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/monster_book_table.h"
#include "data/table_manager.h"
#include "data/zelra_constant.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void MonsterBookChapterItem::Awake() {
  platform::Component::Awake();
  platform::SceneNode* root = node();
  selectObj = UI::FindNode(root, "selectObj");
  lockObj = UI::FindNode(root, "lockObj");
  imgBG = UI::FindPart<platform::Image>(root, "imgBG");
  nameLabel = UI::FindPart<platform::Label>(root, "nameLabel");
  txtChapter = UI::FindPart<platform::Label>(root, "ChapterFrame/txtChapter");
  sizeFiltterTxtChapter = UI::FindPart<platform::ContentSizeFitter>(root, "ChapterFrame/txtChapter");
  sizeFiltterChapterFrame = UI::FindPart<platform::ContentSizeFitter>(root, "ChapterFrame");
  imgDifficultyFrame = UI::FindPart<platform::Image>(root, "imgDifficultyFrame");
  txtDifficulty = UI::FindPart<platform::Label>(root, "imgDifficultyFrame/txtDifficulty");
  objNotiBadge = UI::FindNode(root, "objNotiBadge");
}

void MonsterBookChapterItem::OnDestroy() {
  if (nameLabel != nullptr) nameLabel->SetText("");
  platform::Component::OnDestroy();
}

void MonsterBookChapterItem::Refresh(const MonsterBookChapterInfo* const& info) {
  Info = info;
  // With null, Info is cleared but Chapter and the visible parts keep their last values.
  if (info == nullptr) return;
  Chapter = info->chpater;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Locked chapters stay browsable; the cover only marks them.
  if (lockObj != nullptr) lockObj->SetActive(hero == nullptr || !hero->progress.IsOpenChapter(Chapter));

  StringManager* texts = StringManager::Instance();
  const auto* maps = TableManager::Instance()->GetTable<FieldMapTable>();
  const ZELRA::Data::FieldDifficultyInfo* difficultyInfo = maps != nullptr ? maps->GetDifficultyInfo(info->difficulty) : nullptr;
  if (difficultyInfo != nullptr) {
    const auto found = difficultyInfo->dicChapter.find(Chapter);
    // Picture and name come from the chapter's first level, so the level list must not be empty
    // before front() is called.
    if (found != difficultyInfo->dicChapter.end() && !found->second.listLevel.empty()) {
      const FieldMapInfo* first = found->second.listLevel.front();
      UIHelper::SetUISprite(imgBG, first->chapter_img);
      UIHelper::SetText(nameLabel, texts->GetText(first->chapter_name));
    }
  }

  // The item can be refreshed again while the last routine still waits. Left running, that one
  // could switch the fitters back on while the new run still needs them off.
  StopRoutine(chapterTextRoutine);
  chapterTextRoutine = StartRoutine(SetChapterText(Chapter));

  const bool marked = info->difficulty != MapDifficulty::Normal;
  if (imgDifficultyFrame != nullptr) {
    // Only the image component is switched, not its node, so the label beneath needs its own
    // switch further down.
    imgDifficultyFrame->SetEnabled(marked);
    if (marked) {
      const auto& colors = ZELRAConstant::DIC_DIFFICULTY_COLOR();
      if (const auto color = colors.find(info->difficulty); color != colors.end()) imgDifficultyFrame->SetColor(color->second);
    }
  }
  if (txtDifficulty != nullptr) {
    txtDifficulty->node()->SetActive(marked);
    // Normal never gets here, so whatever is not Hard reads as nightmare.
    if (marked) txtDifficulty->SetText(texts->GetText(info->difficulty == MapDifficulty::Hard ? "hard" : "nightmare"));
  }
  RefreshNotibadge();
}

// Both fitters go off at the start, the text changes a frame later, the text's fitter returns the
// frame after that and the outer frame's fitter one later still. Were both enabled together, the
// outer one could measure the old text width. The chapter is taken by value, so it survives the
// waits.
platform::Routine MonsterBookChapterItem::SetChapterText(int32_t chapter) {
  if (sizeFiltterTxtChapter != nullptr) sizeFiltterTxtChapter->SetEnabled(false);
  if (sizeFiltterChapterFrame != nullptr) sizeFiltterChapterFrame->SetEnabled(false);
  co_await platform::NextFrame{};
  UIHelper::SetText(txtChapter, StringManager::Instance()->GetText("chapter_no", false, {std::to_string(chapter)}));
  co_await platform::NextFrame{};
  if (sizeFiltterTxtChapter != nullptr) sizeFiltterTxtChapter->SetEnabled(true);
  co_await platform::NextFrame{};
  if (sizeFiltterChapterFrame != nullptr) sizeFiltterChapterFrame->SetEnabled(true);
}

void MonsterBookChapterItem::OnClick() {
  if (onClick) onClick(this);
}

void MonsterBookChapterItem::SetSelect(bool isSelect) {
  if (selectObj != nullptr) selectObj->SetActive(isSelect);
}

// Reads Chapter, so it can run alone after kills change, without a full Refresh.
void MonsterBookChapterItem::RefreshNotibadge() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (objNotiBadge != nullptr) objNotiBadge->SetActive(hero != nullptr && hero->monKillInfo.NotiBadgeMonsterBook(Chapter));
}
