"""A panel's side of status icons, for end-to-end tests on a private session
bus: run as a program, a StatusNotifierWatcher (org.kde.StatusNotifierWatcher,
what a panel such as Plasma's or the AppIndicator extension runs); imported,
the calls a panel makes to read and work an item: its properties (ToolTip),
its menu over com.canonical.dbusmenu, Activate.

    statusnotifier.py [--no-host] [--log FILE]

owns the watcher's name and prints "ready" once it has it, then a line per
event: "registered SERVICE PATH", "unregistered SERVICE PATH", and each
property asked for, "asked IsStatusNotifierHostRegistered". With --no-host it
says no host is registered (a watcher without a panel). It ends on TERM or
INT. Uses Debian's python3-gi (Gio), which answers Introspect and
org.freedesktop.DBus.Properties from the interface's XML, as Qt's
QDBusInterface needs."""
import signal
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
"""


class Watcher:
    def __init__(self, connection, host, log):
        self.connection = connection
        self.host = host
        self.log = log
        self.items = {}  # "service/path" -> the name watch
        info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        connection.register_object(WATCHER_PATH, info, self.call, self.get, None)

    def say(self, line):
        self.log.write(line + "\n")
        self.log.flush()

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        (argument,) = parameters.unpack()
        self.say("call %s %s from %s" % (method, argument, sender))
        if method == "RegisterStatusNotifierItem":
            # Qt names its item by service; others name the path, on the sender.
            service, item_path = (sender, argument) if argument.startswith("/") else (argument, "/StatusNotifierItem")
            key = service + item_path
            if key not in self.items:
                self.items[key] = Gio.bus_watch_name_on_connection(
                    connection, service, Gio.BusNameWatcherFlags.NONE, None,
                    lambda *_: self.unregister(key, service, item_path))
                self.say("registered %s %s" % (service, item_path))
                connection.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                                       GLib.Variant("(s)", (key,)))
        else:
            self.say("host %s" % argument)
        invocation.return_value(None)

    def unregister(self, key, service, item_path):
        watch = self.items.pop(key, None)
        if watch is None:
            return
        Gio.bus_unwatch_name(watch)
        self.say("unregistered %s %s" % (service, item_path))
        self.connection.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemUnregistered",
                                    GLib.Variant("(s)", (key,)))

    def get(self, connection, sender, path, interface, name):
        self.say("asked %s" % name)
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", sorted(self.items))
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", self.host)
        if name == "ProtocolVersion":
            return GLib.Variant("i", 0)
        return None


def serve():
    host = "--no-host" not in sys.argv
    log = sys.stdout
    if "--log" in sys.argv:
        log = open(sys.argv[sys.argv.index("--log") + 1], "a", encoding="utf-8")
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    watcher = Watcher(connection, host, log)
    Gio.bus_own_name_on_connection(connection, WATCHER, Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
                                   lambda *_: watcher.say("ready"), lambda *_: loop.quit())
    for number in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, number, loop.quit)
    loop.run()


# ------------------------------------------------------------------ a panel's calls

def session():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def _call(connection, service, path, interface, method, arguments, reply):
    return connection.call_sync(service, path, interface, method, arguments,
                                GLib.VariantType(reply) if reply else None,
                                Gio.DBusCallFlags.NONE, 5000, None)


def connections_of(connection, pid):
    """The unique names on the bus whose process is pid."""
    names = _call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "ListNames", None, "(as)").unpack()[0]
    found = []
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = _call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), "(u)").unpack()[0]
        except GLib.Error:  # gone meanwhile
            continue
        if owner == pid:
            found.append(name)
    return found


def names_like(connection, prefix):
    """The names on the bus that begin with prefix."""
    names = _call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "ListNames", None, "(as)").unpack()[0]
    return [name for name in names if name.startswith(prefix)]


def items(connection):
    """The registered items as (service, path), read from the watcher."""
    value = _call(connection, WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                  GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")), "(v)").unpack()[0]
    found = []
    for key in value:
        slash = key.index("/")
        found.append((key[:slash], key[slash:]))
    return found


def item_property(connection, item, name):
    service, path = item
    return _call(connection, service, path, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (ITEM, name)), "(v)").unpack()[0]


def tooltip(connection, item):
    """The ToolTip property: (icon name, icon pixmaps, title, text)."""
    return item_property(connection, item, "ToolTip")


def activate(connection, item, x=0, y=0):
    service, path = item
    _call(connection, service, path, ITEM, "Activate", GLib.Variant("(ii)", (x, y)), None)


def plain_label(label):
    """A dbusmenu label as a panel shows it: "_" before the access key
    dropped, "__" a plain "_"."""
    return "_".join(part.replace("_", "") for part in label.split("__"))


def menu_entries(connection, item):
    """The item's menu as a panel shows it: a list of dicts with the entry's
    id, label (as shown, plain_label), type ("standard" or "separator"),
    enabled and visible, in order."""
    service = item[0]
    menu_path = item_property(connection, item, "Menu")
    # A panel tells the menu it is about to show it; Qt fills it then.
    try:
        _call(connection, service, menu_path, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    except GLib.Error:
        pass
    layout = _call(connection, service, menu_path, MENU, "GetLayout",
                   GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))").unpack()[1]
    entries = []
    for child in layout[2]:
        identifier, properties, _ = child
        entries.append({
            "id": identifier,
            "label": plain_label(properties.get("label", "")),
            "type": properties.get("type", "standard"),
            "enabled": properties.get("enabled", True),
            "visible": properties.get("visible", True),
        })
    return entries


def click(connection, item, identifier):
    """Clicks a menu entry as a panel does."""
    service = item[0]
    menu_path = item_property(connection, item, "Menu")
    _call(connection, service, menu_path, MENU, "Event",
          GLib.Variant("(isvu)", (identifier, "clicked", GLib.Variant("i", 0), 0)), None)


if __name__ == "__main__":
    serve()
