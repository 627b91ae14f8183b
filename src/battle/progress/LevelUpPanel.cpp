/*
 * Shows a banner for a gained level and pays its diamonds. A change of the level calls OnLevelUp,
 * which fixes the amount and the texts, begins the grant and waits until no popup is shown. Show
 * then starts the fade, and FlyDiamonds releases the grant and sees to the payment, with flying
 * icons if the factory is there. _isShowing covers the whole span up to FlyDiamonds, and a level
 * gained within it is paid without a banner.
 */
#include "battle/progress/LevelUpPanel.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/progress/UserProgressManager.h"
#include "core/commands/Commands.h"
#include "core/commands/Run.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/contracts/IPopupBaseManager.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {
namespace {

constexpr float FadeSeconds = 1;
constexpr float StaySeconds = 1;
constexpr float ParticleSeconds = 1.2f;

} // namespace

ZEMBROLT_COMPONENT(LevelUpPanel);

void LevelUpPanel::Load(const JsonValue& properties)
{
    AnimatedPanel::Load(properties);
    _currencyText = Require<Text>("currencyText");
    _levelText = Require<Text>("levelText");
    _particleObject = Require("particleObject");
    _targetTransform = Require("targetTransform");
}

void LevelUpPanel::Init(ISoundManager& soundManager, ICurrenciesManager& currenciesManager,
                        IUserProgressManager& userProgressManager,
                        CollectableAnimationUiFactory& collectableAnimationUiFactory, IPopupBaseManager& popupManager)
{
    AnimatedPanel::Init();
    _soundManager = &soundManager;
    _currenciesManager = &currenciesManager;
    _userProgressManager = &userProgressManager;
    _collectableAnimationUiFactory = collectableAnimationUiFactory;
    _popupManager = &popupManager;
    _levelSubscription = userProgressManager.DataManager().Data().Level().Subscribe([this] { OnLevelUp(); });
}

void LevelUpPanel::OnLevelUp()
{
    // A banner that is up, or waits, goes on showing what it will pay.
    if (std::exchange(_isShowing, true)) {
        // Pays the further level at once. If the first level brings 5 diamonds and the next 10,
        // the 10 are added here and the 5 come with the banner.
        OnAnimationStartFailed();
        return;
    }
    // Read once and carried through to the payment, so the text and the sum agree even if another
    // level is reached while the banner waits.
    const int diamonds = _userProgressManager->GetProgressServerData().Diamonds;
    _currencyText->SetText(fmt::format("+{} <sprite=1>", diamonds));
    _levelText->SetText(fmt::to_string(_userProgressManager->DataManager().Data().Level().Value()));
    _grant = PendingGrant::Begin();
    // Cleared before the subscription below, as a flag left set by an earlier quit would end the
    // wait for popups at once.
    _isQuitting = false;
    // Quitting ends the wait below even with a popup open, so that Show runs and the payment isn't
    // held up by it.
    _quitSubscription = PendingGrant::CollectOnQuit(Guard([this] { _isQuitting = true; }));
    // The last kill of a battle brings its level before the result opens in the same frame, so the popups are asked
    // at the frame's end.
    Run(*this, Sequence(Delay(0, 1),
                        While(
                            *this, [this] { return _popupManager->IsAnyPopupShown() && !_isQuitting; },
                            [] { return Delay(0, 1); }),
                        Do(*this, [this, diamonds] { Show(diamonds); })));
}

// Despite its name it is the payment without a banner, and reads the reward of the level that has
// just been reached.
void LevelUpPanel::OnAnimationStartFailed()
{
    _currenciesManager->AddCurrency(CurrencyType::HardCurrency, _userProgressManager->GetProgressServerData().Diamonds);
}

void LevelUpPanel::Show(int diamonds)
{
    // The quit flag matters to the wait alone, and that is over here.
    _quitSubscription.Reset();
    ShowWithFadeAnimation([this, diamonds] { FlyDiamonds(diamonds); }, [this] { SendParticle(); }, FadeSeconds,
                          StaySeconds);
}

void LevelUpPanel::SendParticle()
{
    _particleObject->SetActive(true);
    Keep(TweenMove(*_particleObject, _targetTransform->WorldPosition(), ParticleSeconds)
             .SetEase(Ease::Linear)
             // Also when a change of location stops it on its way.
             .OnKill([this, home = _particleObject->AnchoredPosition()] {
                 // The place was noted while the tween was being built, before it moved anything,
                 // so the next flight starts from the same spot.
                 _particleObject->SetAnchoredPosition(home);
                 _particleObject->SetActive(false);
             })
             .Play());
}

void LevelUpPanel::FlyDiamonds(int diamonds)
{
    // From here on a new level gets a banner of its own, even if the icons of this one are still
    // flying.
    _isShowing = false;
    _grant.Release();
    // Both ways below use this one closure, so the sound and the amount are the same with and
    // without icons.
    const auto pay = Guard([this, diamonds] {
        _soundManager->PlaySfx(SfxText::CoinsCollect);
        _currenciesManager->AddCurrency(CurrencyType::HardCurrency, diamonds);
    });
    // Without the icons the diamonds still come.
    if (!_collectableAnimationUiFactory) {
        pay();
        return;
    }
    // The command receives the payment as its callback, so it isn't made here as well; that would
    // add the diamonds twice.
    Run(*_collectableAnimationUiFactory,
        _collectableAnimationUiFactory->GetAnimationCommand(CollectableItemType::Diamond, diamonds,
                                                            DescriptionContainer().WorldPosition(), pay));
}

} // namespace zembrolt
