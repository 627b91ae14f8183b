#pragma once

#include "engine/render/Graphic.h"
#include "engine/skeleton/SkeletonData.h"

namespace zembrolt {

/// Shows an animated figure standing on its node's pivot, in the world or on a canvas. It only remembers which
/// animation began when: poses are worked out when it is drawn, so a frame without drawing costs nothing.
/// Properties, besides a graphic's: "data", and "skin" with "animation" to loop from the start.
class Skeleton final : public Graphic {
public:
    const SkeletonData& GetData() const { return _data; }
    /// Also clears the skin and the animation, so that nothing shows.
    void SetData(SkeletonData data);
    /// The animation goes on if the new skin has it. An unknown skin is a ContentError.
    void SetSkin(std::string_view skin);
    /// Starts it from its beginning. One that the skin lacks is a ContentError.
    void Play(std::string_view animation, bool isLooping = true);

    /// Empty when none plays.
    std::string_view AnimationName() const;

    /// -1 mirrors the figure, without mirroring the nodes below it.
    void SetScaleX(float scale) { _scaleX = scale; }

    void Load(const JsonValue& properties) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(DrawContext& context) override;

private:
    float AnimationTime() const;

    SkeletonData _data;
    std::string _skin;
    std::optional<SkinAnimation> _playing;
    double _startTime = 0;
    bool _isLooping = true;
    float _scaleX = 1;
    std::vector<Affine> _bones;
};

} // namespace zembrolt
