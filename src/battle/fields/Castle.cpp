/*
 * Keeps a castle's health, draws it, and reports the fall through the callback given to Init. Load
 * records the resting colours and place of the images, and Settle puts these back, so Load must
 * run before anything tints or moves them. Init opens a battle, TakeDamage runs during it, and
 * ShowComingHealth switches to the display between battles, which lasts until the next Init.
 */
#include "battle/fields/Castle.h"

#include "core/utils/StringExtensions.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(Castle);

void Castle::Init(float health, Sprite view, BattleType battleType, CompleteBattleAction completeBattle, bool isAlie)
{
    _completeBattle = std::move(completeBattle);
    _isAlie = isAlie;
    _view->SetSprite(view);
    _isBetweenBattles = false;
    _hasFallenInBattle = false;
    _currentHealth = _maxHealth = health;
    Settle();
    UpdateView();
    SetActive(battleType == (isAlie ? BattleType::Protection : BattleType::Invasion));
    // Arms the report of the fall again for this battle.
    _isInitialized = true;
}

void Castle::TakeDamage(float damage)
{
    _currentHealth = std::max(0.0f, _currentHealth - damage);
    // Between battles a late blow still lowers the health, but the bar already shows the next
    // battle's health and must not be drawn over.
    if (!_isBetweenBattles) {
        UpdateView();
        Flinch();
        // With a share of 0.3 and a full health of 200 the bar warns from 60 down. At 0 the
        // warning ends, as the bar is empty.
        SetWarning(_currentHealth > 0 && _currentHealth <= _lowShare * _maxHealth);
        _hasFallenInBattle = _currentHealth <= 0;
    }
    if (_isInitialized && _currentHealth <= 0) {
        // Cleared before the call, so that a blow landing during the callback can't report the
        // fall twice, and an Init made from it isn't undone afterwards.
        _isInitialized = false;
        // The argument says whether the player wins: false when the player's own castle falls,
        // true for the enemy's.
        _completeBattle(!_isAlie);
    }
}

void Castle::ShowComingHealth(float health)
{
    _isBetweenBattles = true;
    Settle();
    if (_hasFallenInBattle)
        return;
    // Changes the display alone; CurrentHealth() goes on giving what the last battle left.
    _lifeAmount->SetText(ToCompactString(health));
    _lifeVisual->SetFillAmount(1);
}

void Castle::Load(const JsonValue& properties)
{
    properties.AllowOnly({"hitColor", "hitSeconds", "hitDip", "lowShare", "lowColor", "lowPulseColor",
                          "lowPulseSeconds", "lifeMinFill"});
    _hitColor = properties.Get<Color>("hitColor");
    _hitSeconds = properties.Get<float>("hitSeconds");
    _hitDip = properties.Get<float>("hitDip");
    _lowShare = properties.Get<float>("lowShare");
    _lowColor = properties.Get<Color>("lowColor");
    _lowPulseColor = properties.Get<Color>("lowPulseColor");
    _lowPulseSeconds = properties.Get<float>("lowPulseSeconds");
    _lifeMinFill = properties.Get<float>("lifeMinFill");
    _view = Require<Image>("view");
    _lifeVisual = Require<Image>("lifeVisual");
    _lifeAmount = Require<Text>("lifeAmount");
    _warriorTransform = Require("warriorTransform");
    _viewColor = _view->GetColor();
    _lifeColor = _lifeVisual->GetColor();
    _viewHome = _view->GetNode().AnchoredPosition();
}

void Castle::UpdateView()
{
    _lifeAmount->SetText(ToCompactString(_currentHealth));
    // With a least fill of 0.05, a health of 3 out of 200 would fill 0.015 and is drawn as 0.05,
    // while 0 leaves the bar empty.
    _lifeVisual->SetFillAmount(_currentHealth > 0 ? std::max(_currentHealth / _maxHealth, _lifeMinFill) : 0);
}

// Each blow starts it afresh, so a castle under a hail of blows stays tinted.
void Castle::Flinch()
{
    Node& view = _view->GetNode();
    _view->SetColor(_hitColor);
    // Measured from the resting place, not the present one, so overlapping blows don't push the
    // castle further down each time.
    view.SetAnchoredPosition(_viewHome - Vec2(0, _hitDip));
    _flinch = Tween::Sequence()
                  .Append(TweenColor(*_view, _viewColor, _hitSeconds))
                  .Join(TweenAnchoredPosition(view, _viewHome, _hitSeconds))
                  .Play();
}

void Castle::SetWarning(bool isWarning)
{
    // A blow that leaves the warning as it was returns here, so the pulse isn't restarted by every
    // hit.
    if (isWarning == _warning.IsActive())
        return;
    _lifeVisual->SetColor(isWarning ? _lowColor : _lifeColor);
    if (!isWarning) {
        _warning.Reset();
        return;
    }
    const float half = _lowPulseSeconds / 2;
    _warning = Tween::Sequence()
                   .Append(TweenColor(*_lifeVisual, _lowPulseColor, half))
                   .Append(TweenColor(*_lifeVisual, _lowColor, half))
                   .SetLoops(Tween::Forever)
                   .Play();
}

void Castle::Settle()
{
    // The tweens go first, since one still running would write over the colours and place restored
    // below.
    _flinch.Reset();
    _warning.Reset();
    _view->SetColor(_viewColor);
    _view->GetNode().SetAnchoredPosition(_viewHome);
    _lifeVisual->SetColor(_lifeColor);
}

} // namespace zembrolt
