// The trajectory table read piece by piece from any file against the table of the whole file.
//
// The input is written to a file and read both ways: when the streaming reader gives a table,
// it must be the one LoadTrackFile and ComputeDerived give, to the last bit; when it gives none,
// nothing is checked (the usual way then speaks for the file). The first byte chooses the
// stretches, pieces and blocks, so that their borders fall anywhere in the text. Files that
// number their trajectories beyond a hundred thousand are not compared (gigabytes per input).
#include "numbers/platform_error.h"
#include "pathscope/core/derived.h"
#include "pathscope/core/track_file.h"
#include "pathscope/core/trajectory_stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

constexpr double kLargestCompared = 100000;

const std::string& ScratchPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/fuzz_trajectory_stream_" +
               std::to_string(::getpid()) + ".txt";
    }();
    return path;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string& path = ScratchPath();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 0;
        const bool written = std::fwrite(data + 1, 1, size - 1, f) == size - 1;
        if (std::fclose(f) != 0 || !written) return 0;
    }
    pathscope::StreamLayout layout;
    layout.parts = 1 + (data[0] & 7);
    layout.pieceBytes = 16 + 8 * ((data[0] >> 3) & 3);
    layout.blockRows = 1 + (data[0] >> 5);
    pathscope::DerivedParams params;
    params.scale = 0.5;
    params.dt = 0.25;

    pathscope::TTabulka track;
    try {
        track = pathscope::LoadTrackFile(path, '.');
    } catch (const lab::PlatformError&) {
        Check(!pathscope::StreamTrajectoryTable(path, params, layout).has_value());
        return 0;
    }
    for (std::size_t r = 1; r < track.size(); ++r)
        if (track.at(r, pathscope::col::Trajectory) > kLargestCompared) return 0;
    const std::optional<pathscope::TTabulka> streamed =
        pathscope::StreamTrajectoryTable(path, params, layout);
    if (!streamed) return 0;
    pathscope::TTabulka traj;
    pathscope::ComputeDerived(track, traj, params, nullptr, nullptr);
    Check(streamed->size() == traj.size());
    for (std::size_t r = 0; r < traj.size(); ++r)
        for (int c = 0; c < pathscope::kColumnCount; ++c)
            Check(SameBits(streamed->at(r, c), traj.at(r, c)));
    return 0;
}
