/*
 * Finds a data file by trying the working folder, then places relative to the program, and taking
 * the first regular file.
 */
#include "pathscope/texts/data_paths.h"

#include <system_error>

namespace pathscope::texts {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::vector<std::filesystem::path> DataFileCandidates(std::string_view name,
                                                      const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> places{std::filesystem::path(name)};
    if (!programFolder.empty()) {
        places.push_back(programFolder / name);
        // For a program in /opt/p/bin this gives /opt/p/share/pathscope/ plus the name; the
        // folding of ".." is purely textual.
        places.push_back((programFolder / ".." / "share" / "pathscope" / name).lexically_normal());
    }
    return places;
}

std::filesystem::path FindDataFile(std::string_view name, const std::filesystem::path& programFolder) {
    for (const std::filesystem::path& place : DataFileCandidates(name, programFolder)) {
        // With an error code, a place that cannot be examined counts as absent and does not throw.
        std::error_code ec;
        if (std::filesystem::is_regular_file(place, ec)) return place;
    }
    return std::filesystem::path(name);
}

} // namespace pathscope::texts
