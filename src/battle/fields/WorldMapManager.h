#pragma once

namespace zembrolt {

/// Whether the HUD's world section may be opened.
class IWorldMapManager {
public:
    virtual ~IWorldMapManager() = default;

    virtual bool IsMapAvailable() const = 0;
};

/// The game has no world map, so that section stays locked.
class WorldMapManager final : public IWorldMapManager {
public:
    bool IsMapAvailable() const override { return false; }
};

} // namespace zembrolt
