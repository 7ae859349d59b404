#include "app/scenes/title_scene.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/logo_progress.h"
#include "app/scenes/ui_cover_canvas.h"
#include "model/player/zelra_statics.h"
#include "core/composite_format.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_hider.h"
#include "net/network_manager.h"
#include "net/qd_util.h"
#include "platform/asset_catalog.h"
#include "platform/component_types.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/file_replace.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/scene.h"
#include "platform/services/application.h"
#include "platform/services/build_settings.h"
#include "platform/template_asset.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ticks.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_parts.h"

namespace ZELRA::UI {
namespace {

// Bytes as mebibytes, in single precision as the texts show them.
float Mebibytes(int64_t bytes) { return static_cast<float>(bytes) * std::ldexp(1.0f, -20); }

std::string Join(const std::string& folder, const std::string& path) {
  return (std::filesystem::path(folder) / path).string();
}

// Where the texts live: downloaded into the cache, or built into the content folder.
std::string TextsFolder() {
  return platform::ContentNetwork::IsOpen() ? platform::ContentNetwork::CacheFolder() : platform::Assets::ContentFolder();
}

// The device's UTC now in Unix seconds.
int64_t DeviceUtcSeconds(const platform::Engine* engine) {
  if (engine == nullptr) return 0;
  return (engine->clock().UtcNowTicks() - platform::ticks::kUnixEpoch) / platform::ticks::kPerSecond;
}

// Built-in atlases by file, read once: their sprites are shown by pointer, so they stay for the run.
std::map<std::string, std::unique_ptr<platform::SpriteAtlas>>& BuiltInAtlases() {
  static std::map<std::string, std::unique_ptr<platform::SpriteAtlas>> atlases;
  return atlases;
}

const platform::SpriteAtlas* BuiltInAtlas(const std::string& path) {
  // An image that names a built-in atlas later (a built-in window made again) is answered at once.
  static const int answering = platform::SpriteAtlasManager::atlasRequested().Add(
      [](const std::string& name, const platform::SpriteAtlasManager::Bind& bind) {
        for (const auto& [file, atlas] : BuiltInAtlases())
          if (atlas != nullptr && atlas->atlasName() == name && bind) bind(atlas.get());
      });
  (void)answering;
  auto& atlases = BuiltInAtlases();
  if (const auto found = atlases.find(path); found != atlases.end()) return found->second.get();
  std::unique_ptr<platform::SpriteAtlas>& atlas = atlases[path];
  try {
    std::string bytes;
    if (!platform::ReadFileWhole(Join(platform::Assets::ContentFolder(), path), bytes)) throw std::runtime_error("cannot be read");
    auto read = std::make_unique<platform::SpriteAtlas>();
    read->ReadAssetText(bytes);
    atlas = std::move(read);
  } catch (const std::exception& e) {
    platform::Log::Error("built-in atlas " + path + ": " + e.what());
  }
  return atlas.get();
}

// The images of the tree that name a sprite of that atlas take it; a sprite already set stays.
void BindBuiltInSprites(platform::SceneNode& node, const platform::SpriteAtlas& atlas) {
  auto* image = node.GetComponent<platform::Image>();
  if (image != nullptr && image->sprite() == nullptr && !image->spriteName().empty() && image->spriteAtlas() == atlas.atlasName())
    image->SetSprite(atlas.GetSprite(image->spriteName()));
  for (size_t i = 0; i < node.childCount(); ++i) BindBuiltInSprites(*node.GetChild(i), atlas);
}

}  // namespace

TitleScene::TitleScene(const TitleScene& other)
    : platform::Component(other),
      listBuiltInPrefabKey(other.listBuiltInPrefabKey),
      listBuiltInPrefabPath(other.listBuiltInPrefabPath),
      listBuiltInAtlasPath(other.listBuiltInAtlasPath),
      titleMusicPath(other.titleMusicPath) {}

void TitleScene::Awake() {
  platform::SceneNode* root = node();
  uiCanvas = ::UI::FindNode(root, "Canvas");
  mirelLogo = ::UI::FindPart<platform::CanvasGroup>(root, "Canvas/MirelLogo");
  logoProgress = ::UI::FindPart<LogoProgress>(root, "Canvas/LogoProgress");
  objAutoLoadingAni = ::UI::FindNode(root, "Canvas/AutoLoadingAni");
  objLoadingBar = ::UI::FindNode(root, "Canvas/LoadingBar");
  txtLoading = ::UI::FindPart<platform::Label>(root, "Canvas/LoadingBar/Text");
  imgProgressBar = ::UI::FindPart<platform::Image>(root, "Canvas/LoadingBar/Bar");
  popupAssetDownloadConfirm = ::UI::FindPart<UIAssetDownloadConfirmPopup>(root, "Canvas/AssetDownloadConfirmPopup");
  audioSource = ::UI::FindPart<platform::AudioSource>(root, "Audio");

  // Headless frames are stepped by their caller at 1/60 s: the frame rate needs no setting here.
  QDUtil::instance().init_calendar_crash_fix();
  if (mirelLogo != nullptr) mirelLogo->SetAlpha(1.0f);
  // The built-in templates ship with the app: read from the content folder, never downloaded.
  if (!titleMusicPath.empty()) {
    std::string bytes;
    try {
      if (!platform::ReadFileWhole(Join(platform::Assets::ContentFolder(), titleMusicPath), bytes))
        throw std::runtime_error("cannot be read");
      auto clip = std::make_unique<platform::AudioClip>();
      clip->ReadAssetText(bytes);
      clip->SetName(std::filesystem::path(titleMusicPath).replace_extension().string());
      titleMusic_ = std::move(clip);
    } catch (const std::exception& e) {
      platform::Log::Error("title music " + titleMusicPath + ": " + e.what());
    }
  }
  listBuiltInPrefab.clear();
  for (const std::string& path : listBuiltInPrefabPath) {
    std::string error;
    listBuiltInPrefab.push_back(platform::ReadTemplateFile(Join(platform::Assets::ContentFolder(), path), error));
    if (!listBuiltInPrefab.back()) platform::Log::Error("built-in template " + path + " not read: " + error);
  }
  for (const std::string& path : listBuiltInAtlasPath) {
    const platform::SpriteAtlas* atlas = BuiltInAtlas(path);
    if (atlas == nullptr) continue;
    BindBuiltInSprites(*root, *atlas);
    for (const auto& prefab : listBuiltInPrefab)
      if (prefab) BindBuiltInSprites(*prefab, *atlas);
  }
  for (size_t i = 0; i < listBuiltInPrefabKey.size() && i < listBuiltInPrefab.size(); ++i) {
    // A return to the title finds the first title's built-ins kept for the process: they stay.
    if (ResourceManager::HasInstance() && ResourceManager::Instance()->LoadBuiltInPrefab(listBuiltInPrefabKey[i]) != nullptr)
      continue;
    if (listBuiltInPrefab[i]) ResourceManager::AddBuiltInPrefab(listBuiltInPrefabKey[i], std::move(listBuiltInPrefab[i]));
  }
  listBuiltInPrefab.clear();
}

void TitleScene::Start() { StartRoutine(Launch()); }

void TitleScene::OnDestroy() {
  ReleaseNoticePopup();
  if (audioSource != nullptr) audioSource->Stop();
}

void TitleScene::ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                                 const std::string& txtBtnCancel, UISystemNoticePopup::Callback callback) {
  if (noticePopup == nullptr) noticePopup = UISystemNoticePopup::Show(uiCanvas != nullptr ? uiCanvas : node());
  if (noticePopup != nullptr) noticePopup->Open(title, desc, txtBtnOk, txtBtnCancel, std::move(callback));
}

void TitleScene::CloseNoticePopup() {
  if (noticePopup != nullptr) noticePopup->Close();
}

void TitleScene::ReleaseNoticePopup() {
  if (noticePopup == nullptr) return;
  noticePopup->Release();
  noticePopup = nullptr;
}

void TitleScene::OnResultNoticePopupChoiceUpdate(UISystemNoticePopup::Response response) {
  if (response == UISystemNoticePopup::Response::Ok) {
    ZELRAStatics::GoStore();
    return;
  }
  enableChoiceUpdate = false;
  CloseNoticePopup();
}

platform::Routine TitleScene::Launch() {
  // 1. The splash of the release build; the launch goes on while it plays.
  if (logoProgress != nullptr && platform::Application::identifier() == platform::BuildSettings::releaseIdentifier()) {
    logoProgress->node()->SetActive(true);
    logoProgress->ShowLogo();
    co_await platform::WaitUntil{[this] { return logoProgress != nullptr; }};
  }
  // 2. The server client's notices go above the launch canvas.
  NetworkManager::Instance()->systemUiRoot = uiCanvas;
  // 3. The asset catalogue, whatever its outcome.
  platform::ContentRequest catalog = platform::ContentNetwork::InitializeAsync();
  co_await catalog;
  LogUtil::Log(std::string("InitializeAsync : ") +
               (catalog.Status() == platform::AsyncOperationStatus::Succeeded ? "Succeeded" : "Failed"));
  // 4. The company logo stays 2 s, then fades at one alpha per second.
  co_await platform::WaitForSeconds{2.0f};
  if (mirelLogo != nullptr) {
    while (mirelLogo->alpha() > 0.0f) {
      mirelLogo->SetAlpha(mirelLogo->alpha() - engine()->clock().deltaTime());
      co_await platform::NextFrame{};
    }
    mirelLogo->SetAlpha(0.0f);
  }
  // 5. Title music.
  if (audioSource != nullptr) {
    if (titleMusic_) audioSource->SetClip(titleMusic_.get());
    audioSource->loop = true;
    audioSource->volume = platform::Preferences::GetFloat(BGM_VOLUME_KEY, 0.5f);
    audioSource->Play();
  }
  // 6. The gateway request; its answer is not waited for.
  NetworkManager::Instance()->Initialize([](NetworkRequestResult result, const auto&, const std::string&) {
    LogUtil::Log("NetworkManager Initialize : " + platform::EnumToString(result));
  });
  // 7. The download.
  bool downloaded = false;
  co_await DownloadAssets([&downloaded](bool ok) { downloaded = ok; });
  if (!downloaded) {
    LogUtil::LogError("table download FAIL!!");
    ShowNoticePopup("Asset download fail", "Restart please", "", "", nullptr);
    launchStopped_ = true;
    co_return;
  }
  // 8. Texts and resources.
  if (objAutoLoadingAni != nullptr) objAutoLoadingAni->SetActive(true);
  InstallLocalization();
  LoadLanguageManager();
  StringManager::Instance()->Initialize();
  co_await ResourceManager::Instance()->Load(nullptr);
  if (objAutoLoadingAni != nullptr) objAutoLoadingAni->SetActive(false);
  // 9. A return to the title stops here, on its notice without buttons, for the rest of the process.
  if (const auto& restart = ZELRAStatics::GetRestartInfo()) {
    LogUtil::Log("restart : " + restart->title + " / " + restart->message);
    ShowNoticePopup(restart->title, restart->message, "", "", nullptr);
    launchStopped_ = true;
    co_return;
  }
  // 10. The localised table, whatever it reports.
  auto checked = std::make_shared<bool>(false);
  StartRoutine(CheckLocalizationTable([checked](NetworkRequestResult result) {
    LogUtil::Log("CheckLocalizationTable : " + platform::EnumToString(result));
    *checked = true;
  }));
  // The waits capture plain pointers: the shared state outlives them in this frame.
  const bool* checkedNow = checked.get();
  co_await platform::WaitUntil{[checkedNow] { return *checkedNow; }};
  // From now on a locale the player picks loads its text table as it is selected (the language
  // manager waits for it); the launch above read the first one itself.
  platform::LocalizationSettings::Instance().SetPreloadTables({GAME_TEXT_TABLE});
  // 11. The game proper: the scene manager and, through the main scene, the title window.
  launchEnded_ = true;
  engine()->LoadSceneAsync(LOADING_SCENE_NAME, platform::LoadSceneMode::Additive);
}

platform::Routine TitleScene::DownloadAssets(std::function<void(bool)> report) {
  if (objLoadingBar != nullptr) objLoadingBar->SetActive(true);
  auto show = [this](const std::string& text, float bar) {
    if (txtLoading != nullptr) txtLoading->SetText(text);
    if (imgProgressBar != nullptr) imgProgressBar->SetFillAmount(bar);
  };
  show("Asset Data Load", 0.0f);

  auto* loader = Mirel::Addressable::AddressableLoader::instance();
  // The answers may come after this routine has gone with its scene: they land in shared state.
  struct Answers {
    bool sizesAnswered = false;
    bool sized = false;
    int64_t total = 0;
    Mirel::Addressable::DownloadInfo sizes;
    bool asked = false;
    bool accepted = false;
    NetworkRequestResult outcome = NetworkRequestResult::None;
  };
  auto answers = std::make_shared<Answers>();
  // The waits capture a plain pointer: `answers` holds the state for the whole routine.
  const Answers* state = answers.get();
  loader->initialize([answers](bool success, int64_t bytes, const Mirel::Addressable::DownloadInfo& byLabel) {
    answers->sizesAnswered = true;
    answers->sized = success;
    answers->total = bytes;
    answers->sizes = byLabel;
  });
  co_await platform::WaitUntil{[state] { return state->sizesAnswered; }};
  const bool sized = answers->sized;
  const int64_t total = answers->total;
  downloadTotal_ = total;
  downloadSizes_ = answers->sizes;
  LogUtil::Log(core::Format("download size : {0} {1}", sized ? "Success" : "Fail", total));
  if (!sized) {
    LogUtil::LogError("다운로드 사이즈 가져오기 실패");
    report(false);
    co_return;
  }
  if (total > 0) {
    if (popupAssetDownloadConfirm != nullptr) {
      popupAssetDownloadConfirm->node()->SetActive(true);
      popupAssetDownloadConfirm->Open(total, [answers](bool ok) {
        answers->asked = true;
        answers->accepted = ok;
      });
    } else {
      answers->asked = true;
    }
    co_await platform::WaitUntil{[state] { return state->asked; }};
    if (!answers->accepted) {
      LogUtil::LogError("다운로드 거절");
      report(false);
      co_return;
    }
    show(core::Format("Download Size : {0}", total), 0.0f);
    platform::ObjectRef<TitleScene> self(this);
    loader->run_download(total, answers->sizes, [answers, self, total](NetworkRequestResult result, int64_t bytes, float fraction) {
      TitleScene* title = self.Get();
      if (result == NetworkRequestResult::Wait) {
        if (title != nullptr) title->ShowDownloadProgress(total, bytes, fraction);
        return;
      }
      answers->outcome = result;
      if (result == NetworkRequestResult::Success && title != nullptr) {
        if (title->txtLoading != nullptr) title->txtLoading->SetText(core::Format("{0}%", 100));
        if (title->imgProgressBar != nullptr) title->imgProgressBar->SetFillAmount(1.0f);
      }
    });
    co_await platform::WaitUntil{[state] { return state->outcome != NetworkRequestResult::None; }};
    const NetworkRequestResult outcome = answers->outcome;
    LogUtil::Log("download : " + platform::EnumToString(outcome));
    if (outcome != NetworkRequestResult::Success) {
      LogUtil::LogError("다운로드 실패");
      report(false);
      show("Asset download fail", 0.0f);
      co_return;
    }
  }
  // Before the first login of the run the server clock reads 0: the device's clock stands in, so
  // the server's later asset updates are compared with a real time.
  int64_t now = NetworkManager::ServerTime();
  if (now <= 0) now = DeviceUtcSeconds(engine());
  platform::ProtectedPreferences::SetLong(ASSET_UPDATE_TIME_KEY, now);
  show("Asset download complete", 1.0f);
  co_await platform::WaitForSeconds{0.5f};
  show("0%", 0.0f);
  if (objLoadingBar != nullptr) objLoadingBar->SetActive(false);
  report(true);
  co_await platform::NextFrame{};
}

void TitleScene::ShowDownloadProgress(int64_t totalBytes, int64_t labelBytes, float fraction) {
  progressText_.clear();
  progressText_ += core::Format("Download Size : {0:0.##}mb", Mebibytes(totalBytes));
  progressText_ += "\n";
  progressText_ += core::Format("{0:0.##}mb [{1:0.##}%]", Mebibytes(labelBytes), fraction * 100.0f);
  if (txtLoading != nullptr) txtLoading->SetText(progressText_);
  const float bar = std::isnan(fraction) ? 0.0f : (fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction));
  if (imgProgressBar != nullptr) imgProgressBar->SetFillAmount(bar);
}

void TitleScene::InstallLocalization() {
  // Once a run: a return to the title keeps the texts (and the locale the player chose).
  if (!platform::LocalizationSettings::Instance().availableLocales().empty()) return;
  std::unique_ptr<platform::LocalizationSettings> settings = platform::LocalizationSettings::FromContentFolder(TextsFolder());
  if (!settings) return;
  // The locale of the user-interface language (English until the player picks one).
  const std::vector<platform::Locale>& locales = settings->availableLocales();
  const int32_t language = LanguageManager::CurrentLanguage();
  if (language >= 0 && static_cast<size_t>(language) < LanguageManager::LOCALE_INDEX_BY_LANGUAGE.size()) {
    const size_t index = static_cast<size_t>(LanguageManager::LOCALE_INDEX_BY_LANGUAGE[static_cast<size_t>(language)]);
    if (index < locales.size()) settings->SetStartupLocaleCode(locales[index].code);
  }
  settings->SetFallbackLocaleCode("en");
  platform::LocalizationSettings::SetInstance(std::move(settings));
  platform::LocalizationSettings::Instance().InitializationOperation();
}

void TitleScene::LoadLanguageManager() {
  // It switches the locales of the installed texts, so it wakes after them, before the sign-in or
  // the player's options ask for a language; it keeps itself across loads.
  if (LanguageManager::Instance() != nullptr || engine() == nullptr) return;
  platform::SceneNode* language = engine()->CreateNode("LanguageManager");
  language->AddComponent<LanguageManager>();
  language->AddComponent<TextHider>();
}

platform::Routine TitleScene::CheckLocalizationTable(std::function<void(NetworkRequestResult)> callback) {
  platform::LocalizationSettings& localization = platform::LocalizationSettings::Instance();
  const platform::Locale* locale = localization.selectedLocale();
  if (localization.IsTableLoaded(GAME_TEXT_TABLE, locale)) {
    if (callback) callback(NetworkRequestResult::Success);
    co_return;
  }
  // The bytes of the table asset being read.
  int64_t totalBytes = 0;
  if (locale != nullptr) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(
        Join(TextsFolder(), "texts/" + platform::StringTable::AssetFileName(GAME_TEXT_TABLE, locale->code)), ec);
    if (!ec) totalBytes = static_cast<int64_t>(size);
  }
  platform::AsyncOperation preload = localization.PreloadTablesAsync({GAME_TEXT_TABLE}, locale);
  while (!preload.isDone()) {
    const float percent = preload.progress() * 100.0f;
    LogUtil::Log(core::Format("CheckLocalizationTable PreloadTables.. :{0}, Total : {1}, loaded : {2}", percent,
                              totalBytes, static_cast<int64_t>(static_cast<double>(totalBytes) * preload.progress())));
    co_await platform::NextFrame{};
  }
  if (preload.failed()) {
    LogUtil::Log("CheckLocalizationTable PreloadTables Fail ");
    if (callback) callback(NetworkRequestResult::Fail);
    co_return;
  }
  if (callback) callback(NetworkRequestResult::Success);
}

void RegisterTitleSceneTypes() {
  RegisterContentTypes();
  if (!platform::ComponentTypes::Has("AudioSource")) {
    platform::ComponentTypes::Register<platform::AudioSource>("AudioSource", [](platform::AudioSource& source, const platform::AssetJson& p) {
      platform::ReadProperty(p, "volume", source.volume);
      platform::ReadProperty(p, "loop", source.loop);
    });
  }
  platform::ComponentTypes::Register<LogoProgress>(LogoProgress::ClassName);
  platform::ComponentTypes::Register<UICoverCanvas>(UICoverCanvas::ClassName);
  platform::ComponentTypes::Register<TitleScene>(TitleScene::ClassName, [](TitleScene& title, const platform::AssetJson& p) {
    platform::ReadProperty(p, "titleMusic", title.titleMusicPath);
    if (const auto atlases = p.find("builtInAtlases"); atlases != p.end() && atlases->is_array())
      for (const auto& path : *atlases)
        if (path.is_string()) title.listBuiltInAtlasPath.push_back(path.get<std::string>());
    // Built-in templates: [{"key": address, "path": template file in the content folder}].
    const auto list = p.find("builtInPrefabs");
    if (list == p.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
      title.listBuiltInPrefabKey.push_back(entry.value("key", std::string()));
      title.listBuiltInPrefabPath.push_back(entry.value("path", std::string()));
    }
  });
}

void BuildTitleScene(platform::Scene& scene) {
  RegisterTitleSceneTypes();
  platform::SceneNode* root = scene.CreateNode("Title");
  std::string error;
  std::unique_ptr<platform::SceneNode> prefab =
      platform::ReadTemplateFile(Join(platform::Assets::ContentFolder(), TITLE_SCENE_TEMPLATE), error);
  if (prefab && root->engine() != nullptr) {
    root->engine()->Instantiate(*prefab, root);
    return;
  }
  platform::Log::Error(std::string("title scene template not read: ") + error);
  root->AddComponent<TitleScene>();
}

}  // namespace ZELRA::UI
