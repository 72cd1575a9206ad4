// The track file from any text: converted, appended to itself and derived.
//
// Checks: a file is either refused with a message or gives one row per line with row 0 zero
// and trajectory numbers from 1 to the largest allowed; appending a table to itself doubles its
// data rows; the derived quantities run to their end. Files that number their trajectories
// beyond a hundred thousand are not derived here, only because their trajectory table would
// take gigabytes per input (the program refuses such a table when the memory lacks, which
// this harness cannot show under the address sanitizer).
#include "numbers/platform_error.h"
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

constexpr double kLargestDerived = 100000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char sep = (data[0] & 1) ? ',' : '.';
    pathscope::TextTable text;
    text.LoadFromText(
        pathscope::DecodeFileText(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    pathscope::TTabulka track;
    try {
        track = pathscope::ReadTrackTable(text, sep, "fuzz.txt");
    } catch (const lab::PlatformError& e) {
        Check(e.file() == "fuzz.txt");
        Check(e.line() >= 0 && static_cast<std::size_t>(e.line()) <= text.size());
        return 0;
    }
    Check(track.size() == text.size());
    double largest = 0;
    for (int c = 0; c < pathscope::kColumnCount; ++c)
        Check(track.at(0, c) == 0);
    for (std::size_t r = 1; r < track.size(); ++r) {
        const double t = track.at(r, pathscope::col::Trajectory);
        Check(t >= 1 && t <= pathscope::kMaxTrajectoryNumber);
        largest = std::max(largest, t);
    }
    if (2 * largest > kLargestDerived) return 0;

    pathscope::TTabulka twice = track;
    pathscope::AppendTrackTable(twice, track, "fuzz.txt");
    Check(twice.size() == 2 * track.size() - 1);

    pathscope::TTabulka traj;
    pathscope::DerivedParams params;
    params.turnAxes = (data[0] & 2) != 0;
    pathscope::ComputeDerived(twice, traj, params, nullptr, nullptr);
    Check(static_cast<double>(traj.size()) == 2 * largest + 1);
    return 0;
}
