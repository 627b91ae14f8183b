#pragma once

namespace zembrolt {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad, OutCubic, InBack, OutBack };

/// Maps a share of the time, from 0 to 1, to a share of the way. The back curves leave that range.
float Evaluate(Ease ease, float t);

} // namespace zembrolt
