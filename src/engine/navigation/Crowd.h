#pragma once

#include "engine/navigation/Steering.h"

#include <array>
#include <vector>

namespace zembrolt {

/// Moves walkers over open ground, each steering among its nearest neighbours. A stopped one is never moved within
/// its bounds. The same walkers in the same order always take the same steps, at a bounded cost for each.
class Crowd {
public:
    void Step(std::span<Walker* const> walkers, float seconds);

private:
    // The grid wraps round, so it covers any field; far walkers that share a cell fail the test of distance.
    static constexpr int GridSide = 16;

    struct Entry {
        Vec2 Position;
        int NextInCell;
    };

    void FillGrid(std::span<Walker* const> walkers);
    void UpdateLeans(std::span<Walker* const> walkers, float seconds);
    static int CellIndex(glm::ivec2 cell);
    glm::ivec2 CellAt(Vec2 position) const;
    int FindNeighbours(std::span<Walker* const> walkers, int index);

    int _leaningTurn = 0;
    float _cellSize = 1;
    std::array<int, GridSide * GridSide> _firstInCell{};
    std::vector<Entry> _entries;
    std::vector<std::pair<float, int>> _nearby;
    std::vector<Neighbour> _neighbours;
    std::vector<Vec2> _velocities;
};

} // namespace zembrolt
