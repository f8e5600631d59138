/*
 * Checks that linksForLoad divides a load by 200 and rounds up, first on chosen boundary values,
 * then for each load from 0 to 200000.
 */
#include "compute/links.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Links, SmallestWholeNumberOfLinks)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},         {1, 1},        {200, 1},  {201, 2},
                                                 {400, 2},       {401, 3},      {1381, 7}, {600, 3},
                                                 {199999, 1000}, {200000, 1000}};
    for (auto [load, links] : cases) {
        SCOPED_TRACE(load);
        EXPECT_EQ(compute::linksForLoad(load), links);
    }
    // Adding 199 makes the integer division round up: 201 gives 400 / 200 = 2, while 200 gives 399
    // / 200 = 1.
    for (int32_t y = 0; y <= 200000; ++y)
        ASSERT_EQ(compute::linksForLoad(y), (y + 199) / 200) << y;
}

} // namespace
