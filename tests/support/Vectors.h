/*
 * Compares vectors one coordinate at a time, so a failure names the coordinate that is off. With
 * the default tolerance {1.0005, 2, 3} is near {1, 2, 3}, but {1.002, 2, 3} is not.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Math.h"

namespace test {

/// `EXPECT_THAT(node->Position(), IsNear({1, 2, 3}))`.
inline testing::Matcher<engine::Vector3> IsNear(engine::Vector3 expected, float tolerance = 1e-3f) {
    return testing::AllOf(
        testing::Field("x", &engine::Vector3::x, testing::FloatNear(expected.x, tolerance)),
        testing::Field("y", &engine::Vector3::y, testing::FloatNear(expected.y, tolerance)),
        testing::Field("z", &engine::Vector3::z, testing::FloatNear(expected.z, tolerance)));
}

}  // namespace test
