/*
 * Gives the math tests printable values and comparisons with a tolerance. The PrintTo overloads
 * are picked up by googletest when an assertion fails, and the comparison functions return an
 * AssertionResult, so EXPECT_TRUE shows their explanation. Everything is inline, since several
 * test sources may include the header.
 */
#pragma once
// Tolerant comparisons with readable failure messages for the math tests.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << v.ToString(); }
// Writes each component with the digits needed to read it back exactly, so two vectors that differ
// slightly do not look the same in a failure.
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
inline void PrintTo(const Vector4& v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(const Quaternion& q, std::ostream* os) { *os << q.ToString(); }
// Starts on a new line so that the first row lines up with the others.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) { *os << "\n" << m.ToString(); }

// The tolerance bounds the length of the difference, not each component: an error of 1e-4 on two
// axes has length 1.41e-4 and fails.
inline testing::AssertionResult ApproxEqual(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

// The same rotation: q and -q both count.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float degrees = 0.01f) {
    float angle = Quaternion::Angle(actual, expected);
    // Written as a test for success, so an angle that is not a number counts as a failure.
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is " << angle << " degrees from "
                                       << expected.ToString();
}

inline testing::AssertionResult ApproxEqual(const Matrix4x4& actual, const Matrix4x4& expected,
                                            float tolerance = 1e-4f) {
    // Here the tolerance applies to each element by itself, and the first one beyond it, row by
    // row, is the one reported.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (Math::Abs(actual(row, col) - expected(row, col)) > tolerance)
                return testing::AssertionFailure() << "element (" << row << ", " << col << ") differs:\n"
                                                   << actual.ToString() << "is not within " << tolerance << " of\n"
                                                   << expected.ToString();
    return testing::AssertionSuccess();
}

}  // namespace engine
