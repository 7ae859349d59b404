#pragma once
// A chapter tab of the quick-move page, or one of the popup's two shortcut buttons (town, last
// field map): a picture, a name that sizes its frame to itself, the chapter number on a tab, the
// difficulty badge, and the cover that hides tabs not selected.
//
// The part's paths: "imgBG" (Image), "NameFrame" (ContentSizeFitter) holding "txtName" (Label with
// its ContentSizeFitter), optionally "ChapterFrame" (ContentSizeFitter) holding "txtChapter"
// (Label with its ContentSizeFitter), "imgDifficultyFrame" (Image), "txtDifficulty" (Label),
// optionally "objBlind", and a Toggle on the root of a tab.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class Toggle;
}  // namespace platform
enum class MapDifficulty : int32_t;

class QuickMoveItemFrame : public platform::Component {
 public:
  static constexpr const char* ClassName = "QuickMoveItemFrame";
  // The pitch of the chapter tabs.
  static constexpr float ITEM_WIDTH = 265.0f;

  QuickMoveItemFrame() = default;
  QuickMoveItemFrame(const QuickMoveItemFrame& other) : platform::Component(other) {}

  void Refresh(int32_t id, const std::string& nameStringKey, const std::string& spriteImg, MapDifficulty difficulty);
  void SetBG(const std::string& spriteName);
  void SetUiDifficulty(MapDifficulty difficulty);
  void OnUpdateLanuage();
  void OnToggleValueChange(bool isOn) { (void)isOn; }
  platform::Routine UpdateSizeFitter(std::string name, std::string chapter);
  // Shared with the map rows: "imgBG", and "NameFrame/txtName" with both size fitters.
  static void FindNameParts(const platform::SceneNode* root, platform::Image*& imgBG, platform::Label*& txtName,
                            platform::ContentSizeFitter*& sizeFitterTxtName,
                            platform::ContentSizeFitter*& sizeFitterNameFrame);
  // Switches a fitter on or off; a missing one is skipped.
  static void EnableFitter(platform::ContentSizeFitter* fitter, bool enabled);

  int32_t Id() const { return id; }
  const std::string& NameKey() const { return nameKey; }
  bool IsFitting() const { return sizeFitterRoutine.IsRunning(); }

  platform::Image* imgBG = nullptr;
  platform::Label* txtName = nullptr;
  platform::ContentSizeFitter* sizeFitterTxtName = nullptr;
  platform::ContentSizeFitter* sizeFitterNameFrame = nullptr;
  platform::Label* txtChapter = nullptr;
  platform::ContentSizeFitter* sizeFitterTxtChapter = nullptr;
  platform::ContentSizeFitter* sizeFitterChapterFrame = nullptr;
  platform::Image* imgDifficultyFrame = nullptr;
  platform::Label* txtDifficulty = nullptr;
  platform::SceneNode* objBlind = nullptr;
  platform::Toggle* uiToggle = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int32_t id = 0;
  std::string nameKey;
  platform::RoutineHandle sizeFitterRoutine;
  int languageListener_ = 0;
};
