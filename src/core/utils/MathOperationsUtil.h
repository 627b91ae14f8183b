/*
 * Gives the signed change between two values: from 5 to 3 is -2.
 */
#pragma once

namespace zembrolt {

class MathOperationsUtil {
public:
    static constexpr float GetDiff(float currentValue, float nextValue) { return nextValue - currentValue; }
};

} // namespace zembrolt
