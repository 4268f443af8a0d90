"""Reads the program's controls through the desktop's accessibility bus (AT-SPI), as a screen
reader does: the display's text, the focused control, the default key, the error box's text."""

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
FOCUSED, IS_DEFAULT = 12, 38  # bits of AT-SPI's state set


def _has(states, bit):
    return bool(int(states[bit // 32]) & (1 << (bit % 32)))


class Accessibility:
    def __init__(self, session_bus_address):
        session = dbus.bus.BusConnection(session_bus_address)
        address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
            dbus_interface="org.a11y.Bus")
        self.bus = dbus.bus.BusConnection(address)
        self.daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")

    def _node(self, ref):
        return self.bus.get_object(*ref, introspect=False)

    def children(self, ref):
        return [tuple(c) for c in self._node(ref).GetChildren(dbus_interface=ACCESSIBLE)]

    def name(self, ref):
        return str(self._node(ref).Get(ACCESSIBLE, "Name",
                                       dbus_interface="org.freedesktop.DBus.Properties"))

    def role(self, ref):
        return str(self._node(ref).GetRoleName(dbus_interface=ACCESSIBLE))

    def states(self, ref):
        return self._node(ref).GetState(dbus_interface=ACCESSIBLE)

    def screen_extents(self, ref):
        """The control's place and size on the screen: x, y, width, height."""
        return tuple(int(v) for v in self._node(ref).GetExtents(
            dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component"))

    def text(self, ref):
        return str(self._node(ref).GetText(0, -1, dbus_interface="org.a11y.atspi.Text"))

    def application(self, pid):
        """The program's application node, once it has registered, or None."""
        root = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        try:
            for ref in self.children(root):
                if int(self.daemon.GetConnectionUnixProcessID(ref[0])) == pid:
                    return ref
        except dbus.DBusException:
            pass
        return None

    def window(self, application, window_name):
        """The top-level window so named, or None."""
        for top in self.children(application):
            if self.name(top) == window_name:
                return top
        return None

    def window_controls(self, application, window_name):
        """Accessible name -> node of each control of the top-level window so named."""
        top = self.window(application, window_name)
        return {self.name(c): c for c in self.children(top)} if top else {}

    def accessible_at(self, ref, x, y):
        """The node inside `ref` at the screen point x, y, as a screen reader's mouse review
        asks."""
        return tuple(self._node(ref).GetAccessibleAtPoint(
            x, y, dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component"))

    def focused(self, controls):
        return [name for name, ref in controls.items() if _has(self.states(ref), FOCUSED)]

    def defaults(self, controls):
        return [name for name, ref in controls.items() if _has(self.states(ref), IS_DEFAULT)]

    def texts_of_other_windows(self, application, main_name):
        """Every name and text shown in the program's other top-level windows."""
        seen = []

        def walk(ref):
            seen.append(self.name(ref))
            if self.role(ref) in ("label", "text"):
                try:
                    seen.append(self.text(ref))
                except dbus.DBusException:
                    pass
            for child in self.children(ref):
                walk(child)
        for top in self.children(application):
            if self.name(top) != main_name:
                walk(top)
        return [s for s in seen if s]
