#pragma once

#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

class TextAnimationsUtil {
public:
    /// To be played one after the other: the first fades the label out and changes its text, the second fades it in.
    static std::pair<Tween, Tween> GetChangeTextAlphaTween(Text& textRef, std::string text, Color color,
                                                           float duration);
};

} // namespace zembrolt
