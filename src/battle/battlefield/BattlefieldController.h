#pragma once

#include "battle/battlefield/BattlefieldServices.h"
#include "battle/battlefield/BattlefieldTutorialStepController.h"
#include "battle/types/WarriorData.h"
#include "engine/scene/Layout.h"
#include "shell/loading/SceneController.h"

namespace zembrolt {

class Battlefield;
class BattleLessons;
class EnemyAttackManager;
class EnergyGeneratorController;
class WarriorCard;

/// The root of the battlefield location, and the flow of a battle. It shows the field of the player's culture, starts
/// a battle when the HUD asks, turns taps on the squad's cards into warriors, pays for kills, and ends the battle on
/// a win, a fallen castle or a quit. The property "warriorCard" is the cards' layout.
class BattlefieldController final : public SceneController {
public:
    void Init(GameLocationData gameLocationData, const BattlefieldServices& services);
    void Dispose() override;

    /// Pays for a unit of the player's in energy, and is false if there is too little. Enemies cost nothing.
    bool GenerateWarrior(const WarriorUnitData& data, BattleType battleType);
    bool GenerateInvasionWarrior(const WarriorUnitData& data) { return GenerateWarrior(data, BattleType::Invasion); }
    /// Ignored while an earlier end is still being shown.
    void CompleteBattle(bool isWin);

    void Load(const JsonValue& properties) override;

private:
    void Subscribe();
    void SetBattlefield();
    void SetActiveBattlefield();

    void StartTheBattle();
    void CreateWarriorsCard();
    void TryStartTutorials(bool areWavesHeld);
    void OnCardTapped(const WarriorUnitData& warrior);
    void OnEnemyKill(const WarriorElementData& killer);

    void StopTheBattle(bool isWin);
    void RecordTheResult(bool isWin);
    int WaveIndex() const;

    Layout _warriorCardTemplate;
    Node* _warriorCardsContainer = nullptr;
    Node* _battlefieldParent = nullptr;
    EnemyAttackManager* _enemyAttackManager = nullptr;
    EnergyGeneratorController* _energyGeneratorController = nullptr;
    BattleLessons* _lessons = nullptr;

    std::optional<BattlefieldServices> _services;
    std::optional<BattlefieldTutorialStepController> _battlefieldTutorialStepController;
    std::vector<WarriorCard*> _warriorCards;
    std::vector<Battlefield*> _activeBattlefields;
    Handle<Battlefield> _battlefield;
    bool _isCompleteInProcess = false;
    Tie _tutorials;
    Ties _subscriptions;
};

} // namespace zembrolt
