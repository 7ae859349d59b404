/*
 * Fills a picture frame with a name, an optional chapter number and a difficulty badge. Awake
 * looks up the parts and registers for language changes until OnDestroy. Refresh stores the id and
 * the name's text key, then hands the finished texts to UpdateSizeFitter, which spreads the
 * resizing over several frames; a new Refresh stops a pass that is still running. OnUpdateLanuage
 * translates the stored key again when the language changes.
 */
#include "ui/windows/dungeon/quick_move_item_frame.h"

#include <utility>

#include "battle/world/map_difficulty.h"
#include "core/language_manager.h"
#include "core/string_manager.h"
#include "data/zelra_constant.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

// The two fitters sit on different nodes, the label's on txtName and the frame's on its parent
// NameFrame, so that callers can switch them on at different times.
void QuickMoveItemFrame::FindNameParts(const platform::SceneNode* root, platform::Image*& imgBG,
                                       platform::Label*& txtName, platform::ContentSizeFitter*& sizeFitterTxtName,
                                       platform::ContentSizeFitter*& sizeFitterNameFrame) {
  imgBG = UI::FindPart<platform::Image>(root, "imgBG");
  txtName = UI::FindPart<platform::Label>(root, "NameFrame/txtName");
  sizeFitterTxtName = UI::FindPart<platform::ContentSizeFitter>(root, "NameFrame/txtName");
  sizeFitterNameFrame = UI::FindPart<platform::ContentSizeFitter>(root, "NameFrame");
}

void QuickMoveItemFrame::EnableFitter(platform::ContentSizeFitter* fitter, bool enabled) {
  if (fitter != nullptr) fitter->SetEnabled(enabled);
}

void QuickMoveItemFrame::Awake() {
  using UI::FindPart;
  platform::Component::Awake();
  FindNameParts(node(), imgBG, txtName, sizeFitterTxtName, sizeFitterNameFrame);
  // The chapter number is only on tabs: looked up without reporting a miss.
  if (platform::SceneNode* chapter = node()->Find("ChapterFrame")) {
    sizeFitterChapterFrame = chapter->GetComponent<platform::ContentSizeFitter>();
    if (platform::SceneNode* label = chapter->Find("txtChapter")) {
      txtChapter = label->GetComponent<platform::Label>();
      sizeFitterTxtChapter = label->GetComponent<platform::ContentSizeFitter>();
    }
  }
  imgDifficultyFrame = FindPart<platform::Image>(node(), "imgDifficultyFrame");
  txtDifficulty = FindPart<platform::Label>(node(), "txtDifficulty");
  objBlind = node()->Find("objBlind");
  uiToggle = GetComponent<platform::Toggle>();
  const platform::ObjectRef<QuickMoveItemFrame> self(this);
  // The listener holds an ObjectRef instead of this, so a language change that arrives when the
  // frame is gone finds null and does nothing.
  languageListener_ = LanguageManager::AddOnUpdate([self] {
    if (QuickMoveItemFrame* frame = self.Get()) frame->OnUpdateLanuage();
  });
}

void QuickMoveItemFrame::OnDestroy() {
  // 0 stands for no listener, so a frame that never registered skips the removal.
  if (languageListener_ != 0) LanguageManager::RemoveOnUpdate(languageListener_);
  languageListener_ = 0;
  platform::Component::OnDestroy();
}

void QuickMoveItemFrame::Refresh(int32_t newId, const std::string& nameStringKey, const std::string& spriteImg,
                                 MapDifficulty difficulty) {
  id = newId;
  if (objBlind != nullptr) objBlind->SetActive(false);
  SetBG(spriteImg);
  nameKey = nameStringKey;
  StringManager* texts = StringManager::Instance();
  std::string chapter;
  // The number goes in as text, so id 3 passes "3" to the chapter_no text. Without a chapter label
  // the string stays empty and is never shown.
  if (txtChapter != nullptr) chapter = texts->GetText("chapter_no", false, {std::to_string(id)});
  // A pass from an earlier Refresh must end first: resumed later, it would write the old name over
  // the new one and clear the handle that IsFitting reads.
  StopRoutine(sizeFitterRoutine);
  sizeFitterRoutine = {};
  sizeFitterRoutine = StartRoutine(UpdateSizeFitter(texts->GetText(nameKey), std::move(chapter)));
  SetUiDifficulty(difficulty);
}

void QuickMoveItemFrame::SetBG(const std::string& spriteName) { UIHelper::SetUISprite(imgBG, spriteName); }

// The texts are taken by value because the coroutine outlives the call: references to the
// temporaries made in Refresh would dangle after the first wait. Counted from the start, the texts
// are set after one frame, the label fitters return after two and the frame fitters after three.
platform::Routine QuickMoveItemFrame::UpdateSizeFitter(std::string name, std::string chapter) {
  // One step a frame, so that each label is measured before its frame.
  EnableFitter(sizeFitterTxtName, false);
  EnableFitter(sizeFitterNameFrame, false);
  if (txtChapter != nullptr) {
    EnableFitter(sizeFitterTxtChapter, false);
    EnableFitter(sizeFitterChapterFrame, false);
  }
  co_await platform::NextFrame{};
  if (txtName != nullptr) txtName->SetText(name);
  if (txtChapter != nullptr) txtChapter->SetText(chapter);
  co_await platform::NextFrame{};
  EnableFitter(sizeFitterTxtName, true);
  if (txtChapter != nullptr) EnableFitter(sizeFitterTxtChapter, true);
  co_await platform::NextFrame{};
  EnableFitter(sizeFitterNameFrame, true);
  if (txtChapter != nullptr) EnableFitter(sizeFitterChapterFrame, true);
  sizeFitterRoutine = {};
}

void QuickMoveItemFrame::SetUiDifficulty(MapDifficulty difficulty) {
  switch (difficulty) {
    case MapDifficulty::Normal:
      if (imgDifficultyFrame != nullptr) imgDifficultyFrame->SetEnabled(false);
      UI::SetPartActive(txtDifficulty, false);
      return;
    case MapDifficulty::Hard:
    case MapDifficulty::Nightmare: {
      if (imgDifficultyFrame != nullptr) {
        imgDifficultyFrame->SetEnabled(true);
        const auto& colors = ZELRAConstant::DIC_DIFFICULTY_COLOR();
        // A difficulty without an entry in the table keeps the colour the frame already had.
        if (const auto found = colors.find(difficulty); found != colors.end()) imgDifficultyFrame->SetColor(found->second);
      }
      UI::SetPartActive(txtDifficulty, true);
      if (txtDifficulty != nullptr)
        txtDifficulty->SetText(StringManager::Instance()->GetText(difficulty == MapDifficulty::Hard ? "hard" : "nightmare"));
      return;
    }
    // Other values leave the badge as the last call set it, neither shown nor hidden.
    default:
      return;
  }
}

void QuickMoveItemFrame::OnUpdateLanuage() {
  // An empty key means Refresh has not named the frame yet, so the label keeps its text.
  if (txtName != nullptr && !nameKey.empty()) txtName->SetText(StringManager::Instance()->GetText(nameKey));
}
