#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop portal with global shortcuts for test sessions, on the bus in
DBUS_SESSION_BUS_ADDRESS: org.freedesktop.portal.GlobalShortcuts at
/org/freedesktop/portal/desktop of org.freedesktop.portal.Desktop, as KDE Plasma 5.27+ and
GNOME 48+ offer it. It answers CreateSession and BindShortcuts through Request objects'
Response signals, as the portal does, and prints each call. On SIGUSR1 it emits Activated
for every shortcut bound, with an activation token when one was given.

Usage: shortcuts_portal.py [grant|refuse] [TOKEN]
  grant (the default) binds the shortcuts; refuse answers BindShortcuts with response 2,
  as a desktop does whose user said no. Prints "ready" once the name is owned.
"""

import asyncio
import signal
import sys
import time

from dbus_next import BusType, Message, MessageType, Variant
from dbus_next.aio import MessageBus
from dbus_next.constants import RequestNameReply
from dbus_next.service import PropertyAccess, ServiceInterface, dbus_property, method
from dbus_next.service import signal as dbus_signal

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.GlobalShortcuts"


def say(*words):
    print(*words, flush=True)


class GlobalShortcuts(ServiceInterface):
    def __init__(self, bus, mode, token):
        super().__init__(INTERFACE)
        self.bus = bus
        self.mode = mode
        self.token = token
        self.sender = ""
        self.bound = []  # (session, shortcut id)

    def caller(self):
        return self.sender.lstrip(":").replace(".", "_")

    def respond(self, options, response, results):
        handle = f"{PATH}/request/{self.caller()}/{options['handle_token'].value}"

        # The answer follows the call's return, as it does where a dialog comes first.
        def send():
            self.bus.send(Message.new_signal(handle, "org.freedesktop.portal.Request", "Response",
                                             "ua{sv}", [response, results]))
        asyncio.get_running_loop().call_later(0.05, send)
        return handle

    @method()
    def CreateSession(self, options: "a{sv}") -> "o":
        session = f"{PATH}/session/{self.caller()}/{options['session_handle_token'].value}"
        say("CreateSession", session)
        return self.respond(options, 0, {"session_handle": Variant("s", session)})

    @method()
    def BindShortcuts(self, session: "o", shortcuts: "a(sa{sv})", parent_window: "s",
                      options: "a{sv}") -> "o":
        for shortcut_id, properties in shortcuts:
            say("BindShortcuts", shortcut_id,
                *(f"{name}={value.value}" for name, value in sorted(properties.items())))
        if self.mode == "refuse":
            return self.respond(options, 2, {})
        self.bound += [(session, shortcut_id) for shortcut_id, _ in shortcuts]
        bound = [[shortcut_id, {"description": properties["description"],
                                "trigger_description": Variant("s", "Ctrl+Alt+W")}]
                 for shortcut_id, properties in shortcuts]
        return self.respond(options, 0, {"shortcuts": Variant("a(sa{sv})", bound)})

    @dbus_property(access=PropertyAccess.READ)
    def version(self) -> "u":
        return 1

    @dbus_signal()
    def Activated(self, session, shortcut_id, timestamp, options) -> "osta{sv}":
        return [session, shortcut_id, timestamp, options]

    def press(self):
        options = {"activation_token": Variant("s", self.token)} if self.token else {}
        for session, shortcut_id in self.bound:
            say("Activated", shortcut_id)
            self.Activated(session, shortcut_id, int(time.time() * 1000), options)


async def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "grant"
    token = sys.argv[2] if len(sys.argv) > 2 else ""
    bus = await MessageBus(bus_type=BusType.SESSION).connect()
    portal = GlobalShortcuts(bus, mode, token)

    def on_message(message):
        if message.message_type == MessageType.METHOD_CALL and message.interface == INTERFACE:
            portal.sender = message.sender
        return None

    bus.add_message_handler(on_message)
    bus.export(PATH, portal)
    asyncio.get_running_loop().add_signal_handler(signal.SIGUSR1, portal.press)
    reply = await bus.request_name(SERVICE)
    if reply != RequestNameReply.PRIMARY_OWNER:
        sys.exit(f"shortcuts_portal: {SERVICE} is taken on this bus")
    say("ready")
    await bus.wait_for_disconnect()


if __name__ == "__main__":
    asyncio.run(main())
