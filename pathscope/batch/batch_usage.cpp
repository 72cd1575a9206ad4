// The --help text of pathscope-batch, made from the option table.
#include "pathscope/batch/batch_option_table.h"

namespace pathscope::batch {
namespace {

std::string MakeUsage() {
    std::string u = "Usage: pathscope-batch [OPTIONS] FILE [FILE...]\n"
                    "Loads the first track file, appends the others (point indices, trajectory numbers and\n"
                    "frames shifted), computes the derived quantities and writes one tab-separated table.\n"
                    "\n";
    // Help texts start after 23 characters, and their continuation lines are indented by the same
    // amount.
    constexpr std::size_t kHelpColumn = 23;
    for (const OptionSpec& o : BatchOptionTable()) {
        // An entry without `apply` or without a help text is left out of the listing.
        if (!o.apply || o.help.empty()) continue;
        if (o.section) u += "\nSelection (every criterion is off unless named):\n";
        std::string head = "  ";
        head.append(o.name);
        if (!o.valueNames.empty()) head.append(1, ' ').append(o.valueNames);
        // At least two blanks part an option from its help: "  --mask-out" has 12 characters and
        // gets 11 blanks, while a head of 22 or more gets just 2 and its help starts further
        // right.
        head.append(head.size() + 1 < kHelpColumn ? kHelpColumn - head.size() : 2, ' ');
        std::string help(o.help);
        // The next search begins behind the blanks just inserted, so each line break in the help
        // is indented once.
        for (std::size_t p = help.find('\n'); p != std::string::npos;
             p = help.find('\n', p + 1 + kHelpColumn))
            help.insert(p + 1, kHelpColumn, ' ');
        u += head + help + "\n";
    }
    u += "  --                   end of the options: every word after it is a track file\n";
    u += "  --help               show this text\n";
    u += "  --version            show the version\n";
    u += "\n"
         "An option that takes values may be given once. An output that would replace a file the\n"
         "run reads (a track file, the --masks file, the language table) is refused before\n"
         "anything is written. A selection that no row passes, and a trajectory number that comes\n"
         "back after another (its points are then taken as one trajectory), are told on standard\n"
         "error; the output is written all the same.\n";
    return u;
}

} // namespace

const std::string& BatchUsage() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string usage = MakeUsage();
    return usage;
}

} // namespace pathscope::batch
