// The three bands of a place's day that the pinned places show: working
// hours, off hours and night (workinghours.h says where each begins).
#pragma once

namespace windowlogic {

enum class Band { WorkingHours, OffHours, Night };

}  // namespace windowlogic
