/*
 * Computes the easing curves in closed form, the polynomial Out ones from the share of time that
 * remains.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace zembrolt {

float Evaluate(Ease ease, float t)
{
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;
    // The end is exactly 1, free of rounding, which TweenValue tests for to set its target value
    // itself.
    if (t >= 1)
        return 1;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * pi)) / 2;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    // Dips below 0 first: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
    case Ease::InBack:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack:
        return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    }
    return t;
}

} // namespace zembrolt
