#include "engine/base/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

// Our helper must read exactly what std::from_chars reads where the C++
// library has it: same end, same error, same value.
template <class T>
void expectSameAsStandard(std::string_view text) {
    SCOPED_TRACE(std::string(text) + (sizeof(T) == sizeof(float) ? " (float)" : " (double)"));
    const char* first = text.data();
    const char* last = first + text.size();
    T ours = T(-7), standard = T(-7);
    const auto a = eng::fromChars(first, last, ours);
    const auto b = std::from_chars(first, last, standard);
    EXPECT_EQ(a.ptr - first, b.ptr - first);
    EXPECT_EQ(a.ec, b.ec);
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(ours));
    } else {
        EXPECT_EQ(ours, standard);
        EXPECT_EQ(std::signbit(ours), std::signbit(standard));
    }
}

TEST(ParseNumber, ReadsWhatTheStandardReads) {
    for (std::string_view text :
         {"1.5",      "-0.25",
          "-0",       "42",
          "00012",    "5.",
          ".5",       "1e3",
          "1E-3",     "2.5e+2",
          "1e",       "1e+",
          "1.5.3",    "12abc",
          "3 ",       ".",
          "-",        "",
          "+1",       " 1",
          "e5",       "0x10",
          "-0x1p3",   "inf",
          "-INF",     "Infinity",
          "infinit",  "nan",
          "-nan",     "nan(abc)",
          "nan(",     "1e400",
          "-1e400",   "1e-400",
          "4.9e-324", "1e39",
          "1e-50",    "0.000000000000000000000000000000000000000000000001e-300",
          "0e999999", "123456789012345678901234567890"}) {
        expectSameAsStandard<double>(text);
        expectSameAsStandard<float>(text);
    }
}

TEST(ParseNumber, WholeNumbersGoToTheStandard) {
    const std::string_view text = "-17x";
    int n = 0;
    const auto r = eng::fromChars(text.data(), text.data() + text.size(), n);
    EXPECT_EQ(n, -17);
    EXPECT_EQ(r.ptr, text.data() + 3);
}

}  // namespace
