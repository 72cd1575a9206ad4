#include "pathscope/views/lagrangian.h"

#include "numbers/platform_error.h"
#include "pathscope/views/lagrangian_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace pathscope {
namespace {

// One data row: trajectory, frame, x, y (micrometres), vx, vy and m0 (1 drops the row from a
// selection of m0 <= 0.5).
struct Point {
    double trajectory, frame, x, y, vx, vy, m0 = 0;
};

TTabulka Table(const std::vector<Point>& points) {
    TTabulka t(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        TrackRow& r = t[i + 1];
        const Point& p = points[i];
        r[col::Trajectory] = p.trajectory;
        r[col::Frame] = p.frame;
        r[col::X] = p.x;
        r[col::Y] = p.y;
        r[col::Vx] = p.vx;
        r[col::Vy] = p.vy;
        r[col::M0] = p.m0;
    }
    return t;
}

// The rows whose m0 is at most 0.5.
SelectionContext SmallMoments() {
    SelectionContext c;
    c.settings.FilterOn[criterion::MaxMoment] = true;
    c.settings.MaxM0 = 0.5;
    return c;
}

// Points at frames `frames` moving at (vx, vy) per unit of time, dt time units a frame.
std::vector<Point> Straight(std::vector<double> frames, double vx, double vy, double dt) {
    std::vector<Point> points;
    for (double f : frames)
        points.push_back({1, f, vx * f * dt, vy * f * dt, vx, vy});
    return points;
}

TEST(ComputeLagrangian, HandCheckedTables) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        int maxLag;
        double dt;
        SelectionContext context;
        std::vector<LagRow> lags;
    };
    // A straight line at v = (3, 4), frames 0 to 5, dt = 0.5: over lag k, dx = 1.5 k and
    // dy = 2 k, so msd = 6.25 k², vacf = 1 and flatness = (1.5⁴ + 2⁴) / 2 / 3.125² = 1.0784.
    // Frames 1, 2, 4, 5 at v = (1, 0): lags 1 (twice), 2 (2-4), 3 (1-4, 2-5) and 4 (1-5), each
    // with msd = k² and the flatness 2 of a displacement along one axis.
    const std::vector<LagRow> gapped = {
        {1, 1, 2, 1, 1, 2}, {2, 2, 1, 4, 1, 2}, {3, 3, 2, 9, 1, 2}, {4, 4, 1, 16, 1, 2}};
    const Case cases[] = {
        {"straight at constant velocity",
         Straight({0, 1, 2, 3, 4, 5}, 3, 4, 0.5),
         3,
         0.5,
         {},
         {{1, 0.5, 5, 6.25, 1, 1.0784}, {2, 1, 4, 25, 1, 1.0784}, {3, 1.5, 3, 56.25, 1, 1.0784}}},
        {"a gap in the frames", Straight({1, 2, 4, 5}, 1, 0, 1), 4, 1, {}, gapped},
        // Frame 3 is there but dropped by the selection: the pairs are those of the gap, and
        // the run goes on across the dropped row.
        {"a selection that drops one row of a pair",
         [] {
             std::vector<Point> p = Straight({1, 2, 3, 4, 5}, 1, 0, 1);
             p[2].m0 = 1;
             return p;
         }(),
         4, 1, SmallMoments(), gapped},
        // Four rows with frames 1, 1, 1, 2: a lag of 0 is no lag, and only pairs of rows at most
        // K rows apart count: with K = 1 only the third and fourth row.
        {"rows farther apart than K",
         {{1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 2, 1, 0, 1, 0}},
         1,
         1,
         {},
         {{1, 1, 1, 1, 1, 2}}},
        {"rows up to K apart",
         {{1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 2, 1, 0, 1, 0}},
         3,
         1,
         {},
         {{1, 1, 3, 1, 1, 2}}},
        // Frames 1, 2 of trajectory 1 and 3, 4 of trajectory 2: no pair across the two.
        {"pairs within their trajectory",
         {{1, 1, 0, 0, 1, 0}, {1, 2, 1, 0, 1, 0}, {2, 3, 5, 0, 1, 0}, {2, 4, 6, 0, 1, 0}},
         3,
         1,
         {},
         {{1, 1, 2, 1, 1, 2}}},
        // Frames 1, 1.5, 2: the half-frame differences are no lag.
        {"frame differences that are not whole",
         {{1, 1, 0, 0, 1, 0}, {1, 1.5, 0, 0, 1, 0}, {1, 2, 2, 0, 1, 0}},
         2,
         1,
         {},
         {{1, 1, 1, 4, 1, 2}}},
        // Velocities (1, 0) and (-1, 0): C = -1 over one pair, V2 = 1.
        {"opposite velocities", {{1, 1, 0, 0, 1, 0}, {1, 2, 0, 2, -1, 0}}, 1, 1, {}, {{1, 1, 1, 4, -1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LagrangianStatistics s = ComputeLagrangian(Table(c.points), c.context, c.maxLag, c.dt);
        ASSERT_EQ(s.lags.size(), c.lags.size());
        for (std::size_t i = 0; i < c.lags.size(); ++i) {
            SCOPED_TRACE("lag " + std::to_string(c.lags[i].lag));
            EXPECT_EQ(s.lags[i].lag, c.lags[i].lag);
            EXPECT_DOUBLE_EQ(s.lags[i].tau, c.lags[i].tau);
            EXPECT_EQ(s.lags[i].pairs, c.lags[i].pairs);
            EXPECT_DOUBLE_EQ(s.lags[i].msd, c.lags[i].msd);
            EXPECT_DOUBLE_EQ(s.lags[i].vacf, c.lags[i].vacf);
            EXPECT_DOUBLE_EQ(s.lags[i].flatness, c.lags[i].flatness);
        }
    }
}

TEST(ComputeLagrangian, NoSelectedRow) {
    std::vector<Point> points = Straight({1, 2, 3}, 1, 0, 1);
    for (Point& p : points)
        p.m0 = 1;
    const LagrangianStatistics s = ComputeLagrangian(Table(points), SmallMoments(), 5, 1);
    EXPECT_TRUE(s.lags.empty());
    EXPECT_EQ(s.selectedRows, 0);
    EXPECT_TRUE(std::isnan(s.meanSquareVelocity));
    EXPECT_EQ(LagTableLines(s, '.'), std::vector<std::string>{"lag\ttau\tpairs\tmsd\tvacf\tflatness"});
}

// Runs of 1 to 150 rows with gaps in the frames and rows dropped by the selection, over more
// rows than one thread takes: every number the same on one thread and on several.
TEST(ComputeLagrangian, TheSameForAnyNumberOfThreads) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> length(1, 150), step(1, 3);
    std::normal_distribution<double> jump(0, 1.5);
    std::vector<Point> points;
    for (double trajectory = 1; points.size() < 200'000; ++trajectory) {
        double frame = 0, x = 0, y = 0;
        for (int n = length(rng); n > 0; --n) {
            frame += step(rng);
            x += jump(rng);
            y += jump(rng);
            points.push_back(
                {trajectory, frame, x, y, jump(rng), jump(rng), points.size() % 7 == 0 ? 1.0 : 0.0});
        }
    }
    const TTabulka table = Table(points);
    const LagrangianStatistics one = ComputeLagrangian(table, SmallMoments(), 40, 0.1, 1);
    ASSERT_EQ(one.lags.size(), 40u);
    for (unsigned threads : {2u, 5u, 0u}) {
        SCOPED_TRACE(threads);
        const LagrangianStatistics many = ComputeLagrangian(table, SmallMoments(), 40, 0.1, threads);
        EXPECT_EQ(many.selectedRows, one.selectedRows);
        EXPECT_EQ(many.meanSquareVelocity, one.meanSquareVelocity);
        ASSERT_EQ(many.lags.size(), one.lags.size());
        for (std::size_t i = 0; i < one.lags.size(); ++i) {
            EXPECT_EQ(many.lags[i].pairs, one.lags[i].pairs);
            EXPECT_EQ(many.lags[i].msd, one.lags[i].msd);
            EXPECT_EQ(many.lags[i].vacf, one.lags[i].vacf);
            EXPECT_EQ(many.lags[i].flatness, one.lags[i].flatness);
        }
    }
}

// The message of the lab::PlatformError `f` throws; empty when it throws none.
template <class F> std::string Refusal(F f) {
    try {
        f();
    } catch (const lab::PlatformError& e) {
        return e.text();
    }
    return {};
}

TEST(Lagrangian, BadParametersAreRefusedBeforeAnythingIsRead) {
    const TTabulka t = Table(Straight({1, 2, 3}, 1, 2, 1));
    const std::string lagRule = "The largest lag must be a whole number from 1 to 100,000.";
    const std::string binsRule =
        "The number of bins of the velocity PDF must be a whole number from 1 to 1,000,000.";
    const std::string widthRule =
        "The half-width of the velocity PDF must be a finite number of standard deviations above 0.";
    EXPECT_EQ(Refusal([&] { ComputeLagrangian(t, {}, 0, 1); }), lagRule);
    EXPECT_EQ(Refusal([&] { ComputeLagrangian(t, {}, 100'001, 1); }), lagRule);
    EXPECT_EQ(Refusal([&] { ComputeLagrangian(t, {}, 100'000, 1); }), "");
    EXPECT_EQ(Refusal([&] { ComputeVelocityPdf(t, {}, 0, 1); }), binsRule);
    EXPECT_EQ(Refusal([&] { ComputeVelocityPdf(t, {}, 1'000'001, 1); }), binsRule);
    for (double w : {0.0, -1.0, HUGE_VAL, std::nan("")})
        EXPECT_EQ(Refusal([&] { ComputeVelocityPdf(t, {}, 10, w); }), widthRule) << w;
    EXPECT_EQ(FitLagsRefusal(1, 50, 50), "");
    for (auto [first, last] : {std::pair{0, 5}, std::pair{5, 5}, std::pair{6, 5}, std::pair{1, 51}})
        EXPECT_EQ(FitLagsRefusal(first, last, 50),
                  "The lags of the fit must be whole numbers K1 < K2 from 1 to the largest lag, 50.")
            << first << " " << last;
}

// tau = 1, e, e² with msd = 1, e, e³: x = 0, 1, 2 and y = 0, 1, 3. Mean x 1, mean y 4/3,
// sum (x - 1)² = 2, sum (x - 1)(y - 4/3) = 3: alpha = 1.5, intercept 4/3 - 1.5 = -1/6; the
// residuals 1/6, -1/3, 1/6 square to 1/6 in all, so the standard error is sqrt(1/6 / 1 / 2).
constexpr double e = std::numbers::e;
const std::vector<LagRow> kCurved = {
    {1, 1, 1, 1, 0, 0}, {2, e, 1, e, 0, 0}, {3, e* e, 1, std::exp(3.0), 0, 0}};

TEST(FitMsdExponent, LeastSquaresOfTheLogarithms) {
    const MsdFit fit = FitMsdExponent(kCurved, 1, 3);
    EXPECT_DOUBLE_EQ(fit.alpha, 1.5);
    EXPECT_NEAR(fit.intercept, -1.0 / 6, 1e-15);
    EXPECT_DOUBLE_EQ(fit.standardError, std::sqrt(1.0 / 12));
    EXPECT_EQ(fit.lags, 3);
    EXPECT_EQ(MsdFitReadout(fit, 1, 3, ','), "alpha = 1,5 ± 0,29 (lags 1-3)");
    EXPECT_EQ(MsdFitLines(fit, '.')[0], "alpha\tstderr\tintercept\tlags");
    EXPECT_EQ(MsdFitLines(fit, '.')[1].substr(0, 25), "1.5\t0.288675134594813\t-0.");

    // Two lags lie on their line: the slope between them, no standard error.
    const MsdFit two = FitMsdExponent(kCurved, 2, 3);
    EXPECT_DOUBLE_EQ(two.alpha, 2);
    EXPECT_EQ(two.standardError, 0);
    EXPECT_EQ(two.lags, 2);
}

TEST(FitMsdExponent, OnlyLagsOfTheRangeWithAnMsdAboveZero) {
    std::vector<LagRow> lags = kCurved;
    lags.push_back({4, 10, 1, 0, 0, 0});
    lags.push_back({5, 11, 1, 1e9, 0, 0});
    EXPECT_EQ(FitMsdExponent(lags, 1, 4).lags, 3);
    EXPECT_DOUBLE_EQ(FitMsdExponent(lags, 1, 4).alpha, 1.5);
    EXPECT_EQ(
        Refusal([&] { FitMsdExponent(lags, 3, 4); }),
        "The exponent fit needs at least two lags from 3 to 4 with a mean squared displacement above 0; "
        "there is one.");
    EXPECT_EQ(
        Refusal([&] { FitMsdExponent({}, 1, 10); }),
        "The exponent fit needs at least two lags from 1 to 10 with a mean squared displacement above 0; "
        "there are none.");
}

TEST(ComputeVelocityPdf, StandardisedBinsBesideTheGaussian) {
    // vx -1, -1, 1, 1: mean 0, SD 1. vy 0, 2, 4, 6: mean 3, SD sqrt(5), z = +-0.447 and +-1.342.
    // Two bins of width 2 from -2: two of four values in each, pdf = 2 / (4 x 2).
    const TTabulka t =
        Table({{1, 1, 0, 0, -1, 0}, {1, 2, 0, 0, -1, 2}, {1, 3, 0, 0, 1, 4}, {1, 4, 0, 0, 1, 6}});
    const VelocityPdf pdf = ComputeVelocityPdf(t, {}, 2, 2);
    EXPECT_EQ(pdf.z, (std::vector<double>{-1, 1}));
    EXPECT_EQ(pdf.vx, (std::vector<double>{0.25, 0.25}));
    EXPECT_EQ(pdf.vy, (std::vector<double>{0.25, 0.25}));
    const double gauss = std::exp(-0.5) / std::sqrt(2 * std::numbers::pi);
    EXPECT_EQ(pdf.gauss, (std::vector<double>{gauss, gauss}));
    EXPECT_EQ(VelocityPdfLines(pdf, ','),
              (std::vector<std::string>{"z\tpdf vx\tpdf vy\tgauss", "-1\t0,25\t0,25\t0,241970724519143",
                                        "1\t0,25\t0,25\t0,241970724519143"}));

    // W = 1 and B = 2 (width 1): z = -1 and z = 1 fall into the first and, at the upper end,
    // the last bin; vy 0, 0, 9, -9 has z = 0, 0, +-1.414, the last two beyond W and counted
    // nowhere but in n.
    const TTabulka edges =
        Table({{1, 1, 0, 0, -1, 0}, {1, 2, 0, 0, 1, 0}, {1, 3, 0, 0, -1, 9}, {1, 4, 0, 0, 1, -9}});
    const VelocityPdf atW = ComputeVelocityPdf(edges, {}, 2, 1);
    EXPECT_EQ(atW.vx, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(atW.vy, (std::vector<double>{0, 0.5}));
}

TEST(ComputeVelocityPdf, NothingToStandardise) {
    const TTabulka still = Table({{1, 1, 0, 0, 2, 0}, {1, 2, 0, 0, 3, 0}});
    EXPECT_EQ(
        Refusal([&] { ComputeVelocityPdf(still, {}, 10, 3); }),
        "The velocity PDF needs velocities that vary: the standard deviation of vy over the selected rows "
        "is 0.");
    const TTabulka dropped = Table({{1, 1, 0, 0, 2, 0, 1}});
    EXPECT_EQ(Refusal([&] { ComputeVelocityPdf(dropped, SmallMoments(), 10, 3); }),
              "The velocity PDF needs selected rows, and no row passes the selection.");
}

TEST(LagTableLines, OneLinePerLagInTheGeneralFormat) {
    LagrangianStatistics s;
    s.lags = {{1, 0.002, 7, 48.2160854159957, 1.00023762165996, 3.1312030039446},
              {3, 0.006, 12, 1e-20, -0.5, NAN}};
    EXPECT_EQ(LagTableLines(s, ','),
              (std::vector<std::string>{"lag\ttau\tpairs\tmsd\tvacf\tflatness",
                                        "1\t0,002\t7\t48,2160854159957\t1,00023762165996\t3,1312030039446",
                                        "3\t0,006\t12\t1E-20\t-0,5\tNAN"}));
}

TEST(LagrangianPlots, AxesSpanTheirCurves) {
    EXPECT_EQ(DecadesAround({{0.5, 37, -2, 0, NAN}}), (PlotRange{0.1, 100, true}));
    EXPECT_EQ(DecadesAround({{10}}), (PlotRange{10, 100, true}));
    EXPECT_EQ(DecadesAround({{}, {-1}}), (PlotRange{1, 10, true}));
    EXPECT_EQ(SpanAround({{1, 3}}, {}), (PlotRange{0.9, 3.1, false}));
    EXPECT_EQ(SpanAround({{4, INFINITY}}, {}), (PlotRange{3, 5, false}));
    EXPECT_EQ(SpanAround({{1, 2}}, {4}), (PlotRange{0.85, 4.15, false}));

    // msd = 5 tau² over tau 1 to 5, fitted over lags 2 to 4: the guides pass the first point
    // with slopes 1 and 2 across the axis, the fit's line spans tau 2 to 4.
    LagrangianStatistics s;
    for (int k = 1; k <= 5; ++k)
        s.lags.push_back({k, double(k), 1, 5.0 * k * k, 1, 3});
    const MsdFit fit{2, 0, std::log(5.0), 3};
    const CurvePlot msd = MsdPlot(s, fit, 2, 4, '.');
    EXPECT_EQ(msd.x, (PlotRange{1, 10, true}));
    EXPECT_EQ(msd.y, (PlotRange{1, 1000, true}));
    ASSERT_EQ(msd.curves.size(), 4u);
    EXPECT_EQ(msd.curves[0].y, (std::vector<double>{5, 50}));
    EXPECT_EQ(msd.curves[1].y, (std::vector<double>{5, 500}));
    EXPECT_EQ(msd.curves[3].x, (std::vector<double>{2, 4}));
    EXPECT_DOUBLE_EQ(msd.curves[3].y[1], 80);
    EXPECT_EQ(msd.curves[3].label, "α = 2");
    // No fit, no line.
    EXPECT_EQ(MsdPlot(s, std::nullopt, 2, 4, '.').curves.size(), 3u);
}

} // namespace
} // namespace pathscope
