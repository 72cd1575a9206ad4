/*
 * Checks number reading and number formatting in two ways: tables of worked cases with known
 * results, and long runs of generated inputs held against a second, plainer computation.
 * ReferenceParse and std::from_chars stand against the readers, and ReferenceFormat, with
 * ReferenceDigits beneath it, against FormatGeneral. The generated runs start from fixed seeds, so
 * a failing input comes back on the next run, and SCOPED_TRACE prints it. A wanted change in
 * behaviour has to be made in the reference functions as well as in the tables.
 */
#include "numbers/number_text.h"
#include "numbers/platform_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using lab::FormatGeneral;

// One row of the format table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct FormatCase {
    const char* name;
    double value;
    int precision;
    int expDigits;
    char sep;
    const char* expected;
};

// The worked examples of the format and hand-rounded values around its switch points.
const FormatCase kFormatCases[] = {
    {"micro_comma", 1.5e-6, 15, 0, ',', "1,5E-6"},
    {"micro_p4_d4", 1.5e-6, 4, 4, ',', "1,5E-0006"},
    {"round_up_p4_d4", 12345.0, 4, 4, ',', "1,235E0004"},
    {"ten_thousandth_fixed", 0.0001, 15, 0, ',', "0,0001"},
    {"hundred_thousandth_sci", 0.00001, 15, 0, '.', "1E-5"},
    {"zero", 0.0, 15, 0, '.', "0"},
    {"negative_zero", -0.0, 15, 0, '.', "0"},
    {"integer", 200.0, 15, 0, '.', "200"},
    {"decimal_point", 145.65, 15, 0, '.', "145.65"},
    {"decimal_comma", 145.65, 15, 0, ',', "145,65"},
    {"fifteen_digits_fixed", 123456789012345.0, 15, 0, '.', "123456789012345"},
    {"sixteen_digits_sci", 1234567890123456.0, 15, 0, '.', "1.23456789012346E15"},
    {"one_e15", 1e15, 15, 0, '.', "1E15"},
    {"billion_p4_d4", 1e9, 4, 4, ',', "1E0009"},
    {"minus_billion_p4_d4", -1e9, 4, 4, ',', "-1E0009"},
    {"half_away_from_zero", 0.125, 2, 0, '.', "0.13"},
    {"half_away_negative", -0.125, 2, 0, '.', "-0.13"},
    {"binary_below_half", 0.15, 1, 0, '.', "0.1"}, // 0.1499999... in binary
    {"carry_into_new_digit", 9.9996, 4, 0, '.', "10"},
    {"carry_changes_notation", 99999.6, 5, 0, '.', "1E5"},
    {"third", 1.0 / 3.0, 15, 0, '.', "0.333333333333333"},
    {"two_thirds_p3", 2.0 / 3.0, 3, 3, ',', "0,667"},
    {"sd_example", 1.118033988749895, 4, 4, ',', "1,118"},
    {"large_negative_exponent", 1.25e-300, 15, 0, '.', "1.25E-300"},
    {"p3_d3_sci", 0.0000123, 3, 3, '.', "1.23E-005"},
    {"e_minus_three_fixed", 0.000123, 3, 3, '.', "0.000123"},
    {"lambda", 2.1768, 15, 0, ',', "2,1768"},
    {"one_and_a_half", 1.5, 15, 0, '.', "1.5"},
    {"point_three_digits", 0.001, 15, 0, '.', "0.001"},
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, Formats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.precision, c.expDigits, c.sep), c.expected);
}

// Makes one test per row, so that a failing row is reported by its own name and the others still
// run.
INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneralTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatGeneral, NotANumberAndInfinityKeepTheirSign) {
    const double inf = std::numeric_limits<double>::infinity();
    // Volatile keeps the compiler from working out 0/0 itself; the division then happens at run
    // time and yields the processor's own NaN.
    volatile double zero = 0.0;
    EXPECT_EQ(FormatGeneral(inf), "INF");
    EXPECT_EQ(FormatGeneral(-inf), "-INF");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::quiet_NaN()), "-NAN");
    // On the x86 FPU 0/0 yields the "default NaN", whose sign bit is set.
    EXPECT_EQ(FormatGeneral(zero / zero), "-NAN");
}

TEST(FormatGeneral, ShortestDigitsRoundTripAtFifteen) {
    // Values with up to 15 significant digits come back exactly as written.
    for (const char* text : {"0.1", "-2.5", "1234.5678", "6.02214076E23", "9.99999999999999E-5"}) {
        // The texts are already in the form the formatter prints, with no trailing zeros and a
        // capital E without a plus, so the comparison can be on the text itself.
        const double v = lab::StrToFloat(text, '.');
        EXPECT_EQ(FormatGeneral(v), text);
    }
}

// One row of the reading table; value is looked at only when ok is true, so refused texts carry a
// 0 there.
struct ParseCase {
    const char* name;
    const char* text;
    char sep;
    bool ok;
    double value;
};

// The two ends of the range differ: 1E400 is refused, while 1E-400 is accepted and reads as zero.
const ParseCase kParseCases[] = {
    {"integer", "12", '.', true, 12},
    {"blanks_around", "  -3.5  ", '.', true, -3.5},
    {"plus_sign", "+7", '.', true, 7},
    {"comma_separator", "3,14", ',', true, 3.14},
    {"comma_rejected_on_point_system", "3,14", '.', false, 0},
    {"point_rejected_on_comma_system", "3.14", ',', false, 0},
    {"exponent", "1,5E-3", ',', true, 1.5e-3},
    {"lower_exponent_plus", "2e+2", '.', true, 200},
    {"trailing_separator", "5.", '.', true, 5},
    {"leading_separator", ".5", '.', true, 0.5},
    {"two_separators", "1,234,5", ',', false, 0},
    {"empty", "", '.', false, 0},
    {"blank_only", "   ", '.', false, 0},
    {"sign_only", "-", '.', false, 0},
    {"separator_only", ".", '.', false, 0},
    {"exponent_without_digits", "1E", '.', false, 0},
    {"word", "abc", '.', false, 0},
    {"inner_blank", "1 450", '.', false, 0},
    {"nan_word", "NAN", '.', false, 0},
    {"inf_word", "INF", '.', false, 0},
    {"overflow", "1E400", '.', false, 0},
    {"underflow_is_zero", "1E-400", '.', true, 0},
    {"hex_rejected", "0x10", '.', false, 0},
};

class StrToFloatTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatTest, Converts) {
    const ParseCase& c = GetParam();
    if (c.ok) {
        EXPECT_DOUBLE_EQ(lab::StrToFloat(c.text, c.sep), c.value);
    } else {
        // The exception is caught by hand because its text is checked too. ADD_FAILURE is reached
        // only if the conversion returns, and it does not throw, so the handler cannot hide it.
        try {
            lab::StrToFloat(c.text, c.sep);
            ADD_FAILURE() << "converted '" << c.text << "'";
        } catch (const lab::PlatformError& e) {
            // The message must quote the text as it was given, blanks included: three blanks come
            // back as three blanks between the quotes.
            EXPECT_EQ(e.text(), std::string("'") + c.text + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToFloatTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToInt, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(lab::StrToInt(" 42 "), 42);
    // The lowest int is written as a difference because 2147483648 alone does not fit an int.
    EXPECT_EQ(lab::StrToInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(lab::StrToInt("2147483647"), 2147483647);
    // The first text is one past the largest int; 1.5 and 1E3 are good numbers but not written as
    // plain whole ones.
    for (const char* bad : {"2147483648", "1.5", "", "5a", "1E3"}) {
        try {
            lab::StrToInt(bad);
            ADD_FAILURE() << "converted '" << bad << "'";
        } catch (const lab::PlatformError& e) {
            EXPECT_EQ(e.text(), std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

TEST(StrToBool, NumbersAndWords) {
    // Any number other than zero counts as true, and the words are taken in any mix of cases.
    EXPECT_TRUE(lab::StrToBool("-1", '.'));
    EXPECT_TRUE(lab::StrToBool("2", '.'));
    EXPECT_FALSE(lab::StrToBool("0", '.'));
    EXPECT_TRUE(lab::StrToBool("tRuE", '.'));
    EXPECT_FALSE(lab::StrToBool("FALSE", '.'));
    try {
        lab::StrToBool("yes", '.');
        ADD_FAILURE();
    } catch (const lab::PlatformError& e) {
        EXPECT_EQ(e.text(), "'yes' is not a valid boolean value");
    }
}

TEST(PlatformError, NamesFileAndLine) {
    // At returns a new error and leaves the first as it was; text() stays bare while what() gains
    // the file and line.
    const lab::PlatformError e = lab::PlatformError("'x' is not a valid floating point value").At("a.txt", 5);
    EXPECT_EQ(e.text(), "'x' is not a valid floating point value");
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value (file \"a.txt\", line 5)");
}

} // namespace

namespace {

TEST(StrToFloat, AgreesWithTheCorrectlyRoundedReadingOnManyDecimals) {
    // Short plain numbers take an exact shortcut; compare it with from_chars on random texts
    // of the shapes track files hold (and some longer ones that take the general path).
    std::uint64_t seed = 12345;
    // Wraps modulo 2^64 by design. The low bits of such a generator repeat after short periods, so
    // the draws below shift down and use the high bits.
    auto next = [&] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    for (int n = 0; n < 200000; ++n) {
        const int intDigits = static_cast<int>(next() >> 60) % 8;
        // The shift leaves 0 to 31 and the remainder 0 to 18, so many texts have more digits than
        // a double can hold exactly.
        const int fracDigits = static_cast<int>(next() >> 59) % 19;
        std::string text = (next() >> 63) ? "-" : "";
        for (int i = 0; i < intDigits; ++i)
            text += char('0' + (next() >> 33) % 10);
        // Without this a draw of no whole and no decimal digits would leave an empty text or a
        // lone minus, which is no number.
        if (intDigits == 0) text += '0';
        if (fracDigits) text += '.';
        for (int i = 0; i < fracDigits; ++i)
            text += char('0' + (next() >> 33) % 10);
        // One text in eight gets an exponent, from -30 to 29.
        if ((next() >> 61) == 0) {
            text += 'E';
            text += std::to_string(static_cast<int>((next() >> 56) % 60) - 30);
        }
        double expected = 0;
        // The result code is not needed: every text built above is well formed, and its size stays
        // between about 1E-48 and 1E36 or is zero, well inside the range of a double.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        SCOPED_TRACE(text);
        // Compared exactly, since EXPECT_DOUBLE_EQ would let an error of a few last places
        // through.
        ASSERT_EQ(lab::StrToFloat(text, '.'), expected);
        std::string comma = text;
        for (char& c : comma)
            if (c == '.') c = ',';
        double either = 0;
        ASSERT_TRUE(lab::TryStrToFloatEitherMark(comma, either));
        ASSERT_EQ(either, expected);
    }
}

TEST(StrToFloat, EitherMarkTakesOneMarkOnly) {
    double v = 0;
    EXPECT_TRUE(lab::TryStrToFloatEitherMark("2,5", v));
    EXPECT_EQ(v, 2.5);
    // A comma and a point together are refused even though each is accepted alone; there is no
    // notion of a thousands mark.
    EXPECT_FALSE(lab::TryStrToFloatEitherMark("1,234.5", v));
    EXPECT_FALSE(lab::TryStrToFloatEitherMark("1..5", v));
}

} // namespace

namespace {

// The conversion as it stood before the one-pass reader: short plain numbers by one exact
// operation, everything else by from_chars on a copy. The reader must give the same double (or
// the same refusal) for every text.
bool ReferenceParse(std::string_view text, char mark1, char mark2, double& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view s = text;
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    // Ends at 1e22 because that is the largest power of ten a double holds exactly; a further
    // entry would bring in a second rounding.
    static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::uint64_t mantissa = 0;
    int significant = 0, fractionDigits = 0;
    std::size_t digits = 0;
    bool exact = true;
    std::size_t markAt = std::string_view::npos;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            // Leading zeros do not use up the fifteen digits, but after the mark they still move
            // the point: 0.05 ends with mantissa 5 and fractionDigits 2.
            if (mantissa == 0 && c == '0') {
                if (markAt != std::string_view::npos) ++fractionDigits;
                continue;
            }
            // Fifteen digits stay below 10^15, hence below 2^53, and convert to a double exactly.
            // A sixteenth digit is not stored, and the text goes to from_chars instead.
            if (significant < 15) {
                mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
                ++significant;
                if (markAt != std::string_view::npos) ++fractionDigits;
            } else {
                exact = false;
            }
        } else if ((c == mark1 || c == mark2) && markAt == std::string_view::npos) {
            markAt = i;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    const std::size_t mantissaEnd = i;
    int exponent = 0;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        std::size_t expDigits = 0;
        // Stops growing once it reaches 100000, so a long row of digits cannot overflow the int;
        // the loop still consumes and counts them.
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++expDigits)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (expDigits == 0) return false;
    }
    // Anything left over, such as a second mark, a letter or an inner blank, makes the whole text
    // no number.
    if (i != s.size()) return false;
    // For 12.5E3 the mantissa is 125 with one fraction digit, so the power is 3 - 1 = 2 and the
    // value 125 * 100 = 12500.
    const int power = (negativeExponent ? -exponent : exponent) - fractionDigits;
    // Mantissa and power are both exact here, so the single multiplication or division rounds once
    // and gives the nearest double.
    if (exact && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double v = power < 0 ? m / kPow10[-power] : m * kPow10[power];
        out = negative ? -v : v;
        return true;
    }
    // from_chars knows only the point as its mark and takes no leading plus, so the text is
    // rebuilt with a point and at most a minus.
    std::string buf;
    if (negative) buf += '-';
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k)
        buf += k == markAt ? '.' : s[k];
    buf.append(s.substr(mantissaEnd));
    double value = 0;
    const auto [end, ec] =
        std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
    if (end != buf.data() + buf.size()) return false;
    // from_chars reports too large and too small with the same code and leaves value untouched, so
    // the sign of the exponent decides: 1E400 is refused, -1E-400 becomes -0.0.
    if (ec == std::errc::result_out_of_range) {
        if (!negativeExponent) return false;
        value = negative ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    out = value;
    return true;
}

// A small random source of its own, so that the texts are the same on every run.
class TextSource {
  public:
    explicit TextSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() { return state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL; }
    // Gives 0 to n - 1 from the upper 31 bits; n must be above zero, since it is the divisor.
    int Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<std::uint64_t>(n)); }
    char Digit() { return static_cast<char>('0' + Below(10)); }
    std::string Digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += Digit();
        return s;
    }

  private:
    // The whole position in the sequence. Helpers take the source by reference, because a copy
    // would hand out the same numbers again.
    std::uint64_t state_;
};

// Decimal digits of m x 5^k: with the point k places from the right it is m / 2^k exactly.
std::string TimesFivePower(std::uint64_t m, int k) {
    std::string d = std::to_string(m); // most significant digit first
    // Multiplies by five as on paper, last digit first. The carry is at most 4 (9 * 5 + 4 = 49),
    // so one new leading digit is enough. For m = 3 and k = 2 the result is 75, and 0.75 is 3/4.
    for (int i = 0; i < k; ++i) {
        int carry = 0;
        for (auto it = d.rbegin(); it != d.rend(); ++it) {
            const int v = (*it - '0') * 5 + carry;
            *it = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        if (carry) d.insert(d.begin(), static_cast<char>('0' + carry));
    }
    return d;
}

// A text of the shapes a table may hold: blanks, signs, leading zeros, long mantissas, either
// mark, exponents up to and beyond the range of a double, ties between two doubles, and now
// and then a defect (a second mark, a stray letter, a bare exponent).
// A minus sign one time in `outOf`, a plus sign one time in `outOf`, else none.
void AddSign(TextSource& r, int outOf, std::string& t) {
    switch (r.Below(outOf)) {
    case 0:
        t += '-';
        break;
    case 1:
        t += '+';
        break;
    default:
        break;
    }
}

std::string RandomNumberText(TextSource& r, char mark) {
    std::string t;
    if (r.Below(8) == 0) t += r.Below(2) ? " " : "\t ";
    AddSign(r, 6, t);
    switch (r.Below(5)) {
    case 0: { // a tie: an odd 54-bit integer over a power of two lies halfway between two doubles
        // Doubles from 2^53 to 2^54 lie two apart, so an odd integer there falls midway: 2^53 + 1
        // between 2^53 and 2^53 + 2. Such a text shows at once whether the reader rounds ties
        // correctly.
        const std::uint64_t m = ((std::uint64_t{1} << 53) | (r.Next() >> 11)) | 1;
        const int k = r.Below(40);
        std::string d = TimesFivePower(m, k);
        if (k > 0) {
            if (static_cast<int>(d.size()) <= k) d.insert(0, static_cast<std::size_t>(k) - d.size() + 1, '0');
            // Puts the mark k places from the right, which divides the integer by 10^k and so
            // leaves m / 2^k.
            d.insert(d.size() - static_cast<std::size_t>(k), 1, mark);
        }
        t += d;
        break;
    }
    case 1: // long mantissa
        t += r.Digits(1 + r.Below(30));
        if (r.Below(2)) t += mark + r.Digits(r.Below(30));
        break;
    case 2: // leading zeros
        t += std::string(static_cast<std::size_t>(r.Below(4)), '0');
        if (r.Below(2)) t += mark + std::string(static_cast<std::size_t>(r.Below(25)), '0');
        t += r.Digits(1 + r.Below(17));
        break;
    default: // the shapes of track files: a few digits, a few decimals
        // Either part may come out empty, so this also yields a bare mark or no digits at all,
        // which must be refused.
        t += r.Digits(r.Below(7));
        if (r.Below(3)) t += mark + r.Digits(r.Below(6));
        break;
    }
    if (r.Below(4) == 0) {
        t += r.Below(2) ? 'E' : 'e';
        AddSign(r, 4, t);
        // One exponent in three is drawn from 0 to 399, past the largest finite double near
        // 1.8E308 and, with a minus, below the smallest.
        const int e = r.Below(3) == 0 ? r.Below(400) : r.Below(30);
        t += std::to_string(e);
    }
    // Four texts in forty get a defect. Some remain valid, since a mark after whole digits is
    // allowed, so ReferenceParse decides what to expect.
    switch (r.Below(40)) {
    case 0:
        t += mark;
        break;
    case 1:
        t += 'x';
        break;
    case 2:
        t += 'E';
        break;
    case 3:
        t.insert(t.size() / 2, 1, r.Below(2) ? '.' : ',');
        break;
    default:
        break;
    }
    if (r.Below(8) == 0) t += r.Below(2) ? " " : " \t";
    return t;
}

TEST(StrToFloat, GivesTheDoubleOfTheEarlierConversionForEveryText) {
    TextSource r(20240611);
    for (int n = 0; n < 400000; ++n) {
        const char sep = r.Below(2) ? '.' : ',';
        // One text in five is written with the other mark, which TryStrToFloat must refuse and the
        // either-mark reader accept.
        const std::string text = RandomNumberText(r, r.Below(5) == 0 ? (sep == '.' ? ',' : '.') : sep);
        SCOPED_TRACE(text);
        double expected = 0, got = 0;
        // The system's separator only.
        const bool ok = ReferenceParse(text, sep, sep, expected);
        ASSERT_EQ(lab::TryStrToFloat(text, sep, got), ok);
        if (ok) {
            // The bits are compared because 0.0 == -0.0 holds for doubles, and a lost minus sign
            // on zero would go unnoticed.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected));
        }
        // Either mark, as the cells of a text table convert.
        double expectedEither = 0, gotEither = 0;
        const bool okEither = ReferenceParse(text, '.', ',', expectedEither);
        ASSERT_EQ(lab::TryStrToFloatEitherMark(text, gotEither), okEither);
        if (okEither) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(gotEither), std::bit_cast<std::uint64_t>(expectedEither));
        }
        // Read from the start of the text, as a cell reader does: the number found is the one
        // its text converts to, and a text that is a number without blanks is taken whole.
        double read = 0;
        const char* end = lab::ReadNumberEitherMark(text.data(), text.data() + text.size(), read);
        if (end) {
            const std::string_view taken(text.data(), static_cast<std::size_t>(end - text.data()));
            double expectedRead = 0;
            ASSERT_TRUE(ReferenceParse(taken, '.', ',', expectedRead)) << taken;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expectedRead));
        }
        // Blanks are left out because this reader starts at the first character and need not skip
        // them.
        if (okEither && text.find_first_of(" \t") == std::string::npos) {
            ASSERT_EQ(end, text.data() + text.size());
        }
        // The number of the first `cut` characters is the same when the rest may be looked at.
        const std::size_t cut = static_cast<std::size_t>(r.Below(static_cast<int>(text.size()) + 1));
        double shortRead = 0, longRead = 0;
        const char* shortEnd = lab::ReadNumberEitherMark(text.data(), text.data() + cut, shortRead);
        const char* longEnd =
            lab::ReadNumberEitherMark(text.data(), text.data() + cut, text.data() + text.size(), longRead);
        ASSERT_EQ(longEnd, shortEnd) << "cut at " << cut;
        if (shortEnd) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(longRead), std::bit_cast<std::uint64_t>(shortRead));
        }
    }
}

} // namespace

namespace {

// The general format as it stood before the direct fifteen-digit way: shortest digits, rounded
// halves away from zero, the binary value deciding a half. Every double must print as before.
void ReferenceDigits(double a, int precision, char* digits, int& n, int& exp10) {
    // Splits the scientific text of to_chars into bare digits and a power of ten: 1.5e-06 gives
    // the digits 15 and exp10 -6.
    auto read = [&](const char* p, const char* end, int& nd) {
        nd = 0;
        digits[nd++] = *p++;
        if (*p == '.') ++p;
        while (p < end && *p != 'e')
            digits[nd++] = *p++;
        ++p;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        int e = 0;
        while (p < end)
            e = e * 10 + (*p++ - '0');
        exp10 = negative ? -e : e;
    };
    char sci[40];
    int nd = 0;
    auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific);
    read(sci, res.ptr, nd);
    // A lone 5 just past the precision may be only the shortest spelling of a value slightly below
    // the half. More digits settle it: 0.15 at precision 1 is then read as 1.4999..., which rounds
    // down, while 0.125 at precision 2 stays a true half and rounds up.
    if (nd == precision + 1 && digits[precision] == '5') {
        res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 17);
        read(sci, res.ptr, nd);
    }
    n = precision < nd ? precision : nd;
    if (n < nd && digits[n] >= '5') {
        // Carries through nines. For 9.9996 at precision 4 all four kept digits turn to 0, a 1
        // goes in front and exp10 rises from 0 to 1; with the trailing zeros dropped, the result
        // prints as 10.
        int k = n - 1;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            for (int i = n; i > 0; --i)
                digits[i] = digits[i - 1];
            digits[0] = '1';
            ++exp10;
        }
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;
}

std::string ReferenceFormat(double value, int precision) {
    // Handled first so that -0.0 also prints without a sign.
    if (value == 0) return "0";
    char digits[24];
    int n = 0, exp10 = 0;
    ReferenceDigits(std::fabs(value), precision, digits, n, exp10);
    // The number of digits before the point. 0.0001 gives -3 and stays fixed, 0.00001 gives -4 and
    // turns scientific; at precision 15, 1e15 gives 16 and turns scientific too.
    const int e = exp10 + 1;
    std::string s = std::signbit(value) ? "-" : "";
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            s += "0.";
            s.append(static_cast<std::size_t>(-e), '0');
            s.append(digits, static_cast<std::size_t>(n));
        } else if (n <= e) {
            // The dropped zeros of a whole number come back here: 200 has the one digit 2 and e =
            // 3, so two zeros follow.
            s.append(digits, static_cast<std::size_t>(n));
            s.append(static_cast<std::size_t>(e - n), '0');
        } else {
            s.append(digits, static_cast<std::size_t>(e));
            s += '.';
            s.append(digits + e, static_cast<std::size_t>(n - e));
        }
    } else {
        s += digits[0];
        if (n > 1) {
            s += '.';
            s.append(digits + 1, static_cast<std::size_t>(n - 1));
        }
        s += 'E';
        s += std::to_string(e - 1);
    }
    return s;
}

TEST(FormatGeneral, PrintsEveryDoubleAsTheEarlierFormat) {
    std::uint64_t seed = 99;
    auto next = [&] { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    // Keeps 53 bits and divides by 2^53, which gives an exact value from 0 up to but not including
    // 1.
    auto uniform = [&] { return static_cast<double>(next() >> 11) / 9007199254740992.0; };
    for (int n = 0; n < 300000; ++n) {
        double v = 0;
        switch (n % 6) {
        case 0: // any bit pattern of a finite double
            // Infinities and NaN are drawn again, because ReferenceFormat can only take apart
            // finite numbers.
            do
                v = std::bit_cast<double>(next());
            while (!std::isfinite(v));
            break;
        case 1: { // a reading of a few decimals, as track files hold
            const double scale[] = {1, 10, 100, 1000, 1e4};
            v = static_cast<double>(next() >> 44) / scale[next() >> 61 & 3];
            break;
        }
        case 2: // quotients and products of such readings: velocities, means, scaled positions
            // The divisor runs from 1 to 16 and so is never zero.
            v = (static_cast<double>(next() >> 45) / 1000.0) / (1.0 + static_cast<double>(next() >> 60));
            if (next() >> 63) v *= 0.3345;
            break;
        case 3: // whole numbers, up to and beyond fifteen digits
            v = std::floor(uniform() * std::pow(10.0, static_cast<double>(next() % 18)));
            break;
        case 4: // the borders of the direct way and of the notations
            // Powers from 1e-10 to 1e19, each moved by -2 to 2 steps of 2^-52, to land just beside
            // a change of notation. The cast to int comes before the subtraction, which would wrap
            // in unsigned arithmetic.
            v = std::pow(10.0, static_cast<double>(static_cast<int>(next() % 30) - 10)) *
                (1 + (static_cast<double>(next() % 5) - 2) * 2.220446049250313e-16);
            break;
        default: // sixteen digits ending in a five: the halves
            v = (static_cast<double>(next() % 1000000000000000ULL) * 10 + 5) *
                std::pow(10.0, static_cast<double>(static_cast<int>(next() % 30) - 25));
            break;
        }
        if (next() >> 63) v = -v;
        SCOPED_TRACE(testing::Message() << std::hexfloat << v);
        ASSERT_EQ(FormatGeneral(v), ReferenceFormat(v, 15));
        // Precisions 1 to 15 on the same value, so that rounding and the change of notation are
        // met at other places as well.
        const int p = 1 + static_cast<int>(next() % 15);
        ASSERT_EQ(FormatGeneral(v, p), ReferenceFormat(v, p)) << "precision " << p;
    }
}

} // namespace
