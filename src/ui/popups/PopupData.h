#pragma once

#include "ui/contracts/GameLocation.h"

#include <typeindex>
#include <vector>

namespace zembrolt {

/// A class derived from Popup, as typeid gives it. A subclass is not its base.
using PopupType = std::type_index;

/// Which popups get special treatment. A permanent one is never unloaded.
class IPopupData {
public:
    virtual ~IPopupData() = default;

    virtual bool IsPermanent(std::optional<GameLocation> gameLocation, PopupType popupType) const = 0;
    virtual std::vector<PopupType> GetPermanentPopupsByLocation(GameLocation gameLocation) const = 0;
    virtual std::vector<PopupType> GetInterstitialImmunePopups() const = 0;
};

/// The same lists for every location.
class CommonPopupData : public IPopupData {
public:
    bool IsPermanent(std::optional<GameLocation> gameLocation, PopupType popupType) const override;
    std::vector<PopupType> GetPermanentPopupsByLocation(GameLocation) const override { return CommonPermanentPopups(); }
    std::vector<PopupType> GetInterstitialImmunePopups() const override { return InterstitialImmunePopups(); }

protected:
    virtual std::vector<PopupType> CommonPermanentPopups() const { return {}; }
    virtual std::vector<PopupType> InterstitialImmunePopups() const { return {}; }
};

/// The game's lists: none of its popups is special.
class CustomPopupData final : public CommonPopupData {};

} // namespace zembrolt
