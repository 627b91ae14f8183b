#include "engine/navigation/Crowd.h"

#include "engine/navigation/Leaning.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// Steering costs more in a throng, where nobody gets far in a step, so it is done less often there.
constexpr int NearbyPerCoastingStep = 6;
constexpr int MaxCoastingSteps = 7;
constexpr float SamePoint = 1e-4f;
/// Walkers take turns to look round for elbow room, and in a multitude each one's turn comes more seldom.
constexpr int FewestStepsBetweenLeans = 6;
constexpr int MostStepsBetweenLeans = 12;
constexpr int LeansInOneStep = 20;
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
    const int turns =
        std::clamp(static_cast<int>(walkers.size()) / LeansInOneStep, FewestStepsBetweenLeans, MostStepsBetweenLeans);
    _leaningTurn = (_leaningTurn + 1) % turns;
    for (int i = _leaningTurn; i < std::ssize(walkers); i += turns) {
        if (walkers[i]->ElbowRoom > 0) {
            FindNeighbours(walkers, i);
            walkers[i]->LeanVelocity = LeanVelocity(*walkers[i], _neighbours);
        }
    }
    for (Walker* const walker : walkers) {
        // It is drawn aside no further than its bounds, where the ground ends, unless it stands outside them already.
        const Vec2 drawn = walker->Position + walker->Lean + walker->LeanVelocity * seconds;
        const Vec2 kept = glm::clamp(drawn, glm::min(walker->Bounds.Min, walker->Position),
                                     glm::max(walker->Bounds.Max, walker->Position));
        walker->LeanVelocity += (kept - drawn) / seconds;
        walker->Lean += walker->LeanVelocity * seconds;
    }
}

void Crowd::FillGrid(std::span<Walker* const> walkers)
{
    _cellSize = WalkerLookAhead;
    for (const Walker* const walker : walkers)
        _cellSize = std::max(_cellSize, 2 * walker->Radius + WalkerLookAhead);

    _countInCell.fill(0);
    for (int i = static_cast<int>(walkers.size()) - 1; i >= 0; --i) {
        const int cell = CellIndex(CellAt(walkers[i]->Position));
        if (_countInCell[cell] < MaxSeenInCell)
            _cells[cell][_countInCell[cell]++] = {walkers[i]->Position, i};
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
    const Vec2 position = walkers[index]->Position;
    const glm::ivec2 home = CellAt(position);
    const float reachSquared = _cellSize * _cellSize;
    int nearbyCount = 0;
    for (int around = 0; around < 9; ++around) {
        const int cell = CellIndex(home + glm::ivec2(around % 3 - 1, around / 3 - 1));
        for (const Entry& entry : std::span(_cells[cell]).first(_countInCell[cell])) {
            // Written whether or not it counts: a branch here would be mispredicted half the time.
            const Vec2 offset = entry.Position - position;
            const float squared = glm::dot(offset, offset);
            _nearby[nearbyCount] = {squared, entry.Index};
            nearbyCount += (squared < reachSquared) & (entry.Index != index);
        }
    }
    std::span nearest = std::span(_nearby).first(nearbyCount);
    if (nearest.size() > MaxNeighbours) {
        std::ranges::nth_element(nearest, nearest.begin() + MaxNeighbours);
        nearest = nearest.first(MaxNeighbours);
    }

    _neighbours.clear();
    for (const auto& [squared, other] : nearest) {
        const float distance = std::sqrt(squared);
        const Vec2 offset = walkers[other]->Position - position;
        _neighbours.push_back(
            {walkers[other], distance > SamePoint ? offset / distance : TieBreak(index, other), distance});
    }
    return nearbyCount;
}

} // namespace zembrolt
