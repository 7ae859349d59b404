// The data build's command line: rpg_databuild [--art] --content DIR --out DIR
// With --art it paints the sample art of the atlases and writes the skeletons with their pictures
// only, a step of its own so that it reruns only when those sources, the tables or the painter change.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/data_build.h"
#include "tools/sample_art_build.h"

int main(int argc, char** argv) {
  tools::DataBuildOptions options;
  bool art = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--art") {
      art = true;
    } else if ((flag == "--content" || flag == "--out") && i + 1 < argc) {
      (flag == "--content" ? options.contentDir : options.outDir) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--art] --content DIR --out DIR\n", argv[0]);
      return 2;
    }
  }
  if (options.contentDir.empty() || options.outDir.empty()) {
    std::fprintf(stderr, "usage: %s [--art] --content DIR --out DIR\n", argv[0]);
    return 2;
  }
  if (art) {
    std::vector<std::string> messages;
    const tools::SampleArtResult painted = tools::BuildSampleArt(options.contentDir, options.outDir, messages);
    for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
    if (!painted.ok) {
      std::fprintf(stderr, "sample art failed\n");
      return 1;
    }
    std::printf("sample art: %zu pictures painted for %zu atlases and %zu skeletons, %zu files written\n", painted.painted,
                painted.atlases, painted.skeletons, painted.written);
    return 0;
  }
  const tools::DataBuildResult result = tools::RunDataBuild(options);
  for (const std::string& message : result.messages) std::fprintf(stderr, "%s\n", message.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "data build failed\n");
    return 1;
  }
  std::printf("data build: %zu tables, %zu rows\n", result.tables, result.rows);
  return 0;
}
