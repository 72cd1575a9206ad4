#pragma once
// The options of pathscope-batch as one table: the parser reads its values by it and the usage
// text is made from it, so that the two cannot disagree.

#include "pathscope/batch/batch_options.h"

#include <span>
#include <string>
#include <string_view>

namespace pathscope::batch {

using OptionValues = std::span<const std::string>;

// One option of the command line: its name, the number of values it takes, the names of its
// values and its help text for the usage, and what it does with its values (null: an option
// of the full interface that this build does not offer yet).
struct OptionSpec {
    std::string_view name;
    int values;
    std::string_view valueNames;
    std::string_view help; // lines after the first are indented in the usage
    std::string (*apply)(OptionValues v, std::string_view name, BatchOptions& o);
    std::string_view missing = {}; // message when values are missing; empty: "needs ... value(s)"
    bool section = false;          // the usage starts the selection section before this option
    bool emptyIsMissing = false;   // an empty value (a file or folder name, a size) counts as missing
};

// The options in the order of the usage.
std::span<const OptionSpec> BatchOptionTable();

// The option of that name; null when there is none.
const OptionSpec* FindBatchOption(std::string_view name);

// A rule of the window in the words of a command line: "--histogram: the number of bins must
// be ..." for the sentence "The number of bins must be ...", without the closing full stop;
// empty for an empty sentence.
std::string OptionRule(std::string_view option, std::string_view sentence);

// "-o needs a file name", "--turn needs two values".
std::string NeedsValues(const OptionSpec& o);

} // namespace pathscope::batch
