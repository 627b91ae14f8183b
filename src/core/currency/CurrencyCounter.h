#pragma once

#include "core/currency/Currency.h"
#include "core/currency/TextHolderItem.h"
#include "core/observables/UpdatingValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace zembrolt {

/// Text bound to an amount, which counts to each new value in small steps of game time, also while it is hidden. A
/// new value takes over from the amount then shown, so the text always ends on the bound one.
class CurrencyCounter : public Component {
public:
    using TextSource = std::function<std::string(const Currency&)>;

    static constexpr int DefaultCountFps = 30;
    static constexpr float DefaultDuration = 0.5f;

    /// Binds the amount, in place of any earlier one, and shows it at once. The counter keeps `getText`, but always
    /// shows the BigIntegerFormatter's text.
    virtual void Init(IUpdatingValue<Currency>& targetCurrency, TextSource getText = {}, int countFps = DefaultCountFps,
                      float duration = DefaultDuration);
    /// Unbinds the amount. A count under way goes on to its end.
    void Dispose();

    /// The new field starts with the text of the first one.
    void AddTextField(Text& textField);
    void AddTextField(std::shared_ptr<ITextHolderItem> holder);
    void RemoveTextField(const Text& textField);
    void RemoveTextField(const ITextHolderItem& holder);

    void SetText(const Currency& currency);

private:
    void CountTo(const Currency& newValue);
    Routine Count();

    int _countFps = DefaultCountFps;
    float _duration = DefaultDuration;
    TextSource _getText;
    std::vector<std::shared_ptr<ITextHolderItem>> _textFields;
    Currency _counted;
    Currency _goal;
    Tie _subscription;
    Tie _count;
};

/// A counter that shows its amount in the Text of its own node.
class CurrencyCounterUI : public CurrencyCounter {
public:
    void Load(const JsonValue& properties) override;
    void Init(IUpdatingValue<Currency>& targetCurrency, TextSource getText = {}, int countFps = DefaultCountFps,
              float duration = DefaultDuration) override;
};

/// The same for a text that stands in the world.
class CurrencyCounterWorld final : public CurrencyCounterUI {};

} // namespace zembrolt
