#pragma once
// The files of a batch run, known from its options before anything is read: the outputs it
// writes and the inputs it reads, so that no output replaces an input; the folder of the
// export files, made when it is missing; and file names as messages show them.

#include "pathscope/batch/batch_options.h"

#include <string>
#include <string_view>
#include <vector>

namespace pathscope::batch {

struct OutputFile {
    std::string path;
    std::string_view option; // the option that asks for it: "-o", "--figure", "--export-selection"...
};

// The files the run writes, by the export files' own names in --outdir; none when the table
// goes to standard output.
std::vector<OutputFile> OutputFiles(const BatchOptions& options);

// The files the run reads: the track files, the --masks file, and the places of the language
// table when the run reads it (the summary's captions, the histogram figure's "Count").
std::vector<std::string> InputFiles(const BatchOptions& options);

// "the output "a.txt" (-o) would replace the input "b.txt"" for the first output that is one
// of the inputs (the same file after links are followed); empty when there is none.
std::string OutputReplacingInput(const BatchOptions& options);

// The folder of the export files while they are written. Made here when it is missing (the
// folder itself, not its parents); throws lab::PlatformError "Cannot create files in "<dir>".
// <reason>" when it is not a folder or cannot be made. Unless Keep() is called, a folder made
// here is removed again when it is left empty: a run that fails leaves nothing behind.
class ExportFolder {
  public:
    explicit ExportFolder(const std::string& path);
    ~ExportFolder();
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;
    void Keep() noexcept { made_ = false; }

  private:
    std::string path_;
    bool made_ = false;
};

// A message made fit for the terminal: every quoted name of a file of the run ("<path>") as
// lab::ShownPath shows it, and any control byte left elsewhere escaped (lab::ShownText).
std::string ShownMessage(std::string_view message, const BatchOptions& options);

} // namespace pathscope::batch
