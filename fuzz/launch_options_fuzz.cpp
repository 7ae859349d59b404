// The executable's command line: the input split at NUL bytes into arguments. A line either gives
// options or an error; options written back as flags read back the same.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "fuzz_support.h"

namespace {

// Without a precision, to_chars writes the shortest text that parses back to exactly the same
// value, so Same can compare floating-point options with ==.
template <class T>
std::string Number(T value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

// The seed and frames flags are written only when given. Same compares the seed even so, which
// means a line without the flag must yield the same seed on both parses.
std::vector<std::string> AsArguments(const app::LaunchOptions& o) {
  std::vector<std::string> args = {"--data-dir", o.dataDir, "--content", o.content, "--game-server", o.gameServer,
                                   "--platform-server", o.platformServer, "--minutes", Number(o.minutes),
                                   "--speed", Number(o.speed)};
  if (o.headless) args.push_back("--headless");
  if (o.seedGiven) args.insert(args.end(), {"--seed", Number(o.seed)});
  if (o.frames) args.insert(args.end(), {"--frames", Number(*o.frames)});
  return args;
}

// Compares field by field: a new option has to be added both here and in AsArguments, or the round
// trip won't cover it.
bool Same(const app::LaunchOptions& a, const app::LaunchOptions& b) {
  return a.headless == b.headless && a.dataDir == b.dataDir && a.content == b.content && a.seed == b.seed &&
         a.seedGiven == b.seedGiven && a.minutes == b.minutes && a.frames == b.frames && a.speed == b.speed &&
         a.gameServer == b.gameServer && a.platformServer == b.platformServer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string_view rest = fuzz::Text(data, size);
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    // An empty piece between two NULs stays an empty argument, while a NUL at the very end adds
    // none: "a\0\0b\0" gives "a", "" and "b".
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const app::ParseResult result = app::ParseLaunchOptions(args);
  if (!result.options) {
    fuzz::Check(!result.error.empty(), "a refused command line gave no reason");
    return 0;
  }
  const app::LaunchOptions& o = *result.options;
  // Zero minutes is allowed but zero speed is not. This comes before the round trip because a NaN
  // never equals itself and would show up there as a false difference.
  fuzz::Check(std::isfinite(o.minutes) && o.minutes >= 0 && std::isfinite(o.speed) && o.speed > 0 &&
                  (!o.frames || *o.frames >= 0),
              "options out of their range");
  const app::ParseResult again = app::ParseLaunchOptions(AsArguments(o));
  if (!again.options) fuzz::Fail("options written as flags do not read back", again.error);
  fuzz::Check(Same(o, *again.options), "options written as flags read back different");
  return 0;
}
