/*
 * Collects the names of pressed buttons in click order and joins them into a report.
 */
#include "ui/widgets/CommonButtonsManager.h"

#include "ui/widgets/CommonButton.h"

#include <fmt/format.h>

namespace zembrolt {

std::string ICommonButtonsManager::PressedReport() const
{
    constexpr std::size_t MaxLength = 1024;
    const std::string report = fmt::format("{}", fmt::join(PressedButtons(), ","));
    // Keeps the newest names: of 1030 characters the first 6 go, so the report may begin inside a
    // name.
    return report.size() > MaxLength ? report.substr(report.size() - MaxLength) : report;
}

CommonButtonsManager::CommonButtonsManager(const IPopupBaseManager& popupManager)
{
    _subscription = CommonButton::OnButtonPressed().Subscribe([this, &popupManager](std::string name) {
        if (!popupManager.IsAnyPopupShown())
            _pressedButtons.push_back(std::move(name));
    });
}

} // namespace zembrolt
