// The launch part of the demo: what the title scene shows while it measures and downloads.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/scenes/logo_progress.h"
#include "app/scenes/title_scene.h"
#include "demo/scripted_play.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"

namespace app {
namespace {

// Tells the launch as text: StepTitleLaunchPlay is called over and over, looks at the title
// scene's widgets and prints what has changed since the last call. What was already told is kept
// in one LaunchWatch, whose flags only go from false to true, so each event is printed once. The
// label being downloaded comes by another way, from a log sink that reads the loader's lines. The
// download question is answered with yes on the way. Once the launch has ended or stopped, further
// calls do nothing.
struct LaunchWatch {
  bool splashShown = false;
  bool splashFinished = false;
  bool logoFaded = false;
  bool sizesShown = false;
  bool asked = false;
  bool ended = false;
  std::string text;
  std::string label;         // the label the loader names last
  std::string printedLabel;  // the label of the last progress line printed
  std::string pending;       // the label's latest progress line, not printed yet
  // No bar gives -1, so it stands for no quarter printed yet.
  int quarter = -1;
  bool sinkSet = false;
  // The sink that was set before; each line is handed on to it, so ordinary logging continues.
  platform::LogSink previousSink;
};

// One instance, made on first use. The log sink captures nothing and reaches the shared state
// through here.
LaunchWatch& Watch() {
  static LaunchWatch watch;
  return watch;
}

// Keeps a text of several lines on one output line: "a", a line break and "b" become "a / b".
std::string OneLine(std::string text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
  return text;
}

// The loader names each label as its download goes: each label's first line, then one per quarter.
void WatchLoaderLines() {
  LaunchWatch& watch = Watch();
  // A second installation would store this sink as its own predecessor, and each log line would
  // then call itself without end.
  if (watch.sinkSet) return;
  watch.sinkSet = true;
  watch.previousSink = platform::Log::SetSink([](platform::LogLevel level, std::string_view line) {
    LaunchWatch& w = Watch();
    constexpr std::string_view kLoading = "AddressableLoader LOADING.. ";
    if (!w.ended && line.starts_with(kLoading)) {
      const std::string_view rest = line.substr(kLoading.size());
      // From "AddressableLoader LOADING.. maps : 10" this takes "maps". Without " :" the whole
      // rest is the label.
      const std::string label(rest.substr(0, rest.find(" :")));
      w.label = label;
    }
    if (w.previousSink) w.previousSink(level, line);
  });
}

}  // namespace

void StepTitleLaunchPlay() {
  LaunchWatch& watch = Watch();
  if (watch.ended) return;
  WatchLoaderLines();
  auto* title = platform::FindObjectOfType<ZELRA::UI::TitleScene>(true);
  if (title == nullptr) return;
  if (LogoProgress* logo = title->logoProgress) {
    if (!watch.splashShown && logo->node()->activeSelf()) {
      watch.splashShown = true;
      std::printf("launch: splash logo shown\n");
    }
    if (!watch.splashFinished && logo->IsFinished) {
      watch.splashFinished = true;
      std::printf("launch: splash logo finished\n");
    }
  }
  if (!watch.logoFaded && title->mirelLogo != nullptr && title->mirelLogo->alpha() <= 0.0f) {
    watch.logoFaded = true;
    std::printf("launch: company logo faded out\n");
  }
  UIAssetDownloadConfirmPopup* popup = title->popupAssetDownloadConfirm;
  if (!watch.asked && popup != nullptr && popup->node()->activeSelf()) {
    // Set before the click, so a popup that stays active for another step is not answered twice.
    watch.asked = true;
    const std::string message = popup->MessageLabel() != nullptr ? popup->MessageLabel()->text() : "";
    std::printf("launch: download question \"%s\", answered yes\n", message.c_str());
    popup->OnClickOk();
  }
  const std::string text = title->txtLoading != nullptr ? title->txtLoading->text() : "";
  // Without a question to wait for, the completion text triggers the sizes line, so it is printed
  // for a launch that had nothing to ask as well.
  if (!watch.sizesShown && (watch.asked || text == "Asset download complete")) {
    watch.sizesShown = true;
    std::string line;
    for (const auto& [label, bytes] : title->downloadSizes())
      line += (line.empty() ? "" : ", ") + label + " " + std::to_string(bytes);
    std::printf("launch: to download %lld bytes%s%s\n", static_cast<long long>(title->downloadTotal()),
                line.empty() ? " (nothing)" : ": ", line.c_str());
  }
  const bool progress = text.starts_with("Download Size : ") && text.find('\n') != std::string::npos;
  // Two small labels show the same text: the label's change counts as a change too.
  if (text != watch.text || (progress && watch.label != watch.printedLabel)) {
    watch.text = text;
    const float bar = title->imgProgressBar != nullptr ? title->imgProgressBar->fillAmount() : 0.0f;
    char line[512];
    std::snprintf(line, sizeof line, "launch: title text \"%s\"%s%s (bar %d%%)\n", OneLine(text).c_str(),
                  progress ? " label " : "", progress ? watch.label.c_str() : "",
                  static_cast<int>(std::lround(bar * 100.0f)));
    // Progress: each label's first line, one per quarter of its bar and its last line.
    const int quarter = static_cast<int>(std::floor(bar * 4.0f));
    // Must be worked out before printedLabel is updated below.
    const bool newLabel = progress && watch.label != watch.printedLabel;
    // A held line turns out to be its label's last one when another label or another text follows,
    // so it is printed ahead of that.
    if (newLabel || !progress) {
      if (!watch.pending.empty()) std::fputs(watch.pending.c_str(), stdout);
      watch.pending.clear();
    }
    // Within a label, a bar at 0.30 is printed as quarter 1 and 0.40 is held back, being in
    // quarter 1 too. At 0.55 quarter 2 begins, so that line is printed and the held one dropped.
    if (!progress || newLabel || quarter != watch.quarter) {
      std::fputs(line, stdout);
      watch.quarter = quarter;
      watch.printedLabel = progress ? watch.label : "";
      watch.pending.clear();
    } else {
      watch.pending = line;
    }
  }
  if (title->launchEnded() || title->launchStopped()) {
    watch.ended = true;
    std::printf("launch: %s, %lld bytes downloaded\n", title->launchEnded() ? "the game starts" : "stopped",
                static_cast<long long>(platform::ContentNetwork::BytesDownloaded()));
  }
}

}  // namespace app
