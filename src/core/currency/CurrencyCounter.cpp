/*
 * Makes a shown amount run toward its bound value instead of jumping. Init subscribes to the value
 * and shows it at once. Each later change reaches CountTo, which starts the Count routine; that
 * moves _counted toward _goal and writes every step to all text fields.
 */
#include "core/currency/CurrencyCounter.h"

#include "core/currency/BigIntegerFormatter.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(CurrencyCounter);
ZEMBROLT_COMPONENT(CurrencyCounterUI);
ZEMBROLT_COMPONENT(CurrencyCounterWorld);

void CurrencyCounter::Init(IUpdatingValue<Currency>& targetCurrency, TextSource getText, int countFps, float duration)
{
    _getText = std::move(getText);
    _countFps = countFps;
    _duration = duration;
    // The lambda refers to the bound value itself. That value clears its subscribers when it is
    // destroyed, so the lambda is not called afterwards.
    _subscription = targetCurrency.Subscribe([this, &targetCurrency] { CountTo(targetCurrency.Value()); });
    _count.Reset();
    _counted = _goal = targetCurrency.Value();
    SetText(_counted);
}

void CurrencyCounter::Dispose()
{
    _subscription.Reset();
}

void CurrencyCounter::AddTextField(Text& textField)
{
    AddTextField(std::make_shared<TextHolderItem>(textField));
}

void CurrencyCounter::AddTextField(std::shared_ptr<ITextHolderItem> holder)
{
    // The text is set before the holder joins the list, so the very first field gets "0".
    holder->SetText(_textFields.empty() ? "0" : _textFields.front()->GetText());
    _textFields.push_back(std::move(holder));
}

void CurrencyCounter::RemoveTextField(const Text& textField)
{
    // Only the first holder on that node is removed. The other overload goes by the holder's
    // address instead.
    const auto holder =
        std::ranges::find_if(_textFields, [&](const auto& field) { return field->IsSame(textField.GetNode()); });
    if (holder != _textFields.end())
        _textFields.erase(holder);
}

void CurrencyCounter::RemoveTextField(const ITextHolderItem& holder)
{
    std::erase_if(_textFields, [&](const auto& field) { return field.get() == &holder; });
}

void CurrencyCounter::SetText(const Currency& currency)
{
    const std::string text = BigIntegerFormatter::Format(currency);
    for (const auto& field : _textFields)
        field->SetText(text);
}

void CurrencyCounter::CountTo(const Currency& newValue)
{
    // Setting an equal value notifies too, and restarting then would recompute a smaller step from
    // the distance left and slow the count.
    if (newValue == _goal)
        return;
    _goal = newValue;
    _count = StartRoutine(Count());
}

Routine CurrencyCounter::Count()
{
    const bool isRising = _counted < _goal;
    // By default the distance is split over 0.5 * 30 = 15 steps and cut to a whole number. From 0
    // to 100 the step is 6, so the goal is reached on the 17th. A distance below 15 would give 0
    // and never move, hence the step of 1.
    Currency step = (_goal - _counted) / (_duration * static_cast<float>(_countFps));
    if (step == 0)
        step = isRising ? 1 : -1;

    while (_counted != _goal) {
        // Min and Max stop the last step at the goal; an overshoot would never meet the loop's
        // test for equality.
        _counted = isRising ? Currency::Min(_counted + step, _goal) : Currency::Max(_counted + step, _goal);
        SetText(_counted);
        co_await WaitForSeconds{1.0 / _countFps};
    }
}

void CurrencyCounterUI::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    Require<Text>();
}

void CurrencyCounterUI::Init(IUpdatingValue<Currency>& targetCurrency, TextSource getText, int countFps, float duration)
{
    // The field must be there before the base Init writes the amount, or it would show "0" until
    // the next change.
    AddTextField(*Require<Text>());
    CurrencyCounter::Init(targetCurrency, std::move(getText), countFps, duration);
}

} // namespace zembrolt
