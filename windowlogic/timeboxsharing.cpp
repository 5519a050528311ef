// The model's events that share the moment shown: its times copied as text,
// and a calendar event offered as a file, with the message when it could not
// be written.
#include "timeboxmodel.h"

#include "placeoffset.h"
#include "sharedtimes.h"

namespace windowlogic {

const TimeboxView& TimeboxModel::CopyTimes(const timecalc::HostReading& now) {
    return On(now, [&] {
        if (alarm_.InFront()) return;
        if (std::string text = CopiedTimesAt(moment_.Instant(now)); !text.empty()) view_.effects.copyText = std::move(text);
    });
}

const TimeboxView& TimeboxModel::SaveCalendarEvent(const std::array<std::uint8_t, 16>& uidBytes,
                                                   const timecalc::HostReading& now) {
    return On(now, [&] {
        if (alarm_.InFront() || selected_ < 0) return;
        const std::int64_t moment = moment_.Instant(now);
        const int offset = PlaceOffsetAt(places_[static_cast<std::size_t>(selected_)], moment, &zones_).zoneBias;
        CalendarFileToSave file =
            CalendarFileOf(moment, now.gmtSeconds, offset, uidBytes, words_.meeting, CopiedTimesAt(moment));
        if (!file.fileName.empty())
            view_.effects.saveCalendar = {std::move(file.fileName), std::move(file.contents)};
    });
}

const TimeboxView& TimeboxModel::CalendarNotSaved(const std::string& reason, const timecalc::HostReading& now) {
    return On(now, [&] { view_.effects.message = TimeboxView::Message{Fill(words_.calendarNotSaved, {reason})}; });
}

std::string TimeboxModel::CopiedTimesAt(std::int64_t moment) const {
    if (selected_ < 0) return {};
    return CopiedTimes(moment, PlacesToShare(places_, selected_, pinned_.Pins(), moment, &zones_), HourMinutePattern(),
                       words_.copiedTimesLine);
}

}  // namespace windowlogic
