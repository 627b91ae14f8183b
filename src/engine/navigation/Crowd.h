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
    /// More than this in one cell is a heap that has only just been spawned, and some of it pushes as well as all.
    static constexpr int MaxSeenInCell = 16;

    struct Entry {
        Vec2 Position;
        int Index;
    };

    void FillGrid(std::span<Walker* const> walkers);
    void UpdateLeans(std::span<Walker* const> walkers, float seconds);
    static int CellIndex(glm::ivec2 cell);
    glm::ivec2 CellAt(Vec2 position) const;
    int FindNeighbours(std::span<Walker* const> walkers, int index);

    int _leaningTurn = 0;
    float _cellSize = 1;
    std::array<int, GridSide * GridSide> _countInCell{};
    std::vector<std::array<Entry, MaxSeenInCell>> _cells{GridSide * GridSide};
    /// Squared distances and indices, from the nine cells round a walker.
    std::array<std::pair<float, int>, 9 * MaxSeenInCell> _nearby;
    std::vector<Neighbour> _neighbours;
    std::vector<Vec2> _velocities;
};

} // namespace zembrolt
