/*
 * Builds the export file names from the settings and joins them to a folder. A selection's two
 * files get their names from one base, so data and header stay a pair. Quantity names are cleaned
 * before they become file names, while ExportPath takes its `name` as it stands.
 */
#include "pathscope/views/export_names.h"

#include "numbers/number_format.h"

#include <cmath>
#include <filesystem>

namespace pathscope {
namespace {

bool IsForbiddenInFileName(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string ExportPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

std::string SelectionExportBase(int minLength, bool trajectories, bool smoothed) {
    std::string base = "Tracks" + lab::FormatInt(minLength);
    if (trajectories) base += 'T';
    if (smoothed) base += 'S';
    return base;
}

SelectionExportFiles SelectionExportPaths(const std::string& folder, int minLength, bool trajectories,
                                          bool smoothed) {
    const std::string base = SelectionExportBase(minLength, trajectories, smoothed);
    return {ExportPath(folder, base + ".TXT"), ExportPath(folder, base + "_HEAD.TXT")};
}

std::string BigParticlesFileName(double maxM0, int minLength) {
    const double rounded = std::nearbyint(maxM0);
    // Below 1e18 the cast fits a long long; beyond the type's range it would be undefined. NaN and
    // infinity fail the comparison and take the general format.
    const std::string bound = std::fabs(rounded) < 1e18 ? lab::FormatInt(static_cast<long long>(rounded))
                                                        : lab::FormatGeneral(rounded);
    return "BigParticles_" + bound + "_length_" + lab::FormatInt(minLength) + ".TXT";
}

std::string SummaryFileName(std::string_view quantityName) {
    std::string name(quantityName);
    // Works byte by byte: bytes from 0x80 up pass unchanged, so UTF-8 letters stay whole.
    for (char& c : name)
        if (IsForbiddenInFileName(static_cast<unsigned char>(c))) c = '_';
    return name + ".xls";
}

} // namespace pathscope
