// Which of Qt's window-system platforms the program asks for. On a Wayland
// desktop Qt would take its native Wayland platform, where a window can
// neither place itself (the stored "Left" and "Top") nor learn that it was
// minimised (the place's time as the minimised caption); through Xwayland,
// the X11 platform ("xcb") keeps both. So on a Wayland desktop that also
// offers Xwayland (DISPLAY set), the program asks for "xcb". A platform the
// user names in QT_QPA_PLATFORM is always kept.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace toolkit {

// An environment variable's value; nothing when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

// The platform to put into QT_QPA_PLATFORM before the application is made, or
// nothing to leave Qt's own choice. Examples: WAYLAND_DISPLAY "wayland-0" and
// DISPLAY ":0" give "xcb"; with QT_QPA_PLATFORM "wayland" as well, nothing;
// WAYLAND_DISPLAY without DISPLAY (no Xwayland), nothing.
std::optional<std::string> PreferredPlatform(const EnvironmentReader& environment);

// Reads the process's own environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

}  // namespace toolkit
