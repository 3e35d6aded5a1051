#!/usr/bin/python3
"""A StatusNotifierWatcher with a host's reading, for the tray's cost benchmark: the meter shows
its icon and label as a StatusNotifierItem of its own, and as a panel does, this reads all of the
item when it registers, its pictures on each NewIcon and its tooltip on each NewToolTip (the label
comes with its signal). What answering costs is the meter's; what the panel then draws is not."""
import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
PATH = "/StatusNotifierItem"


def read(service, method, args):
    # One line per answer, so that the benchmark can tell the pictures were read.
    bus.call_async(service, PATH, dbus.PROPERTIES_IFACE, method, "s" * len(args), args,
                   lambda *reply: print("read", *args[1:], flush=True),
                   lambda error: print("failed", *args[1:], error, flush=True))


class Watcher(dbus.service.Object):
    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierItem(self, service):
        read(service, "GetAll", (ITEM,))
        for signal, prop in (("NewIcon", "IconPixmap"), ("NewToolTip", "ToolTip")):
            bus.add_signal_receiver(lambda *args, p=prop: read(service, "Get", (ITEM, p)),
                                    signal_name=signal, dbus_interface=ITEM, bus_name=service)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return {"IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0),
                "RegisteredStatusNotifierItems": dbus.Array([], signature="s")}[name]


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName(WATCHER, bus)
Watcher(bus, "/StatusNotifierWatcher")
GLib.MainLoop().run()
