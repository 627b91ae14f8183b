/*
 * Paints the leading images with the filled sprite and the rest with the empty one.
 */
#include "battle/resources/army/StagePips.h"

#include "engine/base/Records.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(StagePips);

void StagePips::SetStage(int stage)
{
    // Stage 2 fills indexes 0 and 1. Zero or less fills none, and a stage beyond the last pip
    // fills them all.
    for (int i = 0; i < std::ssize(_pips); ++i)
        _pips[i]->SetSprite(i < stage ? _stageSprites.front() : _stageSprites.back());
}

void StagePips::Load(const JsonValue& properties)
{
    properties.AllowOnly({"sprites"});
    _stageSprites = properties.Get<std::vector<Sprite>>("sprites");
    if (_stageSprites.size() < 2)
        properties["sprites"].Fail("a filled and an empty pip");
    _pips = GetNode().GetAll<Image>();
}

} // namespace zembrolt
