// The executable: reads the flags and runs the game headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/launch_options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "rpg";
  app::ParseResult parsed = app::ParseLaunchOptions(args);
  if (!parsed.options) {
    if (parsed.helpAsked) {
      std::fputs(app::Usage(program).c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app::Usage(program).c_str());
    return 2;
  }
  return 0;
}
