#include "engine/navigation/Crowd.h"

#include "engine/navigation/Leaning.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr int NoWalker = -1;
/// More than this in one cell is a heap that has only just been spawned, and some of it pushes as well as all.
constexpr int MaxSeenInCell = 16;
/// Steering costs more in a throng, where nobody gets far in a step, so it is done less often there.
constexpr int NearbyPerCoastingStep = 6;
constexpr int MaxCoastingSteps = 7;
constexpr float SamePoint = 1e-4f;
/// Walkers take turns to look round for elbow room.
constexpr int StepsBetweenLeans = 6;
/// The middle share of an edge over which those who hurry in are spread.
constexpr float GateShare = 0.6f;

/// Two walkers on one point get opposite directions, and different pairs get well scattered ones.
Vec2 TieBreak(int from, int to)
{
    constexpr float GoldenAngle = 2.3999632f;
    const float angle = GoldenAngle * static_cast<float>(std::min(from, to) + 3 * std::max(from, to));
    return Vec2(std::cos(angle), std::sin(angle)) * (from < to ? 1.0f : -1.0f);
}

/// For a walker that has to hurry in, its velocity towards its own spot just inside the nearest edge.
std::optional<Vec2> HurryingVelocity(const Walker& walker)
{
    Vec2 gate = glm::clamp(walker.Position, walker.Bounds.Min, walker.Bounds.Max);
    if (walker.Haste <= 0 || glm::distance(gate, walker.Position) < SamePoint)
        return std::nullopt;

    const int along = gate.x == walker.Position.x ? 0 : 1;
    gate[along] = Lerp(walker.Bounds.Min[along], walker.Bounds.Max[along], 0.5f + (walker.Temper - 0.5f) * GateShare);
    const Vec2 way = gate - walker.Position;
    return glm::normalize(way) * walker.Speed * (1 + walker.Haste * glm::length(way));
}

} // namespace

void Crowd::Step(std::span<Walker* const> walkers, float seconds)
{
    FillGrid(walkers);
    UpdateLeans(walkers, seconds);
    _velocities.assign(walkers.size(), Vec2(0));
    for (int i = 0; i < std::ssize(walkers); ++i) {
        Walker& walker = *walkers[i];
        if (const std::optional<Vec2> hurry = HurryingVelocity(walker)) {
            _velocities[i] = *hurry;
        } else if (walker.IsStopped) {
            walker.CoastingSteps = 0;
        } else if (walker.CoastingSteps > 0) {
            --walker.CoastingSteps;
            _velocities[i] = walker.Velocity;
        } else {
            walker.CoastingSteps = std::min(FindNeighbours(walkers, i) / NearbyPerCoastingStep, MaxCoastingSteps);
            _velocities[i] = Steer(walker, _neighbours, seconds * static_cast<float>(1 + walker.CoastingSteps));
        }
    }
    for (int i = 0; i < std::ssize(walkers); ++i) {
        walkers[i]->Velocity = _velocities[i];
        walkers[i]->Position += _velocities[i] * seconds;
    }
}

void Crowd::UpdateLeans(std::span<Walker* const> walkers, float seconds)
{
    _leaningTurn = (_leaningTurn + 1) % StepsBetweenLeans;
    for (int i = _leaningTurn; i < std::ssize(walkers); i += StepsBetweenLeans) {
        if (walkers[i]->ElbowRoom > 0) {
            FindNeighbours(walkers, i);
            walkers[i]->LeanVelocity = LeanVelocity(*walkers[i], _neighbours);
        }
    }
    for (Walker* const walker : walkers)
        walker->Lean += walker->LeanVelocity * seconds;
}

void Crowd::FillGrid(std::span<Walker* const> walkers)
{
    _cellSize = WalkerLookAhead;
    for (const Walker* const walker : walkers)
        _cellSize = std::max(_cellSize, 2 * walker->Radius + WalkerLookAhead);

    _firstInCell.fill(NoWalker);
    _entries.clear();
    for (const Walker* const walker : walkers) {
        int& first = _firstInCell[CellIndex(CellAt(walker->Position))];
        _entries.push_back({walker->Position, first});
        first = static_cast<int>(_entries.size()) - 1;
    }
}

int Crowd::CellIndex(glm::ivec2 cell)
{
    return (cell.y & (GridSide - 1)) * GridSide + (cell.x & (GridSide - 1));
}

glm::ivec2 Crowd::CellAt(Vec2 position) const
{
    return glm::ivec2(glm::floor(position / _cellSize));
}

/// Keeps the nearest, and returns how many there were in all.
int Crowd::FindNeighbours(std::span<Walker* const> walkers, int index)
{
    const Vec2 position = _entries[index].Position;
    const glm::ivec2 home = CellAt(position);
    _nearby.clear();
    for (int around = 0; around < 9; ++around) {
        int other = _firstInCell[CellIndex(home + glm::ivec2(around % 3 - 1, around / 3 - 1))];
        for (int seen = 0; other != NoWalker && seen < MaxSeenInCell; ++seen, other = _entries[other].NextInCell) {
            const Vec2 offset = _entries[other].Position - position;
            const float squared = glm::dot(offset, offset);
            if (squared < _cellSize * _cellSize && other != index)
                _nearby.emplace_back(squared, other);
        }
    }
    const int nearbyCount = static_cast<int>(_nearby.size());
    if (_nearby.size() > MaxNeighbours) {
        std::ranges::nth_element(_nearby, _nearby.begin() + MaxNeighbours);
        _nearby.resize(MaxNeighbours);
    }

    _neighbours.clear();
    for (const auto& [squared, other] : _nearby) {
        const float distance = std::sqrt(squared);
        const Vec2 offset = _entries[other].Position - position;
        _neighbours.push_back(
            {walkers[other], distance > SamePoint ? offset / distance : TieBreak(index, other), distance});
    }
    return nearbyCount;
}

} // namespace zembrolt
