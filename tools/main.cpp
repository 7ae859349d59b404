// The data build's command line: rpg_databuild --content DIR --out DIR
#include <cstdio>
#include <string>

#include "tools/data_build.h"

int main(int argc, char** argv) {
  tools::DataBuildOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if ((flag == "--content" || flag == "--out") && i + 1 < argc) {
      (flag == "--content" ? options.contentDir : options.outDir) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s --content DIR --out DIR\n", argv[0]);
      return 2;
    }
  }
  if (options.contentDir.empty() || options.outDir.empty()) {
    std::fprintf(stderr, "usage: %s --content DIR --out DIR\n", argv[0]);
    return 2;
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
