#pragma once
// The scene object of the engine scene "Title": the launch. Set-up, the logos, the asset catalogue,
// the gateway request, the asset download with the player's confirmation and a progress bar, the
// preload of texts and resources, the restart notice, the localised text table, and at the end the
// additive load of the engine scene "Loading", which brings up the scene manager and, through the
// main scene, the title window.
//
// The object's parts (the title scene template): "Canvas" (the launch canvas), "Canvas/MirelLogo"
// (canvas group), "Canvas/LogoProgress" (LogoProgress, inactive), "Canvas/AutoLoadingAni",
// "Canvas/LoadingBar" with "Text" (label) and "Bar" (image), "Canvas/AssetDownloadConfirmPopup"
// (UIAssetDownloadConfirmPopup, inactive) and "Audio" (audio source). The built-in templates are
// given as pairs of an address and a template file of the content folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/addressable_loader.h"
#include "net/network_request_result.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_system_notice_popup.h"

class LogoProgress;
class UIAssetDownloadConfirmPopup;

namespace ZELRA::UI {

class TitleScene : public platform::Component {
 public:
  static constexpr const char* ClassName = "TitleScene";
  static constexpr const char* LOADING_SCENE_NAME = "Loading";
  static constexpr const char* ASSET_UPDATE_TIME_KEY = "AssetUpdateTime";
  static constexpr const char* BGM_VOLUME_KEY = "GameConfigBGM";
  static constexpr const char* GAME_TEXT_TABLE = "GameTextTable";

  platform::SceneNode* objAutoLoadingAni = nullptr;
  platform::SceneNode* objLoadingBar = nullptr;
  platform::Label* txtLoading = nullptr;
  platform::Image* imgProgressBar = nullptr;
  platform::SceneNode* uiCanvas = nullptr;
  platform::CanvasGroup* mirelLogo = nullptr;
  UIAssetDownloadConfirmPopup* popupAssetDownloadConfirm = nullptr;
  std::vector<std::string> listBuiltInPrefabKey;
  // The template files of the keys, relative to the content folder; read at set-up.
  std::vector<std::string> listBuiltInPrefabPath;
  std::vector<std::unique_ptr<platform::SceneNode>> listBuiltInPrefab;
  // Atlases shipped with the app (files of the content folder): the pictures of the title and the
  // built-in templates, shown before anything is downloaded.
  std::vector<std::string> listBuiltInAtlasPath;
  platform::AudioSource* audioSource = nullptr;
  // The title music shipped with the app (a clip file of the content folder), read at set-up.
  std::string titleMusicPath;
  LogoProgress* logoProgress = nullptr;
  UISystemNoticePopup* noticePopup = nullptr;
  bool enableChoiceUpdate = false;

  TitleScene() = default;
  // A copy carries the built-in template keys and files.
  TitleScene(const TitleScene& other);

  void ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                       const std::string& txtBtnCancel, UISystemNoticePopup::Callback callback);
  void CloseNoticePopup();
  void ReleaseNoticePopup();
  void OnResultNoticePopupChoiceUpdate(UISystemNoticePopup::Response response);
  // Reports Success or Fail on a later frame, or at once when the table is loaded already.
  platform::Routine CheckLocalizationTable(std::function<void(NetworkRequestResult)> callback);

  // The download routine's progress of one label: the label's bytes and its downloaded share.
  void ShowDownloadProgress(int64_t totalBytes, int64_t labelBytes, float fraction);

  // What the size measurement found: the total, and the bytes by label.
  int64_t downloadTotal() const { return downloadTotal_; }
  const Mirel::Addressable::DownloadInfo& downloadSizes() const { return downloadSizes_; }

  // Where the launch stopped for good (a download failure or a pending restart reason), or ended.
  bool launchStopped() const { return launchStopped_; }
  bool launchEnded() const { return launchEnded_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine Launch();
  platform::Routine DownloadAssets(std::function<void(bool)> report);
  // The texts of the downloaded content (or of the content folder without a content network).
  static void InstallLocalization();
  // The language manager, once a run, after the texts it switches.
  void LoadLanguageManager();

  // The progress text, composed anew for each frame of the download.
  std::string progressText_;
  std::unique_ptr<platform::AudioClip> titleMusic_;
  int64_t downloadTotal_ = 0;
  Mirel::Addressable::DownloadInfo downloadSizes_;
  bool launchStopped_ = false;
  bool launchEnded_ = false;
};

// Registers the title scene's component types (and the content's) with their template readers.
void RegisterTitleSceneTypes();
// The title scene's template file, relative to the content folder.
inline constexpr const char* TITLE_SCENE_TEMPLATE = "templates/builtin/title/title_scene.json";
// Builds the title scene from its template in the content folder; a bare scene object when it
// cannot be read (logged).
void BuildTitleScene(platform::Scene& scene);

}  // namespace ZELRA::UI
