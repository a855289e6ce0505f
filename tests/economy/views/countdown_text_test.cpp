#include <gtest/gtest.h>

#include "economy/views/limited_time_offers.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;

// The daily deal waits a whole day after a purchase, longer when the clock was set back: its countdown keeps every
// hour, where an offer's short countdown leaves whole days out.
TEST(CountdownTextTest, HoursPastADayAreShownOnlyWhereTheyCount) {
    const struct {
        std::chrono::seconds time;
        const char* hoursLeft;
        const char* clock;
    } cases[] = {
        {24h, "24:00:00", "00:00:00"},
        {30h + 2min + 3s, "30:02:03", "06:02:03"},
        {59s, "00:00:59", "00:00:59"},
        {-5s, "00:00:00", "00:00:00"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FormatHoursLeft(each.time), each.hoursLeft);
        EXPECT_EQ(FormatClockTime(each.time), each.clock);
    }
}

}  // namespace
}  // namespace pitchmoor
