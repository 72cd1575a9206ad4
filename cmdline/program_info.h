#pragma once
// What every program of the suite answers on its command line before it does any work:
// --version with the suite's version, and for the windowed programs --help. Pure C++, so that
// the answer needs no display.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// The suite's version, as the build's project line states it ("0.1").
std::string_view SuiteVersion();

// The line --version prints: the program's name and the suite's version.
std::string VersionText(std::string_view program);

struct OptionHelp {
    std::string_view flag;
    std::string_view text;
};

// A windowed program as its --help describes it.
struct WindowedProgram {
    std::string_view name;           // as typed on the command line
    std::string_view summary;        // one sentence: what the program is for
    std::vector<OptionHelp> options; // its own options besides --help and --version
    std::string_view notes;          // lines about the files it reads and keeps; may be empty
};

std::string HelpText(const WindowedProgram& program);

// True when `option` stands among the arguments (the program's name not included).
bool HasOption(const std::vector<std::string>& args, std::string_view option);

// The text a windowed program prints and exits with (status 0) when its arguments ask for
// --help (or -h) or --version, whichever comes first; nothing when the window is to start. Every
// other argument is left to the toolkit, which reads its own (-platform, -style, ...).
std::optional<std::string> HelpOrVersion(const WindowedProgram& program,
                                         const std::vector<std::string>& args);

} // namespace lab
