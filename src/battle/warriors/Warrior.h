#pragma once

#include "battle/types/WarriorAnimationUtil.h"
#include "core/observables/UpdatingValue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace zembrolt {

class Castle;
class CastleController;
class ICustomSoundManager;
class IEnemyBattleManager;
class Image;
class NavigationAgent;
class Skeleton;
class Warrior;
struct WarriorsVisualDataContainer;

BOOST_DEFINE_ENUM_CLASS(WarriorState, Idle, Moving, Attacking)

/// The battle that a unit is sent into.
struct WarriorOrders {
    Handle<CastleController> Castles;
    zembrolt::BattleType BattleType = BattleType::Protection;
    /// Told of each enemy that falls to the player, with the figures of the killer.
    std::function<void(const WarriorElementData&)> OnEnemyKill;
    std::function<void(bool isWin)> CompleteBattle;
};

/// What a unit can ask about the others.
struct WarriorQueries {
    std::function<Warrior*(const Warrior&)> FindNearestOpponent;
    std::function<std::vector<Warrior*>(const Warrior& target, float impactRadius)> FindOpponentsByRadius;
};

/// What every unit of one generator shares.
struct WarriorServices {
    ICustomSoundManager& SoundManager;
    const IEnemyBattleManager& EnemyBattleManager;
    const WarriorsVisualDataContainer& VisualDataContainer;
    std::function<void(Warrior&)> ReturnUnit;
    ISafeAction<Warrior&>& OnWarriorGenerate;
    ISafeAction<Warrior&>& OnWarriorReturn;
};

/// One unit on the field, of either side, from Init until it goes back to the pool. It chooses a target whenever a
/// unit comes or goes and when its own attack ends, walks in its fixed step, and strikes in a routine: a swing lasts
/// as long as its animation, and the blow lands at the end. Defence is worn down before health.
/// The property "barHeights" says how far above its feet each type of warrior carries its bars.
class Warrior final : public Component {
public:
    /// The services must outlast the unit's time on the field.
    void Init(const zembrolt::WarriorUnitData& unitData, const zembrolt::WarriorElementData& elementData,
              WarriorOrders orders, WarriorQueries queries, const WarriorServices& services);
    void OnReturnUnit();

    /// Turns on the nearest opponent, or else on the castle, unless it is in the middle of an attack. A unit of the
    /// player's that finds nobody left, with nobody to come, reports the win.
    void SetTarget();
    void GetDamage(const Warrior& attacker, float damage);
    void StopAttack() { _attack.Reset(); }

    const zembrolt::WarriorUnitData& WarriorUnitData() const { return _warriorUnitData; }
    IUpdatingValue<zembrolt::WarriorElementData>& WarriorElementData() const { return _warriorElementData; }
    bool IsInitialized() const { return _isInitialized; }
    WarriorState State() const { return _warriorState; }
    float CurrentHealth() const { return _currentHealth; }
    float CurrentDefence() const { return _currentDefence; }
    /// In the world, since the pool stands at its origin. Every search for a target reads this of every opponent.
    Vec2 Position() const { return GetNode().AnchoredPosition(); }

    bool CanAttack() const;
    bool CanAttackWarrior() const { return CanAttack() && _targetWarrior && _targetWarrior->IsInitialized(); }
    bool CanAttackCastle() const;

    void Load(const JsonValue& properties) override;
    void FixedUpdate() override;

private:
    /// A protector engages whatever is nearer than this to its post.
    static constexpr float ProtectionMinZone = 20;

    const PersonalAttributesData& Attributes() const { return _warriorElementData.Value().AttributesData; }
    void SetAttributes(const zembrolt::WarriorElementData& elementData);
    void SetView();
    void SetCastleData();
    void UpdateView();

    void OnOtherUnitReturned(const Warrior& unit);
    void ClearTarget();
    std::optional<Vec2> TargetPosition() const;
    bool IsWorthEngaging(Vec2 target) const;
    bool IsWaveAllOut() const;

    void GoHome();
    void Engage(Vec2 target);
    void Face(float x);
    void ChangeState(WarriorState state);
    void Play(AnimationType animationType);

    void StartAttack();
    Routine Attack(float damage, bool isAtCastle);
    void BeginSwing();
    void StrikeWarrior(float damage);

    NavigationAgent* _agent = nullptr;
    Image* _lifeVisual = nullptr;
    Image* _defenceVisual = nullptr;
    Skeleton* _warriorSkeleton = nullptr;
    Node* _bars = nullptr;
    std::array<float, EnumMembers<WarriorType>().size()> _barHeights{};

    const WarriorServices* _services = nullptr;
    WarriorOrders _orders;
    WarriorQueries _queries;
    zembrolt::WarriorUnitData _warriorUnitData;
    UpdatingValue<zembrolt::WarriorElementData> _warriorElementData;
    bool _isInitialized = false;
    float _currentHealth = 0;
    float _currentDefence = 0;
    Vec2 _outputPosition{0};

    Handle<Castle> _opponentCastle;
    /// Cleared when that unit is returned, since the pool hands the same object out again.
    Warrior* _targetWarrior = nullptr;
    /// The castle's warrior point, while the castle is the target.
    std::optional<Vec2> _targetCastlePoint;

    WarriorState _warriorState = WarriorState::Idle;
    float _attackInterval = 0;
    bool _isAttackingAnimationActive = false;
    Tie _attack;
    Ties _listeners;
};

} // namespace zembrolt
