/*
 * Runs one unit through a small state machine: idle at its post, moving, or attacking. Init fills
 * it and subscribes it to the comings and goings of other units, and those events choose its
 * target. FixedUpdate then walks it towards that target or home, and switches to attacking once in
 * reach. From there a routine owns the unit until it can no longer strike, when it picks a target
 * again. At most one of the two targets, warrior or castle point, is set at a time.
 */
#include "battle/warriors/Warrior.h"

#include "battle/fields/CastleController.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/sound_tables/ICustomSoundManager.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "engine/base/Errors.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Skeleton.h"

namespace zembrolt {
namespace {

constexpr float PostArrivalDistance = 0.2f;
constexpr float SplashShare = 0.5f;
constexpr float HitVolume = 0.2f;
/// A unit closing in keeps to the depth of its post by up to this share of its reach, so that a crowd converging on one
/// opponent spreads out over the field's depth instead of heaping up, and still comes within reach as it arrives.
constexpr float PostDepthShare = 0.7f;

// The limit itself counts as within.
bool IsWithin(Vec2 a, Vec2 b, float distance)
{
    return glm::distance(a, b) <= distance;
}

// With a maximum of 100, 25 and below is red, 26 to 49 amber, and 50 and up green.
Color HealthColor(float health, float maxHealth)
{
    if (health <= 0.25f * maxHealth)
        return {1, 0.12f, 0};
    return health < 0.5f * maxHealth ? Color{0.8f, 0.5f, 0.02f} : Color{0.2f, 0.9f, 0.2f};
}

} // namespace

ZEMBROLT_COMPONENT(Warrior);

void Warrior::Load(const JsonValue& properties)
{
    properties.AllowOnly({"barHeights"});
    for (const WarriorType type : EnumMembers<WarriorType>())
        _barHeights[static_cast<std::size_t>(type)] = properties["barHeights"].Get<float>(EnumName(type));
    _bars = Require("bars");
    _agent = Require<NavigationAgent>();
    _lifeVisual = Require<Image>("lifeVisual");
    _defenceVisual = Require<Image>("defenceVisual");
    _warriorSkeleton = Require<Skeleton>("warriorSkeleton");
}

// Coming and going

void Warrior::Init(const zembrolt::WarriorUnitData& unitData, const zembrolt::WarriorElementData& elementData,
                   WarriorOrders orders, WarriorQueries queries, const WarriorServices& services)
{
    _services = &services;
    _orders = std::move(orders);
    _queries = std::move(queries);
    _warriorUnitData = unitData;

    // The attributes come before the view, since UpdateView divides by the full health and defence
    // set here.
    SetAttributes(elementData);
    SetView();
    _outputPosition = _orders.Castles->GetOutPoutPosition(unitData.IsAllie);
    SetCastleData();

    // Init picks no target itself; the first choice waits for one of these events.
    _listeners.Add(services.OnWarriorGenerate.Subscribe([this](Warrior&) { SetTarget(); }));
    _listeners.Add(services.OnWarriorReturn.Subscribe([this](Warrior& unit) { OnOtherUnitReturned(unit); }));
    _isInitialized = true;
}

void Warrior::OnReturnUnit()
{
    if (_orders.Castles)
        _orders.Castles->RemoveOutput(_warriorUnitData.IsAllie, _outputPosition);
    StopAttack();
    _listeners.Clear();
    ClearTarget();
    // Set directly, not through ChangeState, so nothing is played on a unit that is leaving. The
    // next SetTarget then finds a state other than Moving and really starts the walk.
    _warriorState = WarriorState::Idle;
    _isInitialized = false;
}

void Warrior::SetAttributes(const zembrolt::WarriorElementData& elementData)
{
    // Stored first, since Attributes() reads back from it.
    _warriorElementData.SetValue(elementData);
    _agent->SetSpeed(Attributes().Speed);
    _currentHealth = Attributes().Health;
    _currentDefence = Attributes().Defence;
}

void Warrior::SetView()
{
    _warriorSkeleton->SetData(_services->VisualDataContainer.GetWarriorAnimationData(_warriorUnitData.UniverseType));
    _warriorSkeleton->SetSkin(
        WarriorAnimationUtil::GetSkinName(_warriorUnitData.CultureType, _warriorUnitData.IsAllie));
    _bars->SetAnchoredPosition({0, _barHeights.at(static_cast<std::size_t>(_warriorUnitData.WarriorType))});
    UpdateView();
}

void Warrior::SetCastleData()
{
    const CastleController& castles = *_orders.Castles;
    const bool isAllie = _warriorUnitData.IsAllie;
    switch (_orders.BattleType) {
    case BattleType::Invasion:
        _opponentCastle = isAllie ? castles.EnemyCastle() : castles.AllieCastle();
        castles.FitInField(*_agent, isAllie);
        return;
    case BattleType::Protection:
        // Clears what an earlier battle may have left in a reused unit. Without a castle,
        // SetTarget has only warriors to choose from.
        _opponentCastle = {};
        castles.FitInCastle(*_agent, isAllie);
        return;
    }
    throw ArgumentOutOfRange("battleType", _orders.BattleType);
}

// Wounds

void Warrior::GetDamage(const Warrior& attacker, float damage)
{
    // With 30 defence and 50 damage, 30 are absorbed, defence falls to 0 and health loses the
    // other 20.
    if (_currentDefence > 0) {
        const float absorbed = std::min(_currentDefence, damage);
        _currentDefence -= absorbed;
        damage -= absorbed;
    }
    _currentHealth -= damage;
    if (_currentHealth > 0) {
        UpdateView();
        return;
    }
    if (attacker.WarriorUnitData().IsAllie)
        _orders.OnEnemyKill(attacker.WarriorElementData().Value());
    // Comes last, because the unit is given up here and its fields are reset for reuse.
    _services->ReturnUnit(*this);
}

void Warrior::UpdateView()
{
    const PersonalAttributesData& full = Attributes();
    _lifeVisual->GetNode().Parent()->SetActive(_currentHealth < full.Health);
    _lifeVisual->SetFillAmount(_currentHealth / full.Health);
    _lifeVisual->SetColor(HealthColor(_currentHealth, full.Health));

    _defenceVisual->GetNode().Parent()->SetActive(_currentDefence > 0);
    // The test also avoids dividing by a full defence of 0, because the current defence starts at
    // the full value and only wears down.
    _defenceVisual->SetFillAmount(_currentDefence > 0 ? _currentDefence / full.Defence : 0);
}

// Choosing a target

void Warrior::SetTarget()
{
    // The state alone would not do: when the routine ends, the state is still Attacking, and that
    // call has to get through to choose anew.
    if (_warriorState == WarriorState::Attacking && _attack.IsActive())
        return;

    ClearTarget();
    if (Warrior* const opponent = _queries.FindNearestOpponent(*this))
        _targetWarrior = opponent;
    else if (_opponentCastle)
        _targetCastlePoint = _opponentCastle->WarriorTransform().WorldPosition();
    else if (_warriorUnitData.IsAllie && IsWaveAllOut())
        _orders.CompleteBattle(true);
    // Happens even without a target; FixedUpdate then walks the unit home, where it turns idle.
    ChangeState(WarriorState::Moving);
}

// The target is cleared here and not left to SetTarget, which returns early during an attack and
// would keep a pointer to a unit that has gone.
void Warrior::OnOtherUnitReturned(const Warrior& unit)
{
    // A swing that is under way runs its time, but at nobody.
    if (_targetWarrior == &unit)
        ClearTarget();
    SetTarget();
}

void Warrior::ClearTarget()
{
    _targetWarrior = nullptr;
    _targetCastlePoint.reset();
}

std::optional<Vec2> Warrior::TargetPosition() const
{
    return _targetWarrior ? _targetWarrior->Position() : _targetCastlePoint;
}

bool Warrior::IsWorthEngaging(Vec2 target) const
{
    // Measured from the post, not from the unit, so a chase cannot draw a protector ever further
    // out. An opponent 19 away is engaged, one at exactly 20 is not.
    return _orders.BattleType != BattleType::Protection || glm::distance(_outputPosition, target) < ProtectionMinZone;
}

bool Warrior::IsWaveAllOut() const
{
    const IEnemyBattleManager& enemy = _services->EnemyBattleManager;
    // Both are needed: the count can be 0 while further waves are still to come.
    return enemy.CurrentWaveEnemiesCount().Value() <= 0 && enemy.IsAllWaveGenerated().Value();
}

// Moving

void Warrior::FixedUpdate()
{
    if (!_isInitialized || _warriorState == WarriorState::Attacking)
        return;

    const std::optional<Vec2> target = TargetPosition();
    const bool isEngaging = target && IsWorthEngaging(*target);
    if (_warriorState == WarriorState::Idle) {
        // An opponent may walk into a protector's zone without any unit coming or going, so an
        // idle protector looks for itself.
        if (isEngaging && _orders.BattleType == BattleType::Protection)
            SetTarget();
    } else if (isEngaging) {
        Engage(*target);
    } else {
        GoHome();
    }
}

void Warrior::GoHome()
{
    if (IsWithin(Position(), _outputPosition, PostArrivalDistance)) {
        ChangeState(WarriorState::Idle);
        Face(0);
    } else {
        Face(_outputPosition.x);
        _agent->SetDestination(_outputPosition);
    }
}

void Warrior::Engage(Vec2 target)
{
    Face(target.x);
    const float reach = Attributes().AttackRange;
    if (IsWithin(Position(), target, reach)) {
        ChangeState(WarriorState::Attacking);
    } else {
        const float depth = PostDepthShare * reach;
        // With a reach of 10 the offset is at most 7. A post 20 above the target gives a goal 7
        // above it, and a post 3 above gives 3; both lie within reach.
        _agent->SetDestination({target.x, target.y + std::clamp(_outputPosition.y - target.y, -depth, depth)});
    }
}

void Warrior::Face(float x)
{
    _warriorSkeleton->SetScaleX(x < Position().x ? -1 : 1);
}

void Warrior::ChangeState(WarriorState state)
{
    // Repeated calls with the same state must not restart the animation or the attack.
    if (_warriorState == state)
        return;
    _warriorState = state;
    _agent->SetStopped(state != WarriorState::Moving);
    if (state == WarriorState::Attacking) {
        StartAttack();
    } else {
        Play(state == WarriorState::Idle ? AnimationType::Idle : AnimationType::Walk);
        _isAttackingAnimationActive = false;
    }
}

void Warrior::Play(AnimationType animationType)
{
    _warriorSkeleton->Play(WarriorAnimationUtil::AnimationName(_warriorUnitData, animationType));
}

// Striking

bool Warrior::CanAttack() const
{
    const std::optional<Vec2> target = TargetPosition();
    return _isInitialized && _warriorState == WarriorState::Attacking && target &&
           IsWithin(Position(), *target, Attributes().AttackRange);
}

bool Warrior::CanAttackCastle() const
{
    // A warrior target rules out the castle, so an attack begun on the castle cannot carry on
    // against a unit.
    return CanAttack() && !_targetWarrior && _opponentCastle && _opponentCastle->IsInitialized();
}

void Warrior::StartAttack()
{
    const std::string animation = WarriorAnimationUtil::AnimationName(_warriorUnitData, AnimationType::Attack);
    // Keeps the previous interval if the skeleton has no such animation.
    _attackInterval = _warriorSkeleton->GetData().FindDuration(animation).value_or(_attackInterval);
    // Damage and kind of target are fixed for the whole routine; changed attributes count from the
    // next attack.
    if (!_attack.IsActive())
        _attack = StartRoutine(Attack(Attributes().AttackDamage, _targetCastlePoint.has_value()));
}

Routine Warrior::Attack(float damage, bool isAtCastle)
{
    const auto canStrike = [this, isAtCastle] { return isAtCastle ? CanAttackCastle() : CanAttackWarrior(); };
    while (canStrike()) {
        BeginSwing();
        co_await WaitForSeconds{_attackInterval};
        // Asked again because the target may have fallen or moved out of reach during the wait.
        if (!canStrike())
            break;
        if (isAtCastle)
            _opponentCastle->TakeDamage(damage);
        else
            StrikeWarrior(damage);
    }
    // Must precede SetTarget, which would otherwise see an active attack and leave the unit stuck
    // in Attacking.
    StopAttack();
    SetTarget();
}

void Warrior::BeginSwing()
{
    _services->SoundManager.PlayHitSfx(_warriorUnitData, HitVolume);
    // The sound plays for each swing, but the animation is started only on the first one after a
    // change of state.
    if (!std::exchange(_isAttackingAnimationActive, true))
        Play(AnimationType::Attack);
}

void Warrior::StrikeWarrior(float damage)
{
    _targetWarrior->GetDamage(*this, damage);
    // If the blow felled the target, the return event has already cleared it, so this check also
    // guards the dereference below.
    if (Attributes().ImpactRadius <= 0 || !CanAttackWarrior())
        return;
    // A blow of 10 deals 5 to each unit found.
    for (Warrior* const splashed : _queries.FindOpponentsByRadius(*_targetWarrior, Attributes().ImpactRadius))
        splashed->GetDamage(*this, damage * SplashShare);
}

} // namespace zembrolt
