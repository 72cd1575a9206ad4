#pragma once
// Where Pathscope and pathscope-batch look for the files they read but do not write: the
// language table today. The same order serves a program started from the build folder, from
// an installed prefix (bin/ beside share/pathscope/) and from a folder a user copied it to.

#include <filesystem>
#include <string_view>
#include <vector>

namespace pathscope::texts {

inline constexpr std::string_view kLanguageTableName = "Jazyk.xls";

// The folder of the running program's executable (symbolic links resolved); empty when the
// system does not tell.
std::filesystem::path ProgramFolder();

// The places of a shared data file in the order they are tried: the working folder (the bare
// name, relative), beside the program, then ../share/pathscope/ relative to the program. An
// empty programFolder leaves the working folder alone.
std::vector<std::filesystem::path> DataFileCandidates(std::string_view name,
                                                      const std::filesystem::path& programFolder);

// The first candidate that exists as a file, or the bare name when none does, so that the
// message of the failed read names the file as the user knows it.
std::filesystem::path FindDataFile(std::string_view name, const std::filesystem::path& programFolder);

// The language table of the program in programFolder.
inline std::filesystem::path FindLanguageTable(const std::filesystem::path& programFolder) {
    return FindDataFile(kLanguageTableName, programFolder);
}

} // namespace pathscope::texts
