/*
 * Checks that amounts are rounded to two decimals, halves away from zero, and printed with dots
 * between thousands and a comma before the decimals.
 */
#include "core/Para.h"

#include <gtest/gtest.h>

namespace {

struct ParaDurumu {
    double tutar;
    double yuvarlanmis;
    const char* metin;
};

class ParaTest : public ::testing::TestWithParam<ParaDurumu> {};

TEST_P(ParaTest, YuvarlamaVeMetin)
{
    const ParaDurumu& d = GetParam();
    EXPECT_DOUBLE_EQ(core::ParaYuvarla(d.tutar), d.yuvarlanmis);
    EXPECT_EQ(core::ParaMetni(d.tutar), QString::fromUtf8(d.metin));
}

// As doubles, 1.005 and 2.675 lie just below the written value, yet must round up to 1.01 and
// 2.68. 999.995 carries into a fourth digit, so the thousands dot must be placed after rounding.
INSTANTIATE_TEST_SUITE_P(Tutarlar, ParaTest,
                         ::testing::Values(ParaDurumu{0, 0, "0,00"}, ParaDurumu{0.004, 0, "0,00"},
                                           ParaDurumu{-0.004, 0, "0,00"},  // no "-0,00"
                                           ParaDurumu{0.005, 0.01, "0,01"}, ParaDurumu{1.005, 1.01, "1,01"},
                                           ParaDurumu{2.675, 2.68, "2,68"}, ParaDurumu{-2.675, -2.68, "-2,68"},
                                           ParaDurumu{250, 250, "250,00"}, ParaDurumu{999.995, 1000, "1.000,00"},
                                           ParaDurumu{1234.5, 1234.5, "1.234,50"},
                                           ParaDurumu{1234567, 1234567, "1.234.567,00"},
                                           ParaDurumu{-1234.5, -1234.5, "-1.234,50"}, ParaDurumu{3, 3, "3,00"}));

}  // namespace
