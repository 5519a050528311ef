// The window-system platform asked for: X11 through Xwayland on a Wayland
// desktop, the user's own choice always kept, Qt's choice elsewhere.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "toolkit/platformchoice.h"

namespace {

using Environment = std::map<std::string, std::string>;

// PreferredPlatform sees the environment only through this lookup. A name missing from the map
// reads as unset, so each case's map is the entire environment.
std::optional<std::string> ChoiceIn(const Environment& variables) {
    return toolkit::PreferredPlatform([&](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    });
}

TEST(PreferredPlatform, XwaylandOnAWaylandDesktopTheUsersChoiceAlwaysKept) {
    struct Case { const char* what; Environment environment; std::optional<std::string> platform; };
    // "xcb" comes only from a Wayland session, known by WAYLAND_DISPLAY or by XDG_SESSION_TYPE set
    // to wayland, together with a non-empty DISPLAY. When QT_QPA_PLATFORM is set, as wayland or
    // offscreen here, nothing is asked for.
    const Case cases[] = {
        {"GNOME or KDE on Wayland with Xwayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb"},
        {"a Wayland session known only by its type", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb"},
        {"no Xwayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
        {"DISPLAY empty", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, std::nullopt},
        {"the user asks for Wayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, std::nullopt},
        {"the user asks for offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
        {"an X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, std::nullopt},
        {"nothing at all", {}, std::nullopt},
    };
    // nullopt means no platform is asked for, so Qt picks its own.
    for (const Case& c : cases) EXPECT_EQ(ChoiceIn(c.environment), c.platform) << c.what;
}

}  // namespace
