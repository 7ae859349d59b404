#pragma once
// The data build of the sample sound clips: content/sounds/clips.csv ("address,seconds") lists
// every clip, and each becomes a silent WAV file of that length at <address>.wav, catalogued as an
// AudioClip under the label "DownloadAsset/sound".
#include <string>
#include <vector>

#include "platform/asset_catalog.h"
#include "tools/string_table_build.h"

namespace tools {

// Problems go to messages as "file:line: error: reason"; false when any was found. A content folder
// without the list gives no clips and no problem.
bool BuildSoundClips(const std::string& contentDir, std::vector<BuiltFile>& files,
                     std::vector<platform::ResourceLocation>& locations, std::vector<std::string>& messages);

}  // namespace tools
