#pragma once
// Command line of pathscope-batch: the track files, the window's parameters and what to write.
//
//   pathscope-batch [OPTIONS] FILE [FILE...]
//
// Every option defaults to the value the window starts with. Parsing never throws: a bad
// command line gives a message and the usage exit status 2.

#include "pathscope/core/derived.h"

#include <optional>
#include <string>
#include <vector>

namespace pathscope::batch {

struct BatchOptions {
    std::vector<std::string> files;
    DerivedParams derived;        // --scale, --dt, --turn OX OY
    bool trajectories = false;    // --trajectories: write the trajectory table
    std::string outputPath;       // -o FILE; empty: standard output
};

struct ParseResult {
    std::optional<BatchOptions> options; // set when the command line is good
    std::string error;                   // otherwise the one-line reason
    bool help = false;                   // --help was asked for
};

ParseResult ParseBatchArguments(const std::vector<std::string>& args);

extern const char* const kBatchUsage;

} // namespace pathscope::batch
