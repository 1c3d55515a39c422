#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::misc {

// Geometry, array and text helpers. Angles are radians; canvas y points down, so a growing angle
// turns clockwise on the screen.
class Common {
public:
    using Clock = std::chrono::system_clock;

    static constexpr float ANGLE_TO_180 = 57.295776f;  // degrees per radian
    static constexpr float ANGLE_TO_PI = 0.017453292f; // radians per degree

    // Index of the first equal element, -1 when none.
    static int findArrayValue(const std::vector<int>& arr, int value);
    static int findStringArrayValue(const std::vector<std::string>& arr, const std::string& value);

    // Element-wise copies (the nested forms copy every inner array).
    static std::vector<int> cloneArray(const std::vector<int>& src);
    static std::vector<std::vector<int>> cloneArray(const std::vector<std::vector<int>>& src);
    static std::vector<float> cloneArray(const std::vector<float>& src);
    static std::vector<std::vector<float>> cloneArray(const std::vector<std::vector<float>>& src);
    // A shared array state copied into a new, unshared one; null stays null.
    static IntArray cloneArray(const IntArray& src);

    // Rectangles are top-left corner and size; every comparison is strict, so touching edges miss.
    static bool checkBoxCollision(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
    static bool checkPointCollision(float x1, float y1, float x2, float y2, float w2, float h2);
    // The button is centred on (buttonX, buttonY); its halves are integer halves.
    static bool checkButtonCollision(float buttonX, float buttonY, int buttonWidth, int buttonHeight, float touchX,
                                     float touchY);

    static float distance(float x1, float y1, float x2, float y2);
    // Direction from point 1 to point 2, in -PI..PI.
    static float getAngle(float x1, float y1, float x2, float y2);
    // Unsigned difference along the shorter arc, for angles within 0..2PI.
    static float getAnglesStep(float angle1, float angle2);
    // 0 when equal, +1 when angle2 reaches angle1 the shorter way by growing, else -1.
    static int getAnglesDir(float angle1, float angle2);
    // Degrees to radians in (-PI, PI].
    static float gradToRad(int grad);
    static Vector2 rotatePoint(float x, float y, float angle);
    // The point of the segment origin..end nearest to point.
    static Vector2 findNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point);
    static int numberDir(float num);

    // Wrap-around remainder: 0..total-1 for total > 0, also for negative num. A zero total logs
    // "Incorrect mod total" and returns num.
    static int mod(int num, int total);
    // mod of num truncated towards zero, for any float: within int's range it is
    // mod(static_cast<int>(num), total); beyond it the same remainder of the whole number num is;
    // NaN and the infinities count as 0.
    static int modTruncated(float num, int total);
    // Seconds as "HH:MM" (hours not capped; the seconds below a minute are dropped).
    static std::string secToTime(int value);
    // Decimal text of num with "0"s in front up to minLength characters.
    static std::string seroFormat(int num, int minLength);
    // Greatest common divisor of the absolute values; 1 when both are 0.
    static int gcd(int a, int b);

    // True when now lies strictly between startDate and endDate.
    static bool nowDateInRange(Clock::time_point startDate, Clock::time_point endDate);
    static bool dateInRange(Clock::time_point now, Clock::time_point startDate, Clock::time_point endDate);
    // A local calendar date and time (month 1..12) as a point in time, for the range checks.
    static Clock::time_point localDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
};

} // namespace com::velk::core::misc
