#pragma once

namespace zembrolt {

/// The shape of the screen. An aspect ratio is width over height with width priority, and otherwise its inverse.
class CameraCommonUtil {
public:
    /// A screen from 1.6 up to 2 times as high as it is wide is both tall and wide.
    static bool IsTallScreen() { return GetCurrentAspectRatio(false) >= 1.6f; }
    static bool IsWideScreen() { return GetCurrentAspectRatio(false) < 2; }

    static float GetCurrentAspectRatio(bool isWidthPriority);
    static float GetNormalAspectRatio(bool isWidthPriority) { return isWidthPriority ? 9.0f / 16 : 16.0f / 9; }
    /// The normal ratio over the current one.
    static float GetDifference(bool isWidthPriority);
};

} // namespace zembrolt
