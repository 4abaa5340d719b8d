#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a StatusNotifierItem over D-Bus as a status area would, for the end-to-end tests.

The item is the one last registered with the watcher (sni_watcher.py) on the session bus.

  sni_tray.py wait [SECONDS]  waits until an item is registered (status 1 after SECONDS)
  sni_tray.py icon            prints the sizes of the item's IconPixmap images, e.g. 32x32
  sni_tray.py menu            prints the menu's items in order: label, a tab, enabled 1 or 0
  sni_tray.py click LABEL     clicks the menu item with that label
  sni_tray.py activate        a primary click on the icon
"""

import asyncio
import sys

from dbus_next import BusType, Message, MessageType, Variant
from dbus_next.aio import MessageBus

ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


class Failure(Exception):
    pass


async def call(bus, destination, path, interface, member, signature="", body=()):
    reply = await bus.call(Message(destination=destination, path=path, interface=interface,
                                   member=member, signature=signature, body=list(body)))
    if reply.message_type == MessageType.ERROR:
        raise Failure(f"{interface}.{member}: {reply.error_name}: {reply.body}")
    return reply.body


async def get(bus, destination, path, interface, name):
    (value,) = await call(bus, destination, path, "org.freedesktop.DBus.Properties", "Get",
                          "ss", (interface, name))
    return value.value


async def items(bus):
    return await get(bus, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                     "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")


async def item(bus):
    registered = await items(bus)
    if not registered:
        raise Failure("no status notifier item is registered")
    service, _, path = registered[-1].partition("/")
    return service, "/" + (path or "StatusNotifierItem")


async def menu_items(bus):
    service, path = await item(bus)
    menu_path = await get(bus, service, path, ITEM, "Menu")
    _, layout = await call(bus, service, menu_path, MENU, "GetLayout", "iias", (0, -1, []))
    found = []
    for child in layout[2]:
        child_id, properties, _ = child.value
        if properties.get("visible", Variant("b", True)).value is False:
            continue
        if properties.get("type", Variant("s", "standard")).value == "separator":
            continue
        label = properties.get("label", Variant("s", "")).value
        enabled = properties.get("enabled", Variant("b", True)).value
        found.append((child_id, label, enabled))
    return service, menu_path, found


async def run(command, args):
    bus = await MessageBus(bus_type=BusType.SESSION).connect()
    if command == "wait":
        seconds = float(args[0]) if args else 20
        deadline = asyncio.get_running_loop().time() + seconds
        while not await items(bus):
            if asyncio.get_running_loop().time() > deadline:
                raise Failure(f"no status notifier item registered within {seconds:g} s")
            await asyncio.sleep(0.1)
    elif command == "icon":
        service, path = await item(bus)
        for width, height, _ in await get(bus, service, path, ITEM, "IconPixmap"):
            print(f"{width}x{height}")
    elif command == "menu":
        _, _, found = await menu_items(bus)
        for _, label, enabled in found:
            print(f"{label}\t{int(enabled)}")
    elif command == "click":
        service, menu_path, found = await menu_items(bus)
        ids = [child_id for child_id, label, _ in found if label == args[0]]
        if not ids:
            raise Failure(f"no menu item {args[0]!r} among {[label for _, label, _ in found]}")
        await call(bus, service, menu_path, MENU, "Event", "isvu",
                   (ids[0], "clicked", Variant("s", ""), 0))
    elif command == "activate":
        service, path = await item(bus)
        await call(bus, service, path, ITEM, "Activate", "ii", (0, 0))
    else:
        raise Failure(f"unknown command {command!r}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    try:
        asyncio.run(run(sys.argv[1], sys.argv[2:]))
    except Failure as error:
        sys.exit(f"sni_tray: {error}")


if __name__ == "__main__":
    main()
