#pragma once
// The sample art step of the data build: every sprite of the content's atlases (content/atlas/)
// that the sample art has a design for is painted into one BMP per atlas, and the atlas is written
// to the build folder naming that picture and each sprite's place in it. Other files of the folder
// are copied. A file whose bytes did not change is not written again.
#include <string>
#include <vector>

namespace tools {

struct SampleArtResult {
  bool ok = false;
  size_t atlases = 0;
  size_t painted = 0;  // sprites
  size_t written = 0;  // files written (changed or new)
};

SampleArtResult BuildSampleArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& messages);

}  // namespace tools
