/*
 * Turns the rows of a clip list into silent WAV files and matching catalogue entries. A row must
 * pass its address, length and duplicate checks, in that order, and the first one to fail gives
 * the row its single message. A bad row does not stop the loop, so one run reports every bad row,
 * and the good rows are still appended when the result is false.
 */
#include "tools/sound_clip_build.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/table/csv_text.h"
#include "platform/audio/audio_clip.h"

namespace tools {

bool BuildSoundClips(const std::string& contentDir, std::vector<BuiltFile>& files,
                     std::vector<platform::ResourceLocation>& locations, std::vector<std::string>& messages) {
  const std::filesystem::path list = std::filesystem::path(contentDir) / "sounds" / "clips.csv";
  std::ifstream in(list, std::ios::binary);
  if (!in) return true;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const std::string where = list.string() + ":";
  bool ok = true;
  std::set<std::string> seen;
  const std::vector<std::string_view> lines = csv_text::SplitLines(text);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const std::string at = where + std::to_string(i + 1) + ": error: ";
    const size_t comma = line.find(',');
    const std::string address(line.substr(0, comma));
    // -1 stands for any unusable length: a missing comma, text that is no number, or trailing
    // characters as in "1.5s". The range check below then refuses them all with one message.
    double seconds = -1;
    if (comma != std::string_view::npos) {
      const std::string_view value = line.substr(comma + 1);
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (ec != std::errc() || end != value.data() + value.size()) seconds = -1;
    }
    // Addresses become paths: only plain relative names under the output folder.
    const bool plainAddress = !address.empty() && address.find("..") == std::string::npos && address.front() != '/' &&
                              address.find('\\') == std::string::npos;
    if (!plainAddress) {
      messages.push_back(at + "the address \"" + address + "\" is not a plain relative name");
      ok = false;
    } else if (!(seconds > 0 && std::isfinite(seconds) && seconds <= 600)) {
      messages.push_back(at + "the length of " + address + " is not a number of seconds from 0 to 600");
      ok = false;
    } else if (!seen.insert(address).second) {
      messages.push_back(at + "the address " + address + " is listed twice");
      ok = false;
    } else {
      const std::string file = address + ".wav";
      files.push_back({file, platform::AudioClip::SilentWav(seconds)});
      locations.push_back({address, file, platform::AudioClip::TYPE_NAME, {"DownloadAsset/sound"}});
    }
  }
  return ok;
}

}  // namespace tools
