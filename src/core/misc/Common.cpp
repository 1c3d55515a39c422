/*
 * Stateless helpers for searching and copying arrays, hit tests, angles, wrapping, number text and
 * dates. Angles are in radians except for the degrees given to gradToRad. The hit tests and the
 * date range compare strictly, so a value exactly on an edge is outside. Wrapping rests on mod,
 * which gradToRad and modTruncated both use to bring negative numbers into range.
 */
#include "core/misc/Common.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::core::misc {

// Gives the first match when the value occurs more than once, and -1 when it is absent.
int Common::findArrayValue(const std::vector<int>& arr, int value) {
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (arr[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Common::findStringArrayValue(const std::vector<std::string>& arr, const std::string& value) {
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (arr[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> Common::cloneArray(const std::vector<int>& src) {
    return src;
}

std::vector<std::vector<int>> Common::cloneArray(const std::vector<std::vector<int>>& src) {
    return src;
}

std::vector<float> Common::cloneArray(const std::vector<float>& src) {
    return src;
}

std::vector<std::vector<float>> Common::cloneArray(const std::vector<std::vector<float>>& src) {
    return src;
}

// The copy gets a vector of its own, so writing to it does not change the source; null stays null.
IntArray Common::cloneArray(const IntArray& src) {
    if (!src) {
        return nullptr;
    }
    return std::make_shared<std::vector<int>>(*src);
}

// Boxes that only touch do not collide: with x1 = 0, w1 = 10 and x2 = 10, the test 10 < 10 fails.
bool Common::checkBoxCollision(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return y2 < y1 + h1 && x2 < x1 + w1 && x1 < x2 + w2 && y1 < y2 + h2;
}

bool Common::checkPointCollision(float x1, float y1, float x2, float y2, float w2, float h2) {
    return x2 < x1 && x1 < x2 + w2 && y2 < y1 && y1 < y2 + h2;
}

// The button position is its centre. The halves are whole numbers, so an odd width sits off
// centre: width 5 spans from buttonX - 2 to buttonX + 3.
bool Common::checkButtonCollision(float buttonX, float buttonY, int buttonWidth, int buttonHeight, float touchX,
                                  float touchY) {
    float left = buttonX - static_cast<float>(buttonWidth / 2);
    float top = buttonY - static_cast<float>(buttonHeight / 2);
    return left < touchX && touchX < left + static_cast<float>(buttonWidth) && top < touchY &&
           touchY < top + static_cast<float>(buttonHeight);
}

float Common::distance(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2;
    float dy = y1 - y2;
    return Math::sqrt(dx * dx + dy * dy);
}

float Common::getAngle(float x1, float y1, float x2, float y2) {
    return Math::atan2(y2 - y1, x2 - x1);
}

// The shorter way round, for angles at most one turn apart: a difference of 6 becomes about 0.283.
float Common::getAnglesStep(float angle1, float angle2) {
    float d = Math::abs(angle2 - angle1);
    return d > Math::PI ? 6.2831855f - d : d;
}

// The sign of the shorter turn from angle2 to angle1. For angle1 = 0.1 and angle2 = 6 the result
// is 1, because going up from 6 passes the full turn and soon meets 0.1.
int Common::getAnglesDir(float angle1, float angle2) {
    if (angle1 == angle2) {
        return 0;
    }
    if ((angle2 < angle1 && angle1 < angle2 + Math::PI) || angle1 + Math::PI < angle2) {
        return 1;
    }
    return -1;
}

// Wraps to 0..359 first, then moves the upper half below zero: 270 and -90 both give about -1.57.
float Common::gradToRad(int grad) {
    float r = static_cast<float>(mod(grad, 360)) * Math::PI / 180.0f;
    return r > Math::PI ? r - 6.2831855f : r;
}

Vector2 Common::rotatePoint(float x, float y, float angle) {
    float c = Math::cos(angle);
    float s = Math::sin(angle);
    return {x * c - y * s, y * c + x * s};
}

Vector2 Common::findNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point) {
    float dx = end.x - origin.x;
    float dy = end.y - origin.y;
    float length = Math::sqrt(dx * dx + dy * dy);
    // Such a short line has no usable direction, and dividing by its length could give NaN.
    if (length < 0.00001f) {
        return origin;
    }
    dx /= length;
    dy /= length;
    // Distance along the line of the point's projection, clamped so the result stays between the
    // ends. For a line from (0, 0) to (10, 0) and point (12, 5), t is 12, cut to 10.
    float t = (point.x - origin.x) * dx + (point.y - origin.y) * dy;
    if (t < 0.0f) {
        t = 0.0f;
    } else if (t > length) {
        t = length;
    }
    return {origin.x + dx * t, origin.y + dy * t};
}

int Common::numberDir(float num) {
    if (num > 0.0f) {
        return 1;
    }
    if (num < 0.0f) {
        return -1;
    }
    return 0;
}

// For a positive total the result lies in 0..total-1, also for negative numbers. A zero total is
// logged and returns num unchanged.
int Common::mod(int num, int total) {
    if (total == 0) {
        platform::Log::line("Incorrect mod total");
        return num;
    }
    if (num >= 0) {
        return num % total;
    }
    // Wide integers: |INT_MIN| and k * total must not overflow.
    std::int64_t n = num;
    std::int64_t t = total;
    // Enough totals to lift n above zero: for -7 and 5, k is 2 and v is 3. An exact multiple such
    // as -10 gives v = 5, which the last remainder turns into 0.
    std::int64_t k = (-n) / t + 1;
    std::int64_t v = k * t + n;
    return static_cast<int>(v % t);
}

// NaN and infinities count as 0. The fraction goes before the wrap: -7.8 with total 5 becomes -7,
// fmod leaves -2, and mod makes it 3.
int Common::modTruncated(float num, int total) {
    const float whole = std::isfinite(num) ? std::trunc(num) : 0.0f;
    if (total == 0) {
        // Said once by mod, with the number held inside int's range.
        return mod(static_cast<int>(std::clamp(static_cast<double>(whole), -2147483648.0, 2147483647.0)), 0);
    }
    // The remainder of a whole number is exact in double, and lies within int's range.
    return mod(static_cast<int>(std::fmod(static_cast<double>(whole), static_cast<double>(total))), total);
}

// Hours and minutes only, the seconds are dropped: 3725 gives "01:02". From 36000, ten hours, the
// hours need no leading zero.
std::string Common::secToTime(int value) {
    int hours = value / 3600;
    int minutes = value / 60 - hours * 60;
    std::string text;
    if (value < 36000) {
        text += "0";
    }
    text += std::to_string(hours);
    text += ":";
    if (minutes < 10) {
        text += "0";
    }
    text += std::to_string(minutes);
    return text;
}

// Pads with leading zeros, so 7 at length 3 is "007"; longer numbers are never cut.
std::string Common::seroFormat(int num, int minLength) {
    std::string text = std::to_string(num);
    if (static_cast<int>(text.size()) < minLength) {
        text.insert(0, static_cast<std::size_t>(minLength) - text.size(), '0');
    }
    return text;
}

int Common::gcd(int a, int b) {
    // Exact absolute values (a float round trip would lose digits above 2^24).
    std::int64_t x = std::llabs(static_cast<long long>(a));
    std::int64_t y = std::llabs(static_cast<long long>(b));
    std::int64_t m = x > y ? x : y;
    std::int64_t n = x > y ? y : x;
    // Both inputs are zero; 1 lets a caller divide by the result.
    if (m == 0) {
        return 1;
    }
    std::int64_t result = 0;
    // Euclid's method, reducing m and n in turn until one is zero: 18 and 12 become 6 and 12, then
    // 6 and 0, giving 6.
    while (true) {
        if (n == 0) {
            result = m;
            break;
        }
        m %= n;
        if (m == 0) {
            result = n;
            break;
        }
        n %= m;
    }
    // Only gcd(INT_MIN, 0) and gcd(INT_MIN, INT_MIN) exceed an int.
    return result > INT_MAX ? INT_MAX : static_cast<int>(result);
}

bool Common::nowDateInRange(Clock::time_point startDate, Clock::time_point endDate) {
    return dateInRange(Clock::now(), startDate, endDate);
}

bool Common::dateInRange(Clock::time_point now, Clock::time_point startDate, Clock::time_point endDate) {
    return startDate < now && now < endDate;
}

// Takes the full year and a month counted from 1, which the C structure stores as years since 1900
// and months from 0. mktime carries fields past their range, so January 32 becomes February 1.
Common::Clock::time_point Common::localDateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // let the C library decide whether summer time applies
    return Clock::from_time_t(std::mktime(&local));
}

} // namespace com::velk::core::misc
