/*
 * Chooses the platform from variables read through the given reader, so tests can pass their own;
 * ProcessEnvironment reads the real process.
 */
#include "platformchoice.h"

#include <cstdlib>

namespace toolkit {

namespace {

bool IsSetAndNotEmpty(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

std::optional<std::string> PreferredPlatform(const EnvironmentReader& environment) {
    if (IsSetAndNotEmpty(environment("QT_QPA_PLATFORM"))) return std::nullopt;
    const bool onWayland =
        IsSetAndNotEmpty(environment("WAYLAND_DISPLAY")) || environment("XDG_SESSION_TYPE") == "wayland";
    // Either sign of Wayland counts: XDG_SESSION_TYPE "wayland" with DISPLAY ":1" and no
    // WAYLAND_DISPLAY also gives "xcb".
    if (onWayland && IsSetAndNotEmpty(environment("DISPLAY"))) return "xcb";
    return std::nullopt;
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace toolkit
