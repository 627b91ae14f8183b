/*
 * Equips both castles for a battle and hands out the places where units stand. Init stores the
 * services, calls SetCastles for a first set-up, and then watches the battle flag and the battle
 * data to keep the player's bar up to date between battles. Each side has its own list of free
 * posts, which GetOutPoutPosition takes from and RemoveOutput gives back to.
 */
#include "battle/fields/CastleController.h"

#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "core/utils/RandomValuesUtil.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavigationAgent.h"

#include <algorithm>

namespace zembrolt {
namespace {

// How far each grid of posts reaches from its centre.
constexpr Vec2 AllieGridReach{3, 3};
constexpr Vec2 EnemyGridReach{1, 3};

// The reach counts to both sides of the centre: around (10, 5) a reach of (1, 3) covers x from 9
// to 11 and y from 2 to 8.
std::vector<Vec2> PostsAround(const Node& centre, Vec2 reach)
{
    const Vec2 max = centre.WorldPosition() + reach;
    const Vec2 min = centre.WorldPosition() - reach;
    return RandomValuesUtil::GetRandomPositions(max.x, min.x, max.y, min.y);
}

} // namespace

ZEMBROLT_COMPONENT(CastleController);

void CastleController::Init(const CultureUpgradeDataContainer& cultureUpgradeDataContainer,
                            IPlayerBattleManager& playerBattleManager, IBattleResourcesManager& battleResourcesManager,
                            CompleteBattleAction completeBattle)
{
    _cultureUpgradeDataContainer = &cultureUpgradeDataContainer;
    _playerBattleManager = &playerBattleManager;
    _battleResourcesManager = &battleResourcesManager;
    _completeBattle = std::move(completeBattle);
    // Reads the services and the callback stored above, so it can't move further up.
    SetCastles(BattleType::Protection);
    // Drops the watches of an earlier Init, so a second one doesn't leave each change handled
    // twice.
    _comingHealthWatches.Clear();
    _comingHealthWatches.Add(playerBattleManager.IsBattleOngoing().Subscribe([this] { ShowComingHealth(); }));
    _comingHealthWatches.Add(
        battleResourcesManager.DataManager().OnDataChanged().Subscribe([this] { ShowComingHealth(); }));
}

void CastleController::ShowComingHealth() const
{
    // During a battle the bar belongs to the blows, so a change of the data then mustn't touch it.
    // The new health is shown once the battle has ended.
    if (!_playerBattleManager->IsBattleOngoing().Value())
        AllieCastle().ShowComingHealth(_battleResourcesManager->DataManager().Data().CastleHealthData.Value);
}

void CastleController::SetCastles(BattleType battleType)
{
    CalculatePossibleOutputs();

    const CultureType culture = _playerBattleManager->CurrentCulture();
    const Sprite view = _cultureUpgradeDataContainer->GetAssetsData(culture).View;
    const float allieHealth = _battleResourcesManager->DataManager().Data().CastleHealthData.Value;
    const auto enemyHealth = static_cast<float>(_cultureUpgradeDataContainer->GetData(culture).EnemyCastleHealth);
    // The callback is copied, not moved, because both castles need it and later calls of
    // SetCastles pass it on again.
    AllieCastle().Init(allieHealth, view, battleType, _completeBattle, true);
    EnemyCastle().Init(enemyHealth, view, battleType, _completeBattle, false);
}

void CastleController::CalculatePossibleOutputs()
{
    _allies.FreePosts = PostsAround(*_allies.GridCentre, AllieGridReach);
    _enemies.FreePosts = PostsAround(*_enemies.GridCentre, EnemyGridReach);
}

Vec2 CastleController::GetOutPoutPosition(bool isAlie)
{
    Side& side = isAlie ? _allies : _enemies;
    if (side.FreePosts.empty()) {
        Log::Warning("There isn't any valid output for {}", isAlie ? "alie" : "enemy");
        // The centre isn't taken from the list, so several units may be given this same place
        // while no post is free.
        return side.GridCentre->WorldPosition();
    }
    const Vec2 post = side.FreePosts.front();
    side.FreePosts.erase(side.FreePosts.begin());
    return post;
}

void CastleController::RemoveOutput(bool isAlie, Vec2 position)
{
    // Posts are matched by exact coordinates, so a unit must give back the very position it was
    // handed, not the one it stands at.
    std::vector<Vec2>& posts = (isAlie ? _allies : _enemies).FreePosts;
    // A post given back twice is kept once, or two units could later receive it. With A, B and C
    // free, A and B are taken; when A comes back the list is A, C, and A goes out next.
    if (std::ranges::find(posts, position) == posts.end())
        posts.insert(posts.begin(), position);
}

void CastleController::FitInCastle(NavigationAgent& unit, bool isAlie) const
{
    unit.Warp((isAlie ? _allies : _enemies).Castle->WarriorTransform().WorldPosition());
}

void CastleController::FitInField(NavigationAgent& unit, bool isAlie) const
{
    unit.Warp((isAlie ? _allies : _enemies).FieldPoint->WorldPosition());
}

void CastleController::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    // The values follow the order of Side's members. FreePosts stays empty until
    // CalculatePossibleOutputs fills it.
    _allies = {Require<Castle>("allieCastle"), Require("alieWarriorFieldTransform"), Require("alieOutputTransform")};
    _enemies = {Require<Castle>("enemyCastle"), Require("enemyWarriorFieldTransform"), Require("enemyOutputTransform")};
}

} // namespace zembrolt
