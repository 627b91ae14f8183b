/*
 * Builds two linear colour tweens of equal duration: the first ends at transparent black and then
 * sets the new text, the second goes to the given colour.
 */
#include "ui/widgets/TextAnimationsUtil.h"

#include "engine/tween/Tweens.h"

namespace zembrolt {

std::pair<Tween, Tween> TextAnimationsUtil::GetChangeTextAlphaTween(Text& textRef, std::string text, Color color,
                                                                    float duration)
{
    const auto changeText = textRef.Guard([&textRef, text = std::move(text)] { textRef.SetText(text); });
    return {TweenColor(textRef, {0, 0, 0, 0}, duration).SetEase(Ease::Linear).OnComplete(changeText),
            TweenColor(textRef, color, duration).SetEase(Ease::Linear)};
}

} // namespace zembrolt
