#pragma once
// Kolmogorov-Zurbenko smoothing of the trajectories: a moving average of odd length L repeated
// k times over the positions (columns 3, 4 in pixels and 5, 6 in micrometres), then the
// kinematics recomputed from the smoothed micrometre positions.
//
// A pass reads only its source (the track table for the first pass, the pass before for the
// others). Row j takes, in each of the four columns, the sum of the source rows j - n .. j + n
// (n = (L - 1) / 2) added left to right in row order, divided by L, when both window ends lie
// in the table and carry row j's trajectory number (column 1); otherwise it keeps the source
// value. So the first and the last n points of a trajectory stay as they are, and a trajectory
// of fewer than L points is not changed at all.
//
// The smoothed table holds the track table's columns 0-2, 7, 18 and 34-39 unchanged (the
// circle and the curvature stay those of the measured positions), the smoothed 3-6, and
// 8-17 and 19-33 recomputed in the pipeline's order: velocities, accelerations, dst and length,
// the trajectory table, the error columns. Every value is the same for any number of threads.

#include "pathscope/core/own_message.h"
#include "pathscope/core/track_table.h"
#include "pathscope/core/work_watch.h"

#include <optional>
#include <string>

namespace pathscope {

inline constexpr const char* kWindowLengthRefusal = EnglishTemplate(OwnMessage::WindowLength);
inline constexpr const char* kPassesRefusal = EnglishTemplate(OwnMessage::Passes);
// The most passes a smoothing runs. Each pass costs as much as the first (about 40 us for the
// 16,000 points of the sample file, 2.5 ns a point), so 10,000 passes take 0.4 s there and
// some 25 s on a million points; and the filter's effective width grows only as L sqrt(k): at
// 10,000 passes it is 100 L, long past the point where a trajectory has any shape left.
inline constexpr int kMaxSmoothingPasses = 10'000;
inline constexpr const char* kPassesBoundRefusal = EnglishTemplate(OwnMessage::PassesBound);

// Why a window length and a number of passes cannot be used; empty when they can. The number
// of passes is judged first, as it is read first from the panel. An even L would span L - 1
// rows while dividing by L, L <= 0 would divide by zero or a negative count, k < 1 would
// leave positions from an earlier smoothing (zeros the first time) under new kinematics, and
// k above kMaxSmoothingPasses would keep the program busy for hours.
std::optional<OwnMessage> SmoothingRefusalMessage(int windowLength, int passes);
// The same refusal as its English text (empty when there is none).
std::string SmoothingRefusal(int windowLength, int passes);

// Rebuilds `smoothed` (as many rows as `track`) and `smoothedTraj` from `track`. `dt` is the
// time between frames used by the velocities and accelerations. `threads` caps the threads used
// (0: those of the machine). Throws lab::PlatformError with the refusal (OwnError), before any
// table changes, when SmoothingRefusal has one. `watch` (may be null) is asked after every pass and
// before the kinematics, the passes filling its bar; a stop leaves `smoothed` and
// `smoothedTraj` as they were.
void SmoothTracks(const TTabulka& track, TTabulka& smoothed, TTabulka& smoothedTraj, int windowLength,
                  int passes, double dt, unsigned threads = 0, WorkWatch* watch = nullptr);

// The choice "Nothing": `smoothed` becomes an exact copy of `track` and `smoothedTraj` its
// trajectory table, so that the smoothed pair equals the unsmoothed pair.
void CopyUnsmoothed(const TTabulka& track, TTabulka& smoothed, TTabulka& smoothedTraj);

// The settings of the smoothing panel as the user left them: the chosen item of RadioGroup5
// (-1 none, 0 "Nothing", 1 "Kolmogorov-Zurbenko") and the texts of Edit23 (window length) and
// Edit24 (number of passes). The export header quotes them.
struct SmoothingSettings {
    int Method = -1;
    std::string LengthText = "3";
    std::string PassesText = "1";
};

inline constexpr int kSmoothingNothing = 0;
inline constexpr int kSmoothingKolmogorovZurbenko = 1;
// The items of RadioGroup5 by index, fixed English texts.
inline constexpr const char* kSmoothingMethodNames[] = {"Nothing", "Kolmogorov-Zurbenko"};

// The window length and the number of passes of the panel's texts: the number of passes is
// converted first, then the length; a text that is not an integer throws lab::PlatformError
// ("'%s' is not a valid integer value"), and so does a refused pair (SmoothingRefusal).
struct SmoothingRequest {
    int WindowLength = 3;
    int Passes = 1;
    bool operator==(const SmoothingRequest&) const = default;
};
SmoothingRequest ReadSmoothingRequest(const SmoothingSettings& settings);

} // namespace pathscope
