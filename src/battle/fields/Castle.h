#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace zembrolt {

class Image;
class Text;

/// Ends the running battle.
using CompleteBattleAction = std::function<void(bool isWin)>;

/// One side's stronghold, with its health bar. It has no defence, and reports its fall once.
class Castle final : public Component {
public:
    /// Gives it full health. Only the castle that the battle is about shows: the player's in a protection, the
    /// enemy's in an invasion.
    void Init(float health, Sprite view, BattleType battleType, CompleteBattleAction completeBattle, bool isAlie);
    void TakeDamage(float damage);

    /// False once it has fallen.
    bool IsInitialized() const { return _isInitialized; }
    float CurrentHealth() const { return _currentHealth; }
    /// Where its defenders come out, and what its attackers walk to.
    const Node& WarriorTransform() const { return *_warriorTransform; }

    void Load(const JsonValue& properties) override;

private:
    void UpdateView();

    Image* _view = nullptr;
    Image* _lifeVisual = nullptr;
    Text* _lifeAmount = nullptr;
    Node* _warriorTransform = nullptr;
    CompleteBattleAction _completeBattle;
    bool _isAlie = false;
    bool _isInitialized = false;
    float _currentHealth = 0;
    float _maxHealth = 0;
};

} // namespace zembrolt
