/*
 * Cuts a range of rows into contiguous bands and runs a callback over them in parallel threads.
 * bandCount derives from the pixel count the number that forEachBand takes.
 */
#include "diagram/bands.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace diagram {

namespace {

constexpr long long kPixelsPerBand = 256 * 1024;
constexpr int kMostBands = 8;

} // namespace

void forEachBand(int rows, int count,
                 const std::function<void(int band, int first, int last)> &work)
{
    count = std::clamp(count, 1, std::max(rows, 1));
    // The product is taken in long long so that it cannot overflow int; 10 rows in 4 bands start
    // at 0, 2, 5 and 7.
    const auto first = [&](int k) {
        return static_cast<int>(static_cast<long long>(rows) * k / count);
    };
    std::vector<std::thread> threads;
    std::vector<int> left;
    for (int k = 1; k < count; ++k) {
        try {
            threads.emplace_back(work, k, first(k), first(k + 1));
        } catch (const std::system_error &) {
            left.push_back(k);
        }
    }
    work(0, first(0), first(1));
    for (const int k : left)
        work(k, first(k), first(k + 1));
    for (std::thread &thread : threads)
        thread.join();
}

int bandCount(long long pixels)
{
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // 1920 x 1080 pixels give 7 bands on eight cores, 4 on four.
    return static_cast<int>(
        std::clamp<long long>(pixels / kPixelsPerBand, 1, std::min(cores, kMostBands)));
}

} // namespace diagram
