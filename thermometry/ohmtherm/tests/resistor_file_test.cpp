/*
 * Exercises StoreResistorIndex and RestoreResistorIndex on real files. The fixture gives each test
 * its own scratch folder and a path in it, and the byte helpers bypass the functions under test,
 * so the stored layout is checked apart from the round trip. The tests cover the layout,
 * overwriting, the fallback to index 0 and the error text.
 */
#include "thermometry/ohmtherm/resistor_file.h"

#include "fileio/tests/stand_ins.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace ohmtherm;

class ResistorFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("ohmtherm_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        file_ = dir_ / kResistorFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary: it is flushed and closed at the end of the statement, before a
    // test reads the file.
    void WriteBytes(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string ReadBytes() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(ResistorFileTest, RoundTripAsOneLittleEndianRecord) {
    struct Case {
        int index;
        const char* bytes; // 4 bytes, least significant first
    };
    // "II.B" is index 5; -1 (nothing selected) is all ones in two's complement.
    for (const Case c : {Case{5, "\x05\x00\x00\x00"}, Case{-1, "\xff\xff\xff\xff"},
                         Case{11, "\x0b\x00\x00\x00"}, Case{0x01020304, "\x04\x03\x02\x01"}}) {
        SCOPED_TRACE(c.index);
        StoreResistorIndex(file_, c.index);
        // The explicit length 4 matters: built from the pointer alone, the string would end at the
        // first zero byte, leaving one byte for index 5.
        EXPECT_EQ(ReadBytes(), std::string(c.bytes, 4));
        EXPECT_EQ(RestoreResistorIndex(file_), c.index);
    }
}

TEST_F(ResistorFileTest, StoreReplacesLongerFile) {
    // Four record bytes plus the nine of " and more" make 13.
    WriteBytes(std::string("\x07\x00\x00\x00 and more", 13));
    EXPECT_EQ(RestoreResistorIndex(file_), 7); // only the first record counts
    StoreResistorIndex(file_, 3);
    EXPECT_EQ(ReadBytes(), std::string("\x03\x00\x00\x00", 4));
}

TEST_F(ResistorFileTest, MissingOrShortFileSelectsFirstResistor) {
    EXPECT_EQ(RestoreResistorIndex(file_), 0);
    for (const std::string& bytes : {std::string(), std::string("\x05", 1), std::string("\x05\x00\x00", 3)}) {
        SCOPED_TRACE(bytes.size());
        WriteBytes(bytes);
        EXPECT_EQ(RestoreResistorIndex(file_), 0);
    }
    EXPECT_EQ(RestoreResistorIndex(dir_), 0); // a folder is no record
}

// A FIFO in its place would make the start wait for a writer for ever; the window opens with
// "I.A" as without the file.
TEST_F(ResistorFileTest, NoRegularFileSelectsFirstResistorAtOnce) {
    for (const lab::testing::StandIn& s : lab::testing::NotRegularFiles()) {
        SCOPED_TRACE(s.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s.make(file_);
        EXPECT_EQ(lab::testing::ReadInChild([&] {
                      const int index = RestoreResistorIndex(file_);
                      return index == 0 ? std::string() : "index " + std::to_string(index);
                  }),
                  "");
    }
}

TEST_F(ResistorFileTest, StoreFailureIsReported) {
    const fs::path nowhere = dir_ / "no such folder" / kResistorFileName;
    try {
        StoreResistorIndex(nowhere, 5);
        // Without this a store that returned quietly would pass the test.
        ADD_FAILURE() << "no error raised";
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "Cannot create file \"" + nowhere.string() + "\". No such file or directory");
    }
}

} // namespace
