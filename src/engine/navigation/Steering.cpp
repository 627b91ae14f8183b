#include "engine/navigation/Steering.h"

#include <algorithm>
#include <array>

namespace zembrolt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ArrivalDistance = 0.01f;
/// The seconds in which the velocity follows a change of mind.
constexpr float ReactionTime = 0.06f;
/// Someone ahead who advances at less than this share of a walker's speed is in its way.
constexpr float DawdlingShare = 0.6f;

/// Only those who stand are worth walking backwards for; the others will move on.
constexpr float WidestDetour = Radians(140);
constexpr float WidestSidestep = Radians(90);
constexpr float WidestSqueezeTurn = Radians(75);
/// The frustration at which a walker gives up going round. Rivals, who are bound for the same destination, stand in a
/// ring or a line that is worth walking along for a gap; any other wall is quicker to slip through.
constexpr float Patience = 1;
constexpr float PatienceAtRing = 7;
constexpr float PatienceAtLine = 4;
/// The share of its patience that it loses each time it has to turn back.
constexpr float TurningBackCost = 0.3f;
constexpr float HaltedShare = 0.1f;
constexpr float RingRadius = 4;
constexpr float SameDestination = 0.5f;
/// The distance walked, or not walked, over which a walker becomes as thin as it can.
constexpr float SqueezeDistance = 0.6f;
/// The shares of the usual distance that a full squeeze keeps from a rival in a ring and from anyone else.
constexpr float TightestByRival = 0.55f;
constexpr float TightestByOther = 0;

/// Walkers drift apart only from a little closer than they steer, so that a waiting crowd comes to rest.
constexpr float SeparationShare = 0.9f;
/// The speed of that drift for each unit of overlap.
constexpr float SeparationRate = 6;
constexpr float RestingSpeed = 0.02f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 Turned(Vec2 v, float angle)
{
    return v * std::cos(angle) + Vec2(-v.y, v.x) * std::sin(angle);
}

bool AreRivals(const Walker& a, const Walker& b)
{
    if (!a.Destination || !b.Destination)
        return false;
    const Vec2 apart = *a.Destination - *b.Destination;
    return glm::dot(apart, apart) < SameDestination * SameDestination;
}

/// One walker's view of its surroundings in one step.
class Pilot {
public:
    Pilot(Walker& walker, std::span<const Neighbour> neighbours, float seconds);

    Vec2 NextVelocity();

private:
    /// The headings, as angles from the direct one, that would run into someone.
    struct Shadow {
        float Middle;
        float HalfWidth;
    };

    Vec2 Seek();
    Vec2 GoRound(float patience);
    Vec2 SqueezeThrough();
    std::optional<Vec2> PassEitherSide(float widestTurn);
    std::optional<Vec2> Pass(int side, float widestTurn) const;
    float TurnToPass(int side) const;
    float Stride() const { return _walker.Speed * _seconds; }
    void CastShadows();
    bool IsWayBlocked() const;
    bool IsObstacle(const Walker& other) const;
    float CurrentPatience() const;
    float Clearance(const Walker& other, float squeeze) const;
    Vec2 Separation() const;
    Vec2 KeptOffStopped(Vec2 velocity) const;
    Vec2 KeptInBounds(Vec2 velocity) const;

    const Walker& _walker;
    Detour& _detour;
    std::span<const Neighbour> _neighbours;
    float _seconds;
    Vec2 _direct{0};
    float _remaining = 0;
    float _lookAhead = 0;
    std::array<Shadow, MaxNeighbours> _shadows;
    std::size_t _shadowCount = 0;
};

Pilot::Pilot(Walker& walker, std::span<const Neighbour> neighbours, float seconds)
    : _walker(walker), _detour(walker.Detour), _neighbours(neighbours), _seconds(seconds)
{
    if (!walker.Destination)
        return;
    const Vec2 way = glm::clamp(*walker.Destination, walker.Bounds.Min, walker.Bounds.Max) - walker.Position;
    _remaining = glm::length(way);
    _lookAhead = std::min(_remaining, WalkerLookAhead);
    if (_remaining > ArrivalDistance)
        _direct = way / _remaining;
}

Vec2 Pilot::NextVelocity()
{
    const Vec2 wanted = Limited(Seek() + Separation(), _walker.Speed);
    const Vec2 eased = Lerp(_walker.Velocity, wanted, _seconds / (_seconds + ReactionTime));
    if (glm::length(wanted) < RestingSpeed && glm::length(eased) < RestingSpeed)
        return Vec2(0);
    return KeptInBounds(KeptOffStopped(eased));
}

Vec2 Pilot::Seek()
{
    if (_remaining <= ArrivalDistance) {
        _detour = {};
        return Vec2(0);
    }
    const bool isBlocked = IsWayBlocked();
    const float patience = CurrentPatience();
    const bool isSqueezing = isBlocked && _detour.Frustration > patience;
    if (!isSqueezing) {
        const float advance = std::max(0.0f, glm::dot(_walker.Velocity, _direct) * _seconds);
        _detour.Frustration = std::max(0.0f, _detour.Frustration + Stride() - 2 * advance);
        _detour.Squeeze = std::max(0.0f, _detour.Squeeze - Stride() / SqueezeDistance);
    }

    // Slowing down at this rate, the eased velocity does not overshoot.
    const float speed = std::min(_walker.Speed, _remaining / (4 * ReactionTime));
    if (!isBlocked) {
        if (_detour.Frustration == 0)
            _detour.Side = 0;
        return _direct * speed;
    }
    CastShadows();
    if (_detour.Side == 0)
        _detour.Side = TurnToPass(1) <= TurnToPass(-1) ? 1 : -1;
    return (isSqueezing ? SqueezeThrough() : GoRound(patience)) * speed;
}

Vec2 Pilot::GoRound(float patience)
{
    const bool isByStanding = std::ranges::any_of(
        _neighbours, [](const Neighbour& near) { return near.Other->IsStopped || near.Other->Detour.Squeeze > 0; });
    const int side = _detour.Side;
    const std::optional<Vec2> heading = PassEitherSide(isByStanding ? WidestDetour : WidestSidestep);
    if (_detour.Side != side)
        _detour.Frustration += TurningBackCost * patience;
    return heading.value_or(Vec2(0));
}

// Only headings that lead nearer are taken, so a walker that cannot get through comes to a standstill.
Vec2 Pilot::SqueezeThrough()
{
    const std::optional<Vec2> heading = PassEitherSide(WidestSqueezeTurn);
    const float directness = heading ? glm::dot(*heading, _direct) : 0;
    if (directness < DawdlingShare)
        _detour.Squeeze = std::min(1.0f, _detour.Squeeze + Stride() / SqueezeDistance);
    return heading.value_or(Vec2(0)) * directness;
}

/// Changes sides only at a dead end, and only after it has come to a halt there.
std::optional<Vec2> Pilot::PassEitherSide(float widestTurn)
{
    if (const std::optional<Vec2> heading = Pass(_detour.Side, widestTurn))
        return heading;
    if (glm::length(_walker.Velocity) > HaltedShare * _walker.Speed)
        return std::nullopt;
    const std::optional<Vec2> heading = Pass(-_detour.Side, widestTurn);
    if (heading)
        _detour.Side = -_detour.Side;
    return heading;
}

std::optional<Vec2> Pilot::Pass(int side, float widestTurn) const
{
    const float turn = TurnToPass(side);
    if (turn > widestTurn)
        return std::nullopt;
    const Vec2 heading = Turned(_direct, turn * static_cast<float>(side));
    if (glm::length(KeptInBounds(heading) - heading) > 0.3f)
        return std::nullopt;
    return heading;
}

/// The smallest turn to that side that leads out of every shadow.
float Pilot::TurnToPass(int side) const
{
    float turn = 0;
    for (bool hasTurned = true; hasTurned && turn < Pi;) {
        hasTurned = false;
        for (const Shadow& shadow : std::span(_shadows).first(_shadowCount)) {
            float middle = shadow.Middle * static_cast<float>(side);
            if (middle + shadow.HalfWidth < 0)
                middle += 2 * Pi;
            if (turn > middle - shadow.HalfWidth && turn < middle + shadow.HalfWidth) {
                turn = middle + shadow.HalfWidth;
                hasTurned = true;
            }
        }
    }
    return turn;
}

// A shadow opens gradually as its owner comes within the look-ahead, so headings change without jumps.
void Pilot::CastShadows()
{
    for (const auto& [other, direction, distance] : _neighbours) {
        const float clearance = Clearance(*other, _detour.Squeeze);
        if (distance >= clearance + _lookAhead || !IsObstacle(*other))
            continue;
        const float tangentSquared = distance * distance - clearance * clearance;
        float halfWidth = Pi / 2;
        if (tangentSquared > _lookAhead * _lookAhead)
            halfWidth = std::acos(std::min(1.0f, (tangentSquared / _lookAhead + _lookAhead) / (2 * distance)));
        else if (tangentSquared > 0)
            halfWidth = std::asin(clearance / distance);
        _shadows[_shadowCount++] = {std::atan2(Cross(_direct, direction), glm::dot(_direct, direction)), halfWidth};
    }
}

bool Pilot::IsWayBlocked() const
{
    return std::ranges::any_of(_neighbours, [this](const Neighbour& neighbour) {
        const Vec2 offset = neighbour.Direction * neighbour.Distance;
        const float ahead = glm::dot(offset, _direct);
        const Vec2 miss = offset - _direct * std::min(ahead, _lookAhead);
        const float clearance = _walker.Radius + neighbour.Other->Radius;
        return ahead > 0 && glm::dot(miss, miss) < clearance * clearance && IsObstacle(*neighbour.Other);
    });
}

bool Pilot::IsObstacle(const Walker& other) const
{
    if (other.IsStopped)
        return true;
    const float pace = DawdlingShare * _walker.Speed;
    const bool isGoingRoundToo = _detour.Side != 0 && other.Detour.Side == _detour.Side && AreRivals(_walker, other);
    return (isGoingRoundToo ? glm::length(other.Velocity) : glm::dot(other.Velocity, _direct)) < pace;
}

float Pilot::CurrentPatience() const
{
    if (std::ranges::none_of(_neighbours, [this](const Neighbour& near) { return AreRivals(_walker, *near.Other); }))
        return Patience;
    return _remaining < RingRadius ? PatienceAtRing : Lerp(Patience, PatienceAtLine, _walker.Temper);
}

/// The distance to keep between the centres. Rivals queue behind one another instead of squeezing past.
float Pilot::Clearance(const Walker& other, float squeeze) const
{
    const float usual = _walker.Radius + other.Radius;
    if (squeeze == 0)
        return usual;
    float tightest = TightestByOther;
    if (_remaining < RingRadius && AreRivals(_walker, other))
        tightest = other.IsStopped ? TightestByRival : 1;
    return usual * Lerp(1.0f, tightest, squeeze);
}

Vec2 Pilot::Separation() const
{
    Vec2 push(0);
    for (const auto& [other, direction, distance] : _neighbours) {
        if (other->IsStopped)
            continue;
        const float clearance = Clearance(*other, std::max(_detour.Squeeze, other->Detour.Squeeze));
        push -= direction * std::max(0.0f, clearance * SeparationShare - distance);
    }
    // Any faster, and the two would overshoot within the step.
    return push * std::min(SeparationRate * std::max(1.0f, _walker.Speed), 0.25f / _seconds);
}

// One that already overlaps a stopped walker is not thrown out; it only gets no deeper.
Vec2 Pilot::KeptOffStopped(Vec2 velocity) const
{
    constexpr int Passes = 3;
    for (int pass = 0; pass < Passes; ++pass) {
        bool isClear = true;
        for (const auto& [other, direction, distance] : _neighbours) {
            if (!other->IsStopped)
                continue;
            const float gap = std::max(0.0f, distance - Clearance(*other, _detour.Squeeze));
            const float excess = glm::dot(velocity, direction) - gap / _seconds;
            if (excess > RestingSpeed / 2) {
                velocity -= direction * excess;
                isClear = false;
            }
        }
        if (isClear)
            return velocity;
    }
    return Vec2(0);
}

Vec2 Pilot::KeptInBounds(Vec2 velocity) const
{
    const Vec2 next = _walker.Position + velocity * _seconds;
    const Vec2 allowed = glm::clamp(next, glm::min(_walker.Bounds.Min, _walker.Position),
                                    glm::max(_walker.Bounds.Max, _walker.Position));
    return velocity + (allowed - next) / _seconds;
}

} // namespace

Vec2 Steer(Walker& walker, std::span<const Neighbour> neighbours, float seconds)
{
    return Pilot(walker, neighbours, seconds).NextVelocity();
}

} // namespace zembrolt
