/*
 * Turns rasters into bitmaps, either one on its own thread or a batch shared by the caller and a
 * few helpers. Both ways return jobs that hold futures. An exception thrown while drawing stays in
 * its future until TakePixels collects it.
 */
#include "engine/backend/RasterJob.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace zembrolt {
namespace {

using Clock = std::chrono::steady_clock;

/// Most frames that need anything need a few digits, which take less time than starting a thread.
constexpr std::chrono::milliseconds TimeAlone{2};
constexpr unsigned MostThreads = 4;

Bitmap Rasterize(const Raster& raster)
{
    if (!raster.Source)
        return Bitmap(1, 1, {255, 255, 255, 255});
    return raster.Source->Rasterize(WidthOf(raster), HeightOf(raster), raster.Variant);
}

} // namespace

RasterJob RasterJob::Start(const Raster& raster)
{
    // The thread copies the raster but not the picture behind Source, which must outlive the job.
    return {raster, std::async(std::launch::async, Rasterize, raster)};
}

std::vector<RasterJob> RasterJob::RunAll(std::span<const Raster> rasters)
{
    std::vector<std::packaged_task<Bitmap(const Raster&)>> tasks;
    std::vector<RasterJob> jobs;
    for (const Raster& raster : rasters)
        jobs.push_back({raster, tasks.emplace_back(Rasterize).get_future()});

    std::atomic<std::size_t> next = 0;
    // The clock is checked before an index is claimed, since one claimed and then dropped would
    // leave its future forever unready.
    const auto workUntil = [&](Clock::time_point end) {
        for (std::size_t i = 0; Clock::now() < end && (i = next++) < tasks.size();)
            tasks[i](rasters[i]);
    };
    workUntil(Clock::now() + TimeAlone);

    std::vector<std::jthread> others;
    // The caller counts as one of the four, so at most three helpers start, and none if the core
    // count is unknown and reads 0.
    while (next < tasks.size() && others.size() + 1 < std::min(std::thread::hardware_concurrency(), MostThreads))
        others.emplace_back(workUntil, Clock::time_point::max());
    workUntil(Clock::time_point::max());
    others.clear();
    return jobs;
}

bool RasterJob::IsDone() const
{
    return _pixels.wait_for(Clock::duration::zero()) == std::future_status::ready;
}

Bitmap RasterJob::TakePixels()
{
    try {
        return _pixels.get();
    } catch (const ContentError& error) {
        ReportUncaught(error);
        return Bitmap(WidthOf(_raster), HeightOf(_raster));
    }
}

} // namespace zembrolt
