#pragma once

#include "core/observables/UpdatingValue.h"
#include "core/save/BaseDataManager.h"
#include "engine/base/DateTime.h"

namespace zembrolt {

struct BattleProcessDataSaveFormat {
    /// Saved games spell it with two Xs.
    float Game2XXSpeedSec = 0;
    bool IsPremiumActive = false;
    std::int64_t PremiumFeatureFinishDate = 0;
};
BOOST_DESCRIBE_STRUCT(BattleProcessDataSaveFormat, (), (Game2XXSpeedSec, IsPremiumActive, PremiumFeatureFinishDate))

/// The two timed privileges: banked seconds of double speed, and premium until a date of the wall clock.
class BattleProcessData {
public:
    static constexpr float StartingAllowanceSeconds = 120;

    BattleProcessData() = default;
    explicit BattleProcessData(const BattleProcessDataSaveFormat& data);
    operator BattleProcessDataSaveFormat() const;

    IUpdatingValue<float>& Game2xSpeedSec() const { return Game2XSpeedSecLocal; }
    DateTime PremiumFeatureFinishDate() const { return PremiumFeatureFinishDateLocal; }
    IUpdatingValue<bool>& IsPremiumActive() const { return IsPremiumActiveLocal; }

    UpdatingValue<float> Game2XSpeedSecLocal{StartingAllowanceSeconds};
    UpdatingValue<bool> IsPremiumActiveLocal;
    DateTime PremiumFeatureFinishDateLocal = DateTime::Now() - std::chrono::days(1);
};
using IBattleProcessData = const BattleProcessData;

class IBattleProcessDataManager : public virtual IMainDataManager<BattleProcessData> {
public:
    virtual void IncreaseGame2xSpeed(float sec) = 0;
    /// Switches premium on, or lengthens it.
    virtual void IncreasePremiumMinutes(double min) = 0;
};

class BattleProcessDataManager final : public BaseDataManager<BattleProcessData, BattleProcessDataSaveFormat>,
                                       public IBattleProcessDataManager {
public:
    explicit BattleProcessDataManager(IDataManager& dataManager);

    void IncreaseGame2xSpeed(float sec) override;
    /// The one change that is not saved at once, since it comes twice a second.
    void DecreaseGame2xSpeed(float sec);
    void IncreasePremiumMinutes(double min) override;
    void DisablePremiumFeature();
};

} // namespace zembrolt
