/*
 * Runs a battle from the opening of the location to the recording of the result. Init stores the
 * services, prepares the components and the field, and subscribes to the HUD, the quit action and
 * the player's progress, and those events drive the rest. Card taps and enemy waves both end up in
 * GenerateWarrior, the taps after paying in energy. A win, a loss and a quit all go through
 * CompleteBattle, which stops the battle, shows the coins popup and then records the result. A
 * flag keeps a second end out until that is done.
 */
#include "battle/battlefield/BattlefieldController.h"

#include "battle/battlefield/BattleLessons.h"
#include "battle/cards/WarriorCard.h"
#include "battle/energy/EnergyGeneratorController.h"
#include "battle/fields/Battlefield.h"
#include "battle/fields/BattlefieldAssetsDataContainer.h"
#include "battle/progress/UserProgressManager.h"
#include "battle/resources/BattleResourcesManager.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/warriors/WarriorGeneratorManager.h"
#include "battle/waves/EnemyAttackManager.h"
#include "core/commands/Commands.h"
#include "core/currency/CurrenciesDataManager.h"
#include "engine/base/Log.h"
#include "hud/HudManager.h"
#include "hud/SectionPanelsController.h"
#include "hud/settings/ISupportManager.h"
#include "shell/online/BrevalloDrossellManager.h"
#include "ui/sound/ISoundManager.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {
namespace {

// Given only when the waves start at once. A battle that still has the spawn lesson ahead gets the
// lesson's energy instead.
constexpr int StartingEnergy = 3;

} // namespace

ZEMBROLT_COMPONENT(BattlefieldController);

void BattlefieldController::Load(const JsonValue& properties)
{
    properties.AllowOnly({"warriorCard"});
    _warriorCardTemplate = properties.Get<Layout>("warriorCard");
    _warriorCardsContainer = Require("warriorCardsContainer");
    _battlefieldParent = Require("battlefieldParent");
    _enemyAttackManager = Require<EnemyAttackManager>();
    _energyGeneratorController = Require<EnergyGeneratorController>("energyGeneratorController");
    _lessons = Require<BattleLessons>();
}

// The location

void BattlefieldController::Init(GameLocationData gameLocationData, const BattlefieldServices& services)
{
    // Stored first, because SetBattlefield, Subscribe and the later callbacks all read the
    // services from here.
    _services.emplace(services);
    SceneController::Init(gameLocationData, services.Sound, services.Popups, services.LocationChange, services.Hud,
                          services.TutorialStepController);
    _energyGeneratorController->Init(services.BattleResources, services.PlayerBattle.IsBattleOngoing());
    // The waves field their units through the same GenerateWarrior as the cards, with Invasion as
    // the battle type.
    _enemyAttackManager->Init(services.PlayerBattle, services.EnemyBattle, services.RemoteConfig,
                              std::bind_front(&BattlefieldController::GenerateInvasionWarrior, this));
    // Made before the lessons receive a reference to it, and before Subscribe, whose location
    // callback uses it.
    _battlefieldTutorialStepController.emplace(services.Camera, services.Tutorials, services.Popups, services.Hud,
                                               services.EnemyBattle, services.UiElements);
    _lessons->Init(services.Tutorials, *_battlefieldTutorialStepController, services.BattleResources);

    _warriorCardsContainer->Parent()->SetActive(false);
    SetBattlefield();
    SetTutorialStepController(*_battlefieldTutorialStepController);
    Subscribe();
}

void BattlefieldController::Subscribe()
{
    // A one-time action, so the opening tutorials are looked at after the coming location change
    // and not after later ones.
    _subscriptions.Add(LocationChangeBaseManager().OnLocationChangeCallback().SetOneTimeAction(
        [this] { _battlefieldTutorialStepController->CheckToStartStartIntroTutorial(); }));
    _subscriptions.Add(
        HudManager().SectionPanelsController().BattleStartAction().Subscribe([this] { StartTheBattle(); }));
    // Quitting counts as a loss and takes the same path as one, with the popup and the recorded
    // result.
    _subscriptions.Add(_services->Support.OnBattleQuitAction().Subscribe([this] { CompleteBattle(false); }));
    // Evolving changes the current culture and a new universe changes the whole list of cultures.
    // Either way the fields are built anew.
    _subscriptions.Add(_services->PlayerBattle.OnEvolved().Subscribe([this] { SetBattlefield(); }));
    _subscriptions.Add(_services->PlayerBattle.OnUniverseChanged().Subscribe([this] { SetBattlefield(); }));
}

void BattlefieldController::Dispose()
{
    _energyGeneratorController->Dispose();
    // The optional stays empty until Init has run, so a Dispose without an Init must not reach
    // into it.
    if (_battlefieldTutorialStepController)
        _battlefieldTutorialStepController->Dispose();
    _subscriptions.Clear();
    _tutorials.Reset();
}

void BattlefieldController::SetBattlefield()
{
    // The member list is emptied before the nodes are destroyed, so it keeps no pointer to a field
    // that is gone.
    for (Battlefield* const field : std::exchange(_activeBattlefields, {}))
        field->GetNode().Destroy();

    // The fields of past cultures stay hidden, and a picture that is not drawn takes no memory.
    IPlayerBattleManager& player = _services->PlayerBattle;
    // Fields are made in the order of the universe's cultures, up to and including the current
    // one: a player in the third culture gets three fields, and those of later cultures are not
    // built.
    for (const CultureType culture : BattleTypeUtil::GetUniverseCultureTypes(player.CurrentUniverse())) {
        const Layout& layout = _services->BattlefieldAssets.GetAssetsData(player.CurrentUniverse(), culture).Template;
        Battlefield& field = *_activeBattlefields.emplace_back(&layout.Instantiate<Battlefield>(*_battlefieldParent));
        field.Init(_services->CultureUpgrades, player, _services->BattleResources,
                   [this](bool isWin) { CompleteBattle(isWin); });
        if (culture == player.CurrentCulture())
            break;
    }
    SetActiveBattlefield();
}

void BattlefieldController::SetActiveBattlefield()
{
    const CultureType culture = _services->PlayerBattle.CurrentCulture();
    for (Battlefield* const field : _activeBattlefields) {
        // Matched by the field's own culture type and not by its place in the list, so the type
        // inside each layout has to agree with the culture it is filed under. CheckFields tests
        // exactly that.
        const bool isCurrent = field->BattlefieldCultureType() == culture;
        field->SetBattlefieldState(isCurrent);
        if (isCurrent)
            _battlefield = field;
    }
    if (!_battlefield)
        Log::Warning("{} Battlefield doesn't exist", culture);
}

// Starting a battle

void BattlefieldController::StartTheBattle()
{
    _services->PlayerBattle.ChangeBattleState(true);
    _services->PlayerBattle.OnBattleStart();
    _battlefield->CastleController().SetCastles(BattleType::Protection);
    _services->Currencies.UpdateCurrentBattleCurrency(0, true);
    // The cards have to exist before TryStartTutorials below, which hands the first card's button
    // to the lessons.
    CreateWarriorsCard();
    _warriorCardsContainer->Parent()->SetActive(true);
    _energyGeneratorController->OnBattleStart();

    // The enemy waits until the player has learned to field a warrior.
    ITutorialManager& tutorials = _services->Tutorials;
    // Read once and passed on, because the lesson completes this step while it runs. The starting
    // energy, the immediate attack and the later release of the waves must all follow the same
    // answer, or the waves could start twice or not at all.
    const bool areWavesHeld = !tutorials.IsStepComplete(TutorialsStepName::WarriorGenerate);
    if (!areWavesHeld) {
        _services->BattleResources.IncreaseEnergy(StartingEnergy);
        _enemyAttackManager->StartAttack();
    }
    if (!tutorials.IsStepComplete(TutorialsStepName::Intro))
        tutorials.CompleteStep(TutorialsStepName::Intro);

    // Read before the lessons start, so a battle that opens with the battlefield intro still to be
    // completed is reported as a tutorial.
    const bool isRegular = tutorials.IsStepComplete(TutorialsStepName::BattlefieldIntro);
    _services->Publisher.OnLevelStateChanged(BDLevelStateType::Start,
                                             isRegular ? EBdLevelType::Regular : EBdLevelType::Tutorial, WaveIndex());
    TryStartTutorials(areWavesHeld);
}

void BattlefieldController::CreateWarriorsCard()
{
    const auto onTap = Guard([this](const WarriorUnitData& warrior) { OnCardTapped(warrior); });
    const auto fill = [&](WarriorCard& card, const WarriorUnitData& member) {
        // The card keeps this pointer to the energy count and listens to it until StopTheBattle
        // disposes the card.
        card.Init(member, _services->Warriors, _services->WarriorVisuals, onTap,
                  &_services->BattleResources.EnergyCount());
    };
    const std::vector<WarriorUnitData>& squad = _services->BattleResources.DataManager().Data().SelectedWarriors;
    FillViews(_warriorCards, _warriorCardTemplate, *_warriorCardsContainer, squad, fill);
}

void BattlefieldController::TryStartTutorials(bool areWavesHeld)
{
    const auto releaseWaves = [this] { _enemyAttackManager->StartAttack(); };
    // Needs at least one card, as the lesson points at the first. When the waves are held, their
    // release is the last part of the sequence, so the enemy comes once the lessons are over.
    // Resetting _tutorials drops the release too, so an attack cannot begin after the battle has
    // been stopped. When the waves are not held, the attack is already running and nothing is
    // added.
    Run(_tutorials, Sequence(_lessons->GetLessonsCommand(_warriorCards.front()->InnerButton()),
                             areWavesHeld ? Do(*this, releaseWaves) : nullptr));
}

// Fighting

void BattlefieldController::OnCardTapped(const WarriorUnitData& warrior)
{
    // The click is heard only if a warrior was fielded, so a tap without enough energy stays
    // silent.
    if (GenerateWarrior(warrior, BattleType::Protection))
        SoundManager().PlaySfx(SfxText::ButtonClick);
}

bool BattlefieldController::GenerateWarrior(const WarriorUnitData& data, BattleType battleType)
{
    // Payment comes before the unit is made: with 3 energy and a cost of 4 the method returns here
    // and nothing appears on the field.
    if (data.IsAllie) {
        const int cost = _services->Warriors.GetWarriorElementData(data).WarriorsMarketData.EnergyCost;
        if (!_services->BattleResources.TryDecreaseEnergy(cost))
            return false;
    }
    _services->WarriorGenerator.GenerateUnit(
        data, {.Castles = _battlefield->CastleController(),
               .BattleType = battleType,
               .OnEnemyKill = Guard([this](const WarriorElementData& killer) { OnEnemyKill(killer); }),
               .CompleteBattle = Guard([this](bool isWin) { CompleteBattle(isWin); })});
    return true;
}

void BattlefieldController::OnEnemyKill(const WarriorElementData& killer)
{
    const WarriorsMarketData& reward = killer.WarriorsMarketData;
    // The coins go to the currency of the current battle. The same ProgressXp is then used twice:
    // for the user's progress, whose increment is a command and has to be run, and for the extra
    // experience of the player's battle.
    _services->Currencies.UpdateCurrentBattleCurrency(reward.KillRewardCost);
    Run(*this, _services->UserProgress.IncrementProgress(reward.ProgressXp));
    _services->PlayerBattle.TryAddExtraXp(reward.ProgressXp);
}

// Ending a battle

void BattlefieldController::CompleteBattle(bool isWin)
{
    // Sets the flag and reads its old value in one step, so the first end wins: a quit during the
    // popup of a victory does not turn it into a loss. RecordTheResult lowers the flag again.
    if (std::exchange(_isCompleteInProcess, true))
        return;

    // Units stay on the field behind the popup, so they are returned only after it closes.
    Run(*this, Sequence(Do(*this, [this, isWin] { StopTheBattle(isWin); }),
                        _services->PlayerBattle.GetCoinsCollectPopup(isWin),
                        Do(*this, [this, isWin] { RecordTheResult(isWin); }),
                        _battlefieldTutorialStepController->GetOpenResourcesTutorialCommand(),
                        _battlefieldTutorialStepController->GetOpenCultureInfoTutorialCommand()));
}

void BattlefieldController::StopTheBattle(bool isWin)
{
    // Sent before RecordTheResult passes the result on, so the index is the one that the battle
    // was fought with.
    _services->Publisher.OnLevelStateChanged(isWin ? BDLevelStateType::Complete : BDLevelStateType::Failed,
                                             EBdLevelType::Regular, WaveIndex());
    _services->PlayerBattle.ChangeBattleState(false);
    _energyGeneratorController->StopEnergyGeneration();
    _enemyAttackManager->StopAttack();
    _warriorCardsContainer->Parent()->SetActive(false);
    // This ends the cards' listening to the energy count. The next battle connects them again
    // through Init.
    for (WarriorCard* const card : _warriorCards)
        card->Dispose();

    // The pause button can be reached between two lessons. What is left of them waits for the next battle.
    _tutorials.Reset();
    // Follows the reset, so that no part of the lessons is still running when the hint is hidden
    // and the step is paused.
    _lessons->Interrupt();
}

void BattlefieldController::RecordTheResult(bool isWin)
{
    // Each return makes the others look for a target, and report a win if there is none. The flag still mutes that.
    _services->WarriorGenerator.ReturnAllUnits();
    _services->EnemyBattle.OnBattleComplete(isWin);
    _services->PlayerBattle.OnBattleComplete();
    // Lowered after both managers have the result, so an end reported during those calls is still
    // ignored. The tutorials that follow in the sequence run with the flag down, so a battle
    // started meanwhile can end as usual.
    _isCompleteInProcess = false;
}

int BattlefieldController::WaveIndex() const
{
    return _services->EnemyBattle.EnemyBattleDataManager().Data().WaveIndex().Value();
}

} // namespace zembrolt
