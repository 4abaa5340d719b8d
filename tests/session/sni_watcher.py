#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A minimal org.kde.StatusNotifierWatcher for test sessions.

Desktops with a StatusNotifierItem status area run a watcher on the session bus; Qt puts its
tray icon there only when one answers and says a host is registered. Debian ships none that
runs without a panel, so the end-to-end tests start this one on their private bus. It keeps
the list of registered items, drops an item when its owner leaves the bus, and reports a
host as registered from the start (the tests themselves act as the host).

Usage: sni_watcher.py   (on the bus in DBUS_SESSION_BUS_ADDRESS; prints "ready" once owned)
"""

import asyncio
import sys

from dbus_next import BusType, Message, MessageType
from dbus_next.aio import MessageBus
from dbus_next.constants import RequestNameReply
from dbus_next.service import PropertyAccess, ServiceInterface, dbus_property, method, signal

WATCHER = "org.kde.StatusNotifierWatcher"


class Watcher(ServiceInterface):
    def __init__(self):
        super().__init__(WATCHER)
        self.items = []
        # The sender of the call being handled: an item may register by object path alone.
        self.sender = ""

    @method()
    def RegisterStatusNotifierItem(self, service: "s"):
        item = service if not service.startswith("/") else self.sender + service
        if item not in self.items:
            self.items.append(item)
            self.StatusNotifierItemRegistered(item)

    @method()
    def RegisterStatusNotifierHost(self, service: "s"):
        self.StatusNotifierHostRegistered()

    @dbus_property(access=PropertyAccess.READ)
    def RegisteredStatusNotifierItems(self) -> "as":
        return list(self.items)

    @dbus_property(access=PropertyAccess.READ)
    def IsStatusNotifierHostRegistered(self) -> "b":
        return True

    @dbus_property(access=PropertyAccess.READ)
    def ProtocolVersion(self) -> "i":
        return 0

    @signal()
    def StatusNotifierItemRegistered(self, item) -> "s":
        return item

    @signal()
    def StatusNotifierItemUnregistered(self, item) -> "s":
        return item

    @signal()
    def StatusNotifierHostRegistered(self):
        pass

    def owner_left(self, name):
        for item in [i for i in self.items if i == name or i.startswith(name + "/")]:
            self.items.remove(item)
            self.StatusNotifierItemUnregistered(item)


async def main():
    bus = await MessageBus(bus_type=BusType.SESSION).connect()
    watcher = Watcher()

    def on_message(message):
        if message.message_type == MessageType.METHOD_CALL and message.interface == WATCHER:
            watcher.sender = message.sender
        elif (message.message_type == MessageType.SIGNAL
              and message.member == "NameOwnerChanged" and message.body[2] == ""):
            watcher.owner_left(message.body[0])
        return None

    bus.add_message_handler(on_message)
    bus.export("/StatusNotifierWatcher", watcher)
    await bus.call(Message(destination="org.freedesktop.DBus", path="/org/freedesktop/DBus",
                           interface="org.freedesktop.DBus", member="AddMatch", signature="s",
                           body=["type='signal',sender='org.freedesktop.DBus',"
                                 "member='NameOwnerChanged'"]))
    reply = await bus.request_name(WATCHER)
    if reply != RequestNameReply.PRIMARY_OWNER:
        sys.exit(f"sni_watcher: {WATCHER} is taken on this bus")
    print("ready", flush=True)
    await bus.wait_for_disconnect()


if __name__ == "__main__":
    asyncio.run(main())
