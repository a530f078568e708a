/*
 * Fixes -1 as the invalid default id, with 0 already valid, and checks how the shared constants
 * relate.
 */
#include "platform/Foundation/ElementId.h"

#include <gtest/gtest.h>

#include "platform/Foundation/Constants.h"

TEST(ElementId, DefaultIsTheInvalidIdMinusOne) {
    zarn::ElementId id;
    EXPECT_EQ(id.AsInt64(), -1);
    EXPECT_EQ(id, zarn::ElementId::InvalidID);
    EXPECT_FALSE(id.IsValid());
    EXPECT_TRUE(zarn::ElementId(0).IsValid());
    EXPECT_EQ(zarn::ElementId(INT64_MAX).AsInt64(), INT64_MAX);
}

TEST(Constants, QuarterAndFullTurn) {
    // Four quarter turns, 4 x (pi / 2), make 2 pi.
    EXPECT_DOUBLE_EQ(zarn::MATH_PI_2 * 4.0, zarn::MATH_2PI);
    // The qualified and the global constant must agree exactly.
    EXPECT_EQ(zarn::Constants::LENGTH_EPS, LENGTH_EPS);
    EXPECT_LT(zarn::Constants::DOUBLE_EPS, zarn::Constants::LENGTH_EPS);
}
