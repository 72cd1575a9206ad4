#include "pathscope/masks/mask_file.h"

#include "fileio/tests/stand_ins.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace pathscope {
namespace {

// Sixteen masks are 360 KB: the test sets live on the heap.
std::unique_ptr<MaskSet> NewMasks() {
    return std::make_unique<MaskSet>(CreateMasks());
}

MaskShape& At(MaskSet& masks, int mask, int slot) {
    return masks[static_cast<std::size_t>(mask)].shapes[static_cast<std::size_t>(slot)];
}

// Every field of slot `slot` of mask `mask` set to values that tell the fields and the slots
// apart; point 3 of an active triangle is its closing copy of point 0.
void FillSlot(MaskSet& masks, int mask, int slot) {
    MaskShape& s = At(masks, mask, slot);
    const double base = 1000.0 * mask + slot + 0.125;
    s.ShapeKind = (slot % 3 == 2) ? 7 : slot % 2;
    s.active = slot % 4 != 3;
    s.ShapeRelation = slot % 3;
    for (std::size_t k = 0; k < 4; ++k)
        s.points[k] = {base + 10.0 * static_cast<double>(k), -base - 0.5 * static_cast<double>(k)};
    if (s.active && s.ShapeKind == shape_kind::Triangle) s.points[3] = s.points[0];
    s.grabbed = {slot % 2 == 0, slot % 3 == 0, slot % 5 == 0, false};
    s.selected = slot % 7 == 0;
}

void ExpectSameShape(const MaskShape& a, const MaskShape& b) {
    EXPECT_EQ(a.ShapeKind, b.ShapeKind);
    EXPECT_EQ(a.active, b.active);
    EXPECT_EQ(a.ShapeRelation, b.ShapeRelation);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.points[k].x), std::bit_cast<std::uint64_t>(b.points[k].x))
            << k;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.points[k].y), std::bit_cast<std::uint64_t>(b.points[k].y))
            << k;
        EXPECT_EQ(a.grabbed[k], b.grabbed[k]) << k;
    }
    EXPECT_EQ(a.selected, b.selected);
}

class MaskFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mask_file_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / kMaskFileName).string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    // A set with shapes in it, to see that a failed load empties them.
    static std::unique_ptr<MaskSet> UsedMasks() {
        auto masks = NewMasks();
        InitShape((*masks)[3], 0);
        InitShape((*masks)[3], 4);
        return masks;
    }
    static void ExpectAllEmpty(const MaskSet& masks) {
        for (int m = 0; m < kMaskCount; ++m) {
            SCOPED_TRACE(m);
            const TMaska& mask = masks[static_cast<std::size_t>(m)];
            EXPECT_EQ(mask.index, m);
            EXPECT_EQ(mask.LastShape, -1);
            EXPECT_FALSE(mask.shapes[0].active);
            EXPECT_FALSE(PointInMask(mask, 500, 450));
        }
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(MaskFileTest, SaveThenLoadReturnsEveryFieldOfEverySlot) {
    auto saved = NewMasks();
    for (int m = 0; m < kMaskCount; ++m) {
        for (int s = 0; s < kShapeSlots; ++s)
            FillSlot(*saved, m, s);
        (*saved)[static_cast<std::size_t>(m)].LastShape = kShapeSlots - 1;
    }
    // Beyond LastShape an active triangle keeps its own point 3 as well.
    (*saved)[5].LastShape = 9;
    At(*saved, 5, 12) = At(*saved, 5, 0);
    At(*saved, 5, 12).points[3] = {-1.5, 2.5};
    At(*saved, 5, 20).points[0].x = std::numeric_limits<double>::quiet_NaN();
    At(*saved, 5, 20).points[1].y = -0.0;
    SaveMasks(*saved, path_);
    EXPECT_EQ(fs::file_size(path_), kMaskFileBytes);

    auto loaded = NewMasks();
    const MaskLoadResult r = LoadMasks(*loaded, path_);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.state, MaskFileState::Read);
    EXPECT_TRUE(r.message.empty());
    for (int m = 0; m < kMaskCount; ++m) {
        EXPECT_EQ((*loaded)[static_cast<std::size_t>(m)].index, m);
        for (int s = 0; s < kShapeSlots; ++s) {
            SCOPED_TRACE(testing::Message() << "mask " << m << " slot " << s);
            ExpectSameShape(At(*loaded, m, s), At(*saved, m, s));
        }
    }
}

TEST_F(MaskFileTest, APointOfAnActiveTriangleIsStoredWithItsClosingCopy) {
    auto masks = NewMasks();
    InitShape((*masks)[0], 0);
    (*masks)[0].shapes[0].points[3] = {1, 2};
    const std::string bytes = MaskFileBytes(*masks);
    double x3 = 0, y3 = 0;
    std::memcpy(&x3, bytes.data() + 64, 8);
    std::memcpy(&y3, bytes.data() + 72, 8);
    EXPECT_EQ(x3, 400.0);
    EXPECT_EQ(y3, 400.0);
}

// The last shape after a load is the highest active slot, 0 when there is none.
TEST_F(MaskFileTest, LastShapeIsTheHighestActiveSlot) {
    auto saved = NewMasks();
    // Mask 2: slots 0 and 5 active, 1..4 inactive shapes that would contain everything.
    InitShape((*saved)[2], 0);
    InitShape((*saved)[2], 5);
    (*saved)[2].shapes[5].points = {MaskPoint{1000, 1000}, {1200, 1000}, {1000, 1200}, {}};
    for (int s = 1; s <= 4; ++s)
        At(*saved, 2, s).ShapeRelation = shape_relation::Or;
    // Mask 7: its only active slot is the last one.
    InitShape((*saved)[7], 255);
    SaveMasks(*saved, path_);

    auto loaded = NewMasks();
    ASSERT_TRUE(LoadMasks(*loaded, path_).ok());
    for (int m = 0; m < kMaskCount; ++m) {
        SCOPED_TRACE(m);
        const int expected = m == 2 ? 5 : m == 7 ? 255 : 0;
        EXPECT_EQ((*loaded)[static_cast<std::size_t>(m)].LastShape, expected);
    }
    // Slots 1..4 take part as inactive slots: a point in neither triangle is outside.
    const TMaska& two = (*loaded)[2];
    EXPECT_TRUE(PointInMask(two, 450, 450));
    EXPECT_TRUE(PointInMask(two, 1050, 1050));
    EXPECT_FALSE(PointInMask(two, 800, 800));
    // A mask without an active slot holds slot 0 in use (inactive): still nothing inside.
    EXPECT_FALSE(PointInMask((*loaded)[0], 0, 0));
}

TEST_F(MaskFileTest, TheFileOfARunWithoutMasksIsAllZero) {
    auto masks = NewMasks();
    SaveMasks(*masks, path_);
    const std::string bytes = Read(path_);
    ASSERT_EQ(bytes.size(), 360448u);
    EXPECT_EQ(bytes.find_first_not_of('\0'), std::string::npos);
}

TEST_F(MaskFileTest, RecordLayoutIsLittleEndianAtTheFixedOffsets) {
    auto masks = NewMasks();
    TMaska& mask = (*masks)[1];
    MaskShape& s = mask.shapes[2];
    s.ShapeKind = shape_kind::Ellipse;
    s.active = true;
    s.ShapeRelation = shape_relation::And;
    s.points = {MaskPoint{1.5, -2}, {3, 4}, {5, 6}, {7, 8}};
    s.grabbed = {false, true, true, false};
    s.selected = true;
    mask.LastShape = 2;
    const std::string bytes = MaskFileBytes(*masks);
    const std::size_t at = (256 * 1 + 2) * 88;
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const unsigned char expectedHead[16] = {1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(byte(i), expectedHead[i]) << i;
    // 1.5 is 0x3FF8000000000000, low byte first.
    const unsigned char onePointFive[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(byte(16 + i), onePointFive[i]) << i;
    double y0 = 0, x3 = 0;
    std::memcpy(&y0, bytes.data() + at + 24, 8);
    std::memcpy(&x3, bytes.data() + at + 64, 8);
    EXPECT_EQ(y0, -2.0);
    EXPECT_EQ(x3, 7.0); // an ellipse keeps its own point 3
    const unsigned char expectedTail[8] = {0, 1, 1, 0, 1, 0, 0, 0};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(byte(80 + i), expectedTail[i]) << i;
}

TEST_F(MaskFileTest, AnyNonZeroFlagByteReadsAsTrue) {
    std::string bytes(kMaskFileBytes, '\0');
    bytes[4] = '\x02';                          // active
    bytes[81] = '\xFF';                         // grabbed flag of point 1
    bytes[84] = '\x80';                         // selected
    bytes[88 * 256 * 15 + 88 * 9 + 4] = '\x01'; // mask 15, slot 9 active
    auto masks = NewMasks();
    ASSERT_TRUE(MasksFromBytes(*masks, bytes).ok());
    EXPECT_TRUE((*masks)[0].shapes[0].active);
    EXPECT_TRUE((*masks)[0].shapes[0].grabbed[1]);
    EXPECT_TRUE((*masks)[0].shapes[0].selected);
    EXPECT_EQ((*masks)[15].LastShape, 9);
    // Saved again, the flags are plain ones.
    const std::string again = MaskFileBytes(*masks);
    EXPECT_EQ(again[4], '\x01');
    EXPECT_EQ(again[81], '\x01');
    EXPECT_EQ(again[84], '\x01');
}

TEST_F(MaskFileTest, ALongerFileLoadsItsFirstRecords) {
    auto saved = NewMasks();
    InitShape((*saved)[15], 255);
    Write(path_, MaskFileBytes(*saved) + std::string(88, '\x01'));
    auto loaded = NewMasks();
    ASSERT_TRUE(LoadMasks(*loaded, path_).ok());
    EXPECT_EQ((*loaded)[15].LastShape, 255);
}

struct FailedLoad {
    const char* name;
    std::size_t bytes; // of a file of shapes; SIZE_MAX: no file; 0 with folder: a folder
    bool folder;
    MaskFileState state;
    const char* message; // empty: any system text
};

class MaskFileFailure : public MaskFileTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(MaskFileFailure, LeavesEveryMaskEmpty) {
    const FailedLoad& k = GetParam();
    if (k.folder) {
        fs::create_directories(path_);
    } else if (k.bytes != SIZE_MAX) {
        auto full = NewMasks();
        for (auto& mask : *full)
            InitShape(mask, 0);
        Write(path_, MaskFileBytes(*full).substr(0, k.bytes));
    }
    auto masks = UsedMasks();
    const MaskLoadResult r = LoadMasks(*masks, path_);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.state, k.state);
    if (*k.message) {
        EXPECT_EQ(r.message, k.message);
    } else {
        EXPECT_FALSE(r.message.empty());
    }
    ExpectAllEmpty(*masks);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MaskFileFailure,
    ::testing::Values(FailedLoad{"Missing", SIZE_MAX, false, MaskFileState::Missing, "File not found"},
                      FailedLoad{"Empty", 0, false, MaskFileState::Damaged, "Read beyond end of file"},
                      FailedLoad{"OneRecordShort", kMaskFileBytes - 88, false, MaskFileState::Damaged,
                                 "Read beyond end of file"},
                      FailedLoad{"OneByteShort", kMaskFileBytes - 1, false, MaskFileState::Damaged,
                                 "Read beyond end of file"},
                      FailedLoad{"AFolderOfThatName", 0, true, MaskFileState::Missing, "File not found"}),
    [](const auto& info) { return info.param.name; });

// A FIFO or a device in the file's place would make the start wait or read for ever; it is
// taken for a missing file, so that a first start says nothing about it.
TEST_F(MaskFileTest, NoRegularFileIsAMissingFileAtOnce) {
    for (const lab::testing::StandIn& s : lab::testing::NotRegularFiles()) {
        SCOPED_TRACE(s.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s.make(path_);
        EXPECT_EQ(lab::testing::ReadInChild([&] {
                      auto masks = UsedMasks();
                      const MaskLoadResult r = LoadMasks(*masks, path_);
                      if (r.state != MaskFileState::Missing) return "not missing: " + r.message;
                      return r.message == "File not found" && masks->at(3).LastShape == -1
                                 ? std::string()
                                 : "masks left as they were, or " + r.message;
                  }),
                  "");
    }
}

TEST_F(MaskFileTest, AFailedSaveKeepsTheFileOfTheLastRunAndSaysWhy) {
    auto first = NewMasks();
    InitShape((*first)[0], 0);
    SaveMasks(*first, path_);
    const std::string before = Read(path_);

    auto second = NewMasks();
    InitShape((*second)[1], 3);
    // A folder cannot be replaced by the file; the same holds for a folder that is not there.
    const std::string blocked = (dir_ / "blocked").string();
    fs::create_directories(blocked);
    try {
        SaveMasks(*second, blocked);
        FAIL() << "no error";
    } catch (const lab::PlatformError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot create file \"" + blocked + "\"."), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(SaveMasks(*second, (dir_ / "no such folder" / kMaskFileName).string()), lab::PlatformError);
    EXPECT_EQ(Read(path_), before);
    // No temporary is left beside the file.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

} // namespace
} // namespace pathscope
