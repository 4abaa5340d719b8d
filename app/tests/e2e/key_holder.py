#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Another X client that holds a key of the whole desktop, as a program with its own global
key would: grabs KEY with Control+Alt on the root window of $DISPLAY, prints "ready", or
"refused" where another client holds any of the grabs, and then waits to be ended.

    key_holder.py [KEY [LOCKS...]]

KEY is an X keysym name, w by default. LOCKS are the states of the lock keys to grab it
with, each one of plain, caps, num, caps+num; all four by default, as a program does that
wants the key whatever the lock keys say.

Only the system's libX11 is used, through ctypes, so no Python package is needed."""

import ctypes
import signal
import sys

CONTROL, ALT, LOCK, NUM_LOCK = 4, 8, 2, 16
LOCKS = {"plain": 0, "caps": LOCK, "num": NUM_LOCK, "caps+num": LOCK | NUM_LOCK}
GRAB_MODE_ASYNC = 1
BAD_ACCESS = 10

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong,
                         ctypes.c_int, ctypes.c_int, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class ErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p),
                ("resourceid", ctypes.c_ulong), ("serial", ctypes.c_ulong),
                ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


refused = []
HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(ErrorEvent))


@HANDLER
def on_error(_display, event):
    refused.append(event.contents.error_code)
    return 0


x11.XSetErrorHandler(on_error)
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("key_holder: no X display")
root = x11.XDefaultRootWindow(display)
key, *locks_named = sys.argv[1:] or ["w"]
keycode = x11.XKeysymToKeycode(display, x11.XStringToKeysym(key.encode()))
for locks in [LOCKS[name] for name in locks_named or LOCKS]:
    x11.XGrabKey(display, keycode, CONTROL | ALT | locks, root, 1, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
x11.XSync(display, 0)
print("refused" if BAD_ACCESS in refused else "ready", flush=True)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
signal.pause()
