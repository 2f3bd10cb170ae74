#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
"""What a screen reader receives from the game over AT-SPI, one line per event, tab-separated:
  listening                          once the listeners are registered
  notification  <name>               a notification appeared (what readers speak)
  board         <tile names, |>      the board's tiles as the notification was handled
  focus         <role>  <name>       an object took the focus
  counter       <name>  <text>  <actions>  <value>   each counter, after the first notification
"""
import sys

import pyatspi


def say(*fields):
    print("\t".join(str(f) for f in fields), flush=True)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def frame_of(obj):
    while obj is not None and obj.getRole() != pyatspi.ROLE_FRAME:
        obj = obj.parent
    return obj


counters_told = False


def tell_counters(frame):
    named = {c.name: c for c in children(frame)}
    victory = named.get("Victory")
    if victory is not None:
        named.update({c.name: c for c in children(victory)})
    for name in ("Moves", "Best score", "Winning moves"):
        counter = named.get(name)
        if counter is None:
            say("counter", name, "(missing)", "", "")
            continue
        text = counter.queryText()
        interfaces = pyatspi.listInterfaces(counter)
        names = []
        if "Action" in interfaces:
            actions = counter.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
        say("counter", name, text.getText(0, -1), ",".join(names),
            "value" if "Value" in interfaces else "no value")


def on_event(event):
    global counters_told
    try:
        source = event.source
        if event.type.startswith("object:state-changed:showing") and event.detail1 \
                and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            say("notification", source.name)
            frame = frame_of(source)
            board = next((c for c in children(frame) if c.name == "Board"), None)
            say("board", "|".join(t.name for t in children(board)) if board else "")
            if not counters_told:
                counters_told = True
                tell_counters(frame)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            say("focus", source.getRoleName(), source.name)
    except Exception as error:  # a vanished object: say so and go on listening
        say("error", repr(error))


# Name changes are listened to as a reader does: through them the library refreshes the names it
# keeps, so a notification is read with its new name.
pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                       "object:state-changed:focused",
                                       "object:property-change:accessible-name")
say("listening")
pyatspi.Registry.start()
