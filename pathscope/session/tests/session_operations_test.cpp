#include "pathscope/session/session_operations.h"

#include "pathscope/post/tests/post_tables.h"
#include "pathscope/session/post_session.h"

#include <gtest/gtest.h>

namespace pathscope {
namespace {

// What a column holds names it: the radii replace abs(a)@3D and its deviation in the headers
// and in the figures' captions, which carry the units of each column (micrometres, micrometres
// and nanometres per time unit, degrees, points).
TEST(ColumnNamesAndCaptions, NameWhatTheTablesHold) {
    TTabulka traj;
    TrackSession s;
    s.ReplaceTrackTable(testing::RandomDerivedTrack(200, traj));
    s.Derive(DerivedParams{});
    struct Case {
        int column;
        const char* name;
        const char* caption;
    };
    const Case before[] = {{col::X, "x", "x (µm)"},
                           {col::AbsV, "abs(v)", "abs(v) (µm/t)"},
                           {col::AngleV, "uhel(v)", "uhel(v) (°)"},
                           {col::Ax, "ax", "ax (nm/t²)"},
                           {col::AbsA3D, "abs(a)@3D", "abs(a)@3D (nm/t²)"},
                           {col::Curvature, "krivost", "krivost (µm²)"},
                           {col::M0, "m0", "m0"},
                           {col::UpShare, "NN / delka", "NN / delka"},
                           {col::Length, "délka trajektorie", "délka trajektorie (points)"},
                           {col::FirstError + 1, "chyba vx", "chyba vx (µm/t)"}};
    for (const Case& c : before) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnName(s, TableId::Track, c.column), c.name);
        EXPECT_EQ(AxisCaption(s, TableId::Track, c.column, c.name), c.caption);
    }
    ReplaceA3DByRadius(s, 1.5E-6, 145.65, 200);
    const int radiusError = col::FirstError + (col::AbsA3D - col::M0);
    for (const TableId id : {TableId::Track, TableId::Trajectory, TableId::Smoothed}) {
        EXPECT_EQ(ColumnName(s, id, col::AbsA3D), "R");
        EXPECT_EQ(ColumnName(s, id, radiusError), "error of R");
        EXPECT_EQ(AxisCaption(s, id, col::AbsA3D, "R"), "R");
    }
    // Computed anew, the track pair holds abs(a)@3D again; the smoothed pair keeps its radii.
    s.Derive(DerivedParams{});
    EXPECT_EQ(ColumnName(s, TableId::Track, col::AbsA3D), "abs(a)@3D");
    EXPECT_EQ(ColumnName(s, TableId::Smoothed, col::AbsA3D), "R");
    EXPECT_EQ(ColumnNamesOf(s, TableId::Track)[col::AbsA3D], "abs(a)@3D");
}

} // namespace
} // namespace pathscope
