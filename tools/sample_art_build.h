#pragma once
// The sample art step of the data build: every sprite of the content's atlases (content/atlas/)
// that the sample art has a design for is painted into one BMP per atlas, and the atlas is written
// to the build folder naming that picture and each sprite's place in it. Other files of the folder
// are copied. The skeletons (content/spine/) are written to the build folder by this step only,
// each with one picture of its attachments (see BuildSampleArt). A file whose bytes did not change
// is not written again.
#include <string>
#include <vector>

namespace tools {

struct SampleArtResult {
  bool ok = false;
  size_t atlases = 0;
  size_t painted = 0;  // sprites and skeleton attachments
  size_t skeletons = 0;
  size_t written = 0;  // files written (changed or new)
};

// Each skeleton attachment entry of the built skeletons names its picture, "texture" (the sheet
// "spine/<file>_art.bmp") and "position" [x, y] (its region's top-left pixel; the region is the
// entry's width by height). A slot's setup attachment that no skin lists gets an entry in the
// "default" skin, and an entry without a size gets the skeleton's bounds.
SampleArtResult BuildSampleArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& messages);

}  // namespace tools
