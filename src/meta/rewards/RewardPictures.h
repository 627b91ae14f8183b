#pragma once

#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "engine/base/Process.h"
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"

namespace zembrolt {

/// The picture tables that the views of rewards draw from.
struct RewardPictures {
    PlayerBoosterAssetsDataContainer Boosters = PlayerBoosterAssetsDataContainer::Load();
    CurrenciesVisualDataContainer Currencies = CurrenciesVisualDataContainer::Load();
    RewardElementsVisualDataContainer Elements = RewardElementsVisualDataContainer::Load();

    /// Read once and shared by all views.
    static const RewardPictures& Get() { return Process::Local<RewardPictures>(); }
};

} // namespace zembrolt
