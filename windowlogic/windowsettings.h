// The settings the main window keeps between runs, read back into the
// values start-up uses: the window's placement (twips), the selected list
// position, the format item and the day-and-night choice. Stored texts may be anything; each reading
// gives an orderly value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace windowlogic {

// The window's settings as stored (texts; absent: never stored).
struct StoredSettings {
    std::optional<std::string> defaultRow;  // "Default"
    std::optional<std::string> timeFormat;  // "TimeFormat"
    std::optional<std::string> dayNight;    // "DayNight"
    std::vector<std::string> pinned;        // "Pinned": list texts in pin order
    std::vector<std::string> cities;        // "Cities": the added cities' entries (citysettings.h)
    std::optional<std::string> panel;       // "Panel"
};

// The settings to store at shutdown.
struct SettingsToSave {
    int row = -1;           // "Default"
    int format = -1;        // "TimeFormat"; -1: none checked, not saved
    bool dayNight = false;  // "DayNight"
    std::vector<std::string> pinned;  // "Pinned"
    std::vector<std::string> cities;  // "Cities", in the order added
    bool panel = false;     // "Panel"
};

// A window edge pair in twips.
struct Placement {
    double left = 0;  // twips
    double top = 0;   // twips
};

// The largest distance of a window edge from the screen origin that the
// window system is asked to take, twips (32767 pixels).
inline constexpr double kEdgeLimitTwips = 32767.0 * 15;

// One stored edge: absent -> the centred position; a single-precision number
// -> that number; not a number, or not a usable position (infinite, NaN,
// beyond kEdgeLimitTwips) -> the design position, which the window keeps.
double StoredEdge(const std::optional<std::string>& stored, double centred, double design);

// The widths of the frame the window manager draws around the window (title
// bar and borders), twips; all 0 for a window not yet framed.
struct FrameExtents {
    double left = 0;
    double top = 0;  // the title bar and the top border
    double right = 0;
    double bottom = 0;
};

// Start-up's placement check on the whole frame: a window whose frame reaches
// past the screen's right edge moves to (0, 0); then, one whose frame reaches
// past the bottom edge moves to (0, 0). A window off the left or top edge is
// left there. `window` is the frame's top-left corner, width and height the
// window's inner size (menu bar included). All values in twips.
// Example: a 9060 x 6450 window with a 15-twip border and a 330-twip title bar
// at (2900, 2500) on a 12000 x 9000 screen: its frame, 9090 x 6810, ends at
// 11990 across, which fits, and at 9310 down, which does not: (0, 0).
Placement CheckPlacement(Placement window, double width, double height, const FrameExtents& frame,
                         double screenWidth, double screenHeight);

// The list position to select from "Default": absent -> 0; a 16-bit integer
// -> it; not a number -> -1 (nothing; start-up then selects 0).
int StoredListPosition(const std::optional<std::string>& stored);

// The format item from "TimeFormat": absent -> 1; not a number -> 0; a
// 16-bit integer 0..2 -> it; any other number -> 1, as if absent.
int StoredFormatIndex(const std::optional<std::string>& stored);

// The day-and-night choice from "DayNight": "1" -> on; "0", absent or any
// other text -> off.
bool StoredDayNight(const std::optional<std::string>& stored);

// The status icon in the panel from "Panel": "1" -> on; "0", absent or any
// other text -> off.
bool StoredPanel(const std::optional<std::string>& stored);

}  // namespace windowlogic
