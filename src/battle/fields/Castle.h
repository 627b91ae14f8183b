#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zembrolt {

class Image;
class Text;

/// Ends the running battle.
using CompleteBattleAction = std::function<void(bool isWin)>;

/// One side's stronghold, with its health bar. It has no defence, and reports its fall once. A blow makes it flinch,
/// and its bar pulses in a warning colour while its health is low. All of these are needed:
///
///     "hitColor"      the tint that a blow gives it, fading within "hitSeconds"
///     "hitDip"        how far a blow pushes it down
///     "lowShare"      the share of its health at and below which the bar warns
///     "lowColor", "lowPulseColor"   between which the warning bar pulses, once in "lowPulseSeconds"
///     "lifeMinFill"   the least share of the bar that a castle still standing fills, so that its last health and
///                     the warning stay in sight
class Castle final : public Component {
public:
    /// Gives it full health. Only the castle that the battle is about shows: the player's in a protection, the
    /// enemy's in an invasion.
    void Init(float health, Sprite view, BattleType battleType, CompleteBattleAction completeBattle, bool isAlie);
    void TakeDamage(float damage);
    /// Between battles: shows the health that the next battle starts with, and no more of the last one's blows. A
    /// castle that fell in the battle shows 0 and an empty bar instead, until Init raises it for the next.
    void ShowComingHealth(float health);

    /// False once it has fallen.
    bool IsInitialized() const { return _isInitialized; }
    float CurrentHealth() const { return _currentHealth; }
    /// Where its defenders come out, and what its attackers walk to.
    const Node& WarriorTransform() const { return *_warriorTransform; }

    void Load(const JsonValue& properties) override;

private:
    void UpdateView();
    void Flinch();
    void SetWarning(bool isWarning);
    /// Ends the flinch and the warning.
    void Settle();

    Image* _view = nullptr;
    Image* _lifeVisual = nullptr;
    Text* _lifeAmount = nullptr;
    Node* _warriorTransform = nullptr;
    CompleteBattleAction _completeBattle;
    bool _isAlie = false;
    bool _isInitialized = false;
    bool _isBetweenBattles = false;
    bool _hasFallenInBattle = false;
    float _currentHealth = 0;
    float _maxHealth = 0;

    Color _hitColor;
    float _hitSeconds = 0;
    float _hitDip = 0;
    float _lowShare = 0;
    Color _lowColor;
    Color _lowPulseColor;
    float _lowPulseSeconds = 0;
    float _lifeMinFill = 0;
    Color _viewColor;
    Color _lifeColor;
    Vec2 _viewHome{0};
    Tie _flinch;
    Tie _warning;
};

} // namespace zembrolt
