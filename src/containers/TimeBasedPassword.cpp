/*
 * Maps a calendar day to six digits as day number times Multiplier plus Key, and maps such digits
 * back to the day. Both directions share the date range and the two constants, so changing one of
 * them affects both.
 */
#include "src/containers/TimeBasedPassword.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace satchel {

namespace {

constexpr int kBaseYear = 2024;
constexpr int kRangeYears = 100;
// What every day outside the range opens with.
constexpr const char* kFallbackPassword = "264713";

}  // namespace

DateTime TimeBasedPassword::BaseDate() {
    return DateTime::FromParts(kBaseYear, 1, 1);
}

DateTime TimeBasedPassword::MaxDate() {
    return DateTime::FromParts(kBaseYear + kRangeYears, 1, 1);
}

std::int64_t TimeBasedPassword::DaysInRange() {
    return (MaxDate() - BaseDate()).Days();
}

bool TimeBasedPassword::IsSixDigits(std::string_view text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TimeBasedPassword::GeneratePassword(DateTime date) {
    DateTime day = date.Date();
    if (day < BaseDate() || day >= MaxDate()) {
        DateTime lastDay = MaxDate() - TimeSpan::FromDays(1);
        Log::Warning("[TimeBasedPassword] 日期 " + day.Format("yyyy/M/d") + " 超出有效范围 (" +
                     BaseDate().Format("yyyy-MM-dd") + " to " + lastDay.Format("yyyy-MM-dd") +
                     ")。");
        return kFallbackPassword;
    }
    auto dayNumber = static_cast<std::int32_t>((day - BaseDate()).Days());
    // Day number 30, 31 January 2024, gives 30 * 23 + 99383 = 100073. The last day in range is
    // number 36523 and gives 939412, so six digits always suffice; smaller results are padded with
    // a zero.
    return Format("{0:D6}", dayNumber * Multiplier + Key);
}

std::string TimeBasedPassword::GeneratePasswordForToday() {
    return GeneratePassword(DateTime::Now());
}

bool TimeBasedPassword::TryReversePasswordToDate(std::string_view password,
                                                 DateTime& generatedDate) {
    generatedDate = DateTime();
    if (!IsSixDigits(password)) return false;
    std::int32_t value = 0;
    for (char digit : password) value = value * 10 + (digit - '0');
    // Key is a multiple of Multiplier, so a daily code divides evenly: 100073 / 23 = 4351, less
    // 4321 gives day 30. The lower bound keeps the day number from going negative.
    if (value % Multiplier != 0 || value < Key) return false;
    std::int32_t dayNumber = value / Multiplier - Key / Multiplier;
    if (dayNumber >= DaysInRange()) return false;
    generatedDate = BaseDate() + TimeSpan::FromDays(dayNumber);
    return true;
}

}  // namespace satchel
