#include "battle/fields/Castle.h"

#include "core/utils/StringExtensions.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(Castle);

void Castle::Init(float health, Sprite view, BattleType battleType, CompleteBattleAction completeBattle, bool isAlie)
{
    _completeBattle = std::move(completeBattle);
    _isAlie = isAlie;
    _view->SetSprite(view);
    _currentHealth = _maxHealth = health;
    UpdateView();
    SetActive(battleType == (isAlie ? BattleType::Protection : BattleType::Invasion));
    _isInitialized = true;
}

void Castle::TakeDamage(float damage)
{
    _currentHealth = std::max(0.0f, _currentHealth - damage);
    UpdateView();
    if (_isInitialized && _currentHealth <= 0) {
        _isInitialized = false;
        _completeBattle(!_isAlie);
    }
}

void Castle::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _view = Require<Image>("view");
    _lifeVisual = Require<Image>("lifeVisual");
    _lifeAmount = Require<Text>("lifeAmount");
    _warriorTransform = Require("warriorTransform");
}

void Castle::UpdateView()
{
    _lifeAmount->SetText(ToCompactString(_currentHealth));
    _lifeVisual->SetFillAmount(_currentHealth / _maxHealth);
}

} // namespace zembrolt
