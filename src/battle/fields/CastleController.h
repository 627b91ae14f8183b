#pragma once

#include "battle/fields/Castle.h"

namespace zembrolt {

class CultureUpgradeDataContainer;
class IBattleResourcesManager;
class IPlayerBattleManager;
class NavigationAgent;

/// The two castles of one field, the points where units appear on it, and each side's grid of posts. Every unit
/// holds a post, to which a protector goes back when it has nobody to fight.
class CastleController final : public Component {
public:
    /// Also sets the castles up for a protection. Between battles the player's castle shows the health that the next
    /// battle gives it, unless it fell in the last: then it shows 0 until the next begins.
    void Init(const CultureUpgradeDataContainer& cultureUpgradeDataContainer, IPlayerBattleManager& playerBattleManager,
              IBattleResourcesManager& battleResourcesManager, CompleteBattleAction completeBattle);
    /// Frees every post and gives both castles the present culture's look and full health.
    void SetCastles(BattleType battleType);
    /// Frees every post. They are handed out column by column from the right, each from the top.
    void CalculatePossibleOutputs();

    /// Takes the post freed last, or the next of the grid. With none left it warns and gives the grid's centre.
    Vec2 GetOutPoutPosition(bool isAlie);
    void RemoveOutput(bool isAlie, Vec2 position);

    /// Puts a unit at its own castle's warrior point.
    void FitInCastle(NavigationAgent& unit, bool isAlie) const;
    /// Puts a unit at its side's field point.
    void FitInField(NavigationAgent& unit, bool isAlie) const;

    Castle& AllieCastle() const { return *_allies.Castle; }
    Castle& EnemyCastle() const { return *_enemies.Castle; }

    void Load(const JsonValue& properties) override;

private:
    void ShowComingHealth() const;

    struct Side {
        zembrolt::Castle* Castle = nullptr;
        Node* FieldPoint = nullptr;
        Node* GridCentre = nullptr;
        std::vector<Vec2> FreePosts;
    };

    Side _allies;
    Side _enemies;
    const CultureUpgradeDataContainer* _cultureUpgradeDataContainer = nullptr;
    IPlayerBattleManager* _playerBattleManager = nullptr;
    IBattleResourcesManager* _battleResourcesManager = nullptr;
    CompleteBattleAction _completeBattle;
    Ties _comingHealthWatches;
};

} // namespace zembrolt
