/*
 * Composes the version and help texts and looks through the arguments for the options that ask for
 * them. Nothing here prints or exits: the caller gets a string, or nothing, and acts on it.
 */
#include "cmdline/program_info.h"

#include "cmdline/version.h"

#include <algorithm>

namespace lab {

std::string_view SuiteVersion() {
    return LAB_SUITE_VERSION;
}

std::string VersionText(std::string_view program) {
    std::string text(program);
    text.append(" ").append(SuiteVersion()).append("\n");
    return text;
}

std::string HelpText(const WindowedProgram& program) {
    // Works on a copy, so the two common options follow the program's own without changing the
    // caller's list.
    std::vector<OptionHelp> options = program.options;
    options.push_back({"--help", "show this text and exit"});
    options.push_back({"--version", "show the version and exit"});
    std::size_t width = 0;
    for (const OptionHelp& o : options)
        width = std::max(width, o.flag.size());

    std::string text = "Usage: ";
    text.append(program.name).append(" [OPTION]\n").append(program.summary).append("\n\n");
    // Pads each flag to the widest plus two spaces: with --help (6) and --version (9) alone, they
    // get 5 and 2.
    for (const OptionHelp& o : options)
        text.append("  ").append(o.flag).append(width - o.flag.size() + 2, ' ').append(o.text).append("\n");
    text.append("\nThe options of the Qt toolkit (-platform, -style, ...) are passed on to it.\n");
    // The notes are appended unchanged, so they must bring their own final line break.
    if (!program.notes.empty()) text.append("\n").append(program.notes);
    return text;
}

bool HasOption(const std::vector<std::string>& args, std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

std::optional<std::string> HelpOrVersion(const WindowedProgram& program,
                                         const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return HelpText(program);
        if (a == "--version") return VersionText(program.name);
    }
    return std::nullopt;
}

} // namespace lab
