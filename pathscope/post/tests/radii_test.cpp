// Radii of sedimenting particles: the worked example with the default inputs, trajectory means
// and deviations, the smoothed pair before and after a smoothing, refusals.
#include "pathscope/post/radii.h"

#include "numbers/platform_error.h"
#include "post_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pathscope {
namespace {

using testing::ExpectSameTables;

constexpr int kRadiusError = 30;
constexpr double kMu = 1.5E-6, kRhoHe = 145.65, kRhoP = 200; // the panel's defaults

// Point rows with the given trajectory numbers and vertical velocities; column 21 holds the
// number of points of each trajectory as the pipeline leaves it, and column 15 "abs(a)@3D".
TTabulka Points(const std::vector<std::pair<double, double>>& trajectoryAndVy) {
    TTabulka t(trajectoryAndVy.size() + 1);
    for (std::size_t i = 0; i < trajectoryAndVy.size(); ++i) {
        t.at(i + 1, col::Trajectory) = trajectoryAndVy[i].first;
        t.at(i + 1, col::Vy) = trajectoryAndVy[i].second;
        t.at(i + 1, col::AbsA3D) = 99;
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        double n = 0;
        for (std::size_t j = 1; j < t.size(); ++j)
            n += t.at(j, col::Trajectory) == t.at(i, col::Trajectory) ? 1 : 0;
        t.at(i, col::Length) = n;
    }
    return t;
}

TTabulka TrajectoryRows(std::size_t rows) {
    TTabulka traj(rows);
    for (std::size_t k = 0; k < rows; ++k) {
        traj.at(k, col::AbsA3D) = 42;
        traj.at(k, col::Vy) = 7; // a column the radii leave alone
    }
    return traj;
}

TEST(RadiusConstant, DefaultInputs) {
    // 9 x 1.5E-6 / (-54.35 x 19.62) / 1000.
    EXPECT_NEAR(RadiusConstant(kMu, kRhoHe, kRhoP), -1.26600E-11, 1e-16);
}

TEST(ReplaceA3DByRadius, DefaultInputsOnUpAndDownwardPoints) {
    // vy = -1: g = 1.26600E-11, R = 3.55810E-6; vy = +1 (rising against a denser particle's
    // fall) and vy = 0: R = 0.
    TTabulka track = Points({{1, -1}, {1, 1}, {1, 0}}), traj = TrajectoryRows(2);
    TTabulka smoothed, smoothedTraj;
    ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, kMu, kRhoHe, kRhoP);
    EXPECT_NEAR(track.at(1, col::AbsA3D), 3.55810E-6, 1e-11);
    EXPECT_EQ(track.at(2, col::AbsA3D), 0);
    EXPECT_EQ(track.at(3, col::AbsA3D), 0);
    EXPECT_NEAR(traj.at(1, col::AbsA3D), 3.55810E-6 / 3, 1e-11);
}

TEST(ReplaceA3DByRadius, TrajectoryMeansAndDeviations) {
    // Trajectory 1: R = 2, 2, 0, 0 (vy = 4/c twice, then rising and at rest): mean 1, deviations
    // 1, 1, -1, -1. Trajectory 3: R = 3, 1: mean 2. Trajectory 2 has no points: mean 0.
    const double c = RadiusConstant(kMu, kRhoHe, kRhoP);
    TTabulka track = Points({{1, 4 / c}, {1, 4 / c}, {1, 5}, {1, 0}, {3, 9 / c}, {3, 1 / c}});
    TTabulka traj = TrajectoryRows(4);
    TTabulka smoothed, smoothedTraj;
    for (int press = 1; press <= 2; ++press) {
        // The same inputs pressed again give the same values: the means start from 0 each time.
        SCOPED_TRACE("press " + std::to_string(press));
        ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, kMu, kRhoHe, kRhoP);
        const double radius[] = {2, 2, 0, 0, 3, 1}, deviation[] = {1, 1, -1, -1, 1, -1};
        for (std::size_t i = 1; i <= 6; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_NEAR(track.at(i, col::AbsA3D), radius[i - 1], 1e-12);
            EXPECT_NEAR(track.at(i, kRadiusError), deviation[i - 1], 1e-12);
        }
        const double mean[] = {0, 1, 0, 2};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(traj.at(k, col::AbsA3D), mean[k], 1e-12) << "trajectory row " << k;
            EXPECT_EQ(traj.at(k, col::Vy), 7);
            EXPECT_EQ(traj.at(k, kRadiusError), 0);
        }
    }
}

TEST(ReplaceA3DByRadius, BeforeAnySmoothingTheSmoothedPairBecomesZeroTables) {
    TTabulka track = Points({{1, -1}, {1, -2}, {2, -3}}), traj = TrajectoryRows(3);
    TTabulka smoothed, smoothedTraj;
    ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, kMu, kRhoHe, kRhoP);
    ASSERT_EQ(smoothed.size(), track.size());
    ASSERT_EQ(smoothedTraj.size(), traj.size());
    ExpectSameTables(smoothed, TTabulka(track.size()));
    ExpectSameTables(smoothedTraj, TTabulka(traj.size()));
}

TEST(ReplaceA3DByRadius, SmoothedRadiiComeFromTheSmoothedVelocity) {
    const double c = RadiusConstant(kMu, kRhoHe, kRhoP);
    TTabulka track = Points({{1, 4 / c}, {1, 4 / c}}), traj = TrajectoryRows(2);
    TTabulka smoothed = track, smoothedTraj = TrajectoryRows(2);
    smoothed.at(1, col::Vy) = 16 / c; // R = 4
    smoothed.at(2, col::Vy) = 0;      // R = 0
    ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, kMu, kRhoHe, kRhoP);
    EXPECT_NEAR(smoothed.at(1, col::AbsA3D), 4, 1e-12);
    EXPECT_EQ(smoothed.at(2, col::AbsA3D), 0);
    EXPECT_NEAR(smoothedTraj.at(1, col::AbsA3D), 2, 1e-12);
    EXPECT_NEAR(smoothed.at(1, kRadiusError), 2, 1e-12);
    EXPECT_NEAR(smoothed.at(2, kRadiusError), -2, 1e-12);
    EXPECT_NEAR(track.at(1, col::AbsA3D), 2, 1e-12); // the track pair from its own velocity
    EXPECT_NEAR(traj.at(1, col::AbsA3D), 2, 1e-12);
}

// The radii as the rule states them, one row after the other.
void LiteralRadii(TTabulka& track, TTabulka& traj, TTabulka& smoothed, TTabulka& smoothedTraj, double c) {
    smoothed.resize(track.size());
    smoothedTraj.resize(traj.size());
    for (TTabulka* t : {&traj, &smoothedTraj})
        for (std::size_t k = 0; k < t->size(); ++k)
            t->at(k, col::AbsA3D) = 0;
    const auto radius = [c](double vy) { return c * vy > 0 ? std::sqrt(c * vy) : 0.0; };
    for (std::size_t i = 1; i < track.size(); ++i) {
        const auto k = static_cast<std::size_t>(TrajectoryIndex(track.at(i, col::Trajectory)));
        const double m = track.at(i, col::Length);
        track.at(i, col::AbsA3D) = radius(track.at(i, col::Vy));
        smoothed.at(i, col::AbsA3D) = radius(smoothed.at(i, col::Vy));
        traj.at(k, col::AbsA3D) = traj.at(k, col::AbsA3D) + track.at(i, col::AbsA3D) / m;
        smoothedTraj.at(k, col::AbsA3D) = smoothedTraj.at(k, col::AbsA3D) + smoothed.at(i, col::AbsA3D) / m;
    }
    for (std::size_t i = 1; i < track.size(); ++i) {
        const auto k = static_cast<std::size_t>(TrajectoryIndex(track.at(i, col::Trajectory)));
        track.at(i, kRadiusError) = track.at(i, col::AbsA3D) - traj.at(k, col::AbsA3D);
        smoothed.at(i, kRadiusError) = smoothed.at(i, col::AbsA3D) - smoothedTraj.at(k, col::AbsA3D);
    }
}

TEST(ReplaceA3DByRadius, GivesTheRowByRowValuesOnAnyNumberOfThreads) {
    // The random points move towards +y on the whole; with particles lighter than the helium
    // (c > 0) those points get radii. The smoothed pair is a copy with the velocities halved.
    TTabulka traj;
    const TTabulka random = testing::RandomDerivedTrack(300000, traj, 4);
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat ? "a trajectory number coming back at the end" : "one run per number");
        const TTabulka track = testing::WithNumberComingBack(random, repeat);
        TTabulka smoothed = track;
        for (std::size_t r = 1; r < smoothed.size(); ++r)
            smoothed.at(r, col::Vy) /= 2;
        TTabulka expected = track, expectedTraj = traj, expectedSmoothed = smoothed,
                 expectedSmoothedTraj = traj;
        LiteralRadii(expected, expectedTraj, expectedSmoothed, expectedSmoothedTraj,
                     RadiusConstant(kMu, 145.65, 80));
        for (const unsigned threads : {1u, 3u, 0u}) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            TTabulka t = track, tt = traj, s = smoothed, st = traj;
            ReplaceA3DByRadius(t, tt, s, st, kMu, 145.65, 80, threads);
            ExpectSameTables(t, expected);
            ExpectSameTables(tt, expectedTraj);
            ExpectSameTables(s, expectedSmoothed);
            ExpectSameTables(st, expectedSmoothedTraj);
        }
    }
}

TEST(ReplaceA3DByRadius, RefusesInputsWithoutAFiniteConstant) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double mu, rhoHe, rhoP;
        bool equalDensities;
    };
    const Case cases[] = {
        {"equal densities", kMu, 145.65, 145.65, true},
        {"both densities zero", kMu, 0, 0, true},
        {"infinite viscosity", inf, kRhoHe, kRhoP, false},
        {"NaN density", kMu, std::nan(""), kRhoP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = RadiiRefusal(c.mu, c.rhoHe, c.rhoP);
        ASSERT_FALSE(refusal.empty());
        EXPECT_EQ(refusal.find("density") != std::string::npos, c.equalDensities) << refusal;
        TTabulka track = Points({{1, -1}, {1, 2}}), traj = TrajectoryRows(2);
        const TTabulka trackBefore = track, trajBefore = traj;
        TTabulka smoothed, smoothedTraj(1);
        try {
            ReplaceA3DByRadius(track, traj, smoothed, smoothedTraj, c.mu, c.rhoHe, c.rhoP);
            ADD_FAILURE() << "not refused";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), refusal);
        }
        ExpectSameTables(track, trackBefore);
        ExpectSameTables(traj, trajBefore);
        EXPECT_TRUE(smoothed.empty());
        EXPECT_EQ(smoothedTraj.size(), 1u);
    }
    EXPECT_EQ(RadiiRefusal(kMu, kRhoHe, kRhoP), "");
    EXPECT_EQ(RadiiRefusal(0, kRhoHe, kRhoP), ""); // c = 0: every radius 0, a result all the same
}

} // namespace
} // namespace pathscope
