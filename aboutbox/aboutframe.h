// The About box's globe counter: which globe bitmap the next tick paints.
// The globe turns westward one hour a tick through bitmaps 211, 210, ... 189
// and then starts again at 211; bitmap 212 is not part of the turn.
#pragma once

#include <cstdint>

namespace aboutbox {

class AboutFrameCounter {
public:
    static constexpr std::int16_t kFirst = 211;  // the first bitmap of each turn
    static constexpr std::int16_t kLast = 189;   // the last bitmap of each turn

    // The bitmap number to paint on this tick, [189:211]; moves the counter on.
    // A fresh counter gives 211, 210, ... 189, 211, 210, ...
    std::int16_t Next() {
        if (aboutFrame_ == 0 || aboutFrame_ == kLast - 1) aboutFrame_ = kFirst;
        return aboutFrame_--;
    }
    // AboutFrame as kept between ticks: the bitmap the next tick paints, save
    // that 0 (before the first tick) and 188 (after 189) both stand for 211.
    std::int16_t AboutFrame() const { return aboutFrame_; }

private:
    std::int16_t aboutFrame_ = 0;
};

}  // namespace aboutbox
