"""Reads the game's Wayland protocol log (WAYLAND_DEBUG=1) for the windows it opened.

  windows LOG   prints one line per top-level window, in the order they opened: its titles
                (joined by " / " when it was renamed), its app id and its parent's first
                title ("-" for none)
  focus LOG     prints the latest title of the window that holds the keyboard, if one does
"""

import re
import sys

REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+-> (\w+)@(\d+)\.(\w+)\((.*)\)$")
EVENT = re.compile(r"^\[\s*[\d.]+\]\s+(\w+)@(\d+)\.(\w+)\((.*)\)$")


class Toplevel:
    def __init__(self, surface):
        self.surface = surface
        self.titles = []
        self.app_id = None
        self.parent = None

    def title(self):
        return self.titles[-1] if self.titles else ""


def argument_string(args):
    return args[1:-1].encode("latin-1", "backslashreplace").decode("utf-8", "replace")


def read(path):
    """The toplevels in order of opening, and the surface that has the keyboard."""
    surfaces, live, opened, keyboard = {}, {}, [], None
    with open(path, encoding="latin-1") as log:
        for line in log:
            line = line.rstrip("\n")
            request = REQUEST.match(line)
            if request:
                kind, number, name, args = request.groups()
                ids = re.findall(r"(\w+)@(\d+)", args)
                if name == "get_xdg_surface":
                    surfaces[ids[0][1]] = ids[1][1]
                elif name == "get_toplevel":
                    live[ids[0][1]] = Toplevel(surfaces.get(number))
                    opened.append(live[ids[0][1]])
                elif kind == "xdg_toplevel" and number in live:
                    top = live[number]
                    if name == "set_title":
                        top.titles.append(argument_string(args))
                    elif name == "set_app_id":
                        top.app_id = argument_string(args)
                    elif name == "set_parent":
                        top.parent = live.get(ids[0][1]) if ids else None
                continue
            event = EVENT.match(line)
            if event and event.group(1) == "wl_keyboard":
                if event.group(3) == "enter":
                    keyboard = re.findall(r"wl_surface@(\d+)", event.group(4))[0]
                elif event.group(3) == "leave":
                    keyboard = None
    focused = [top for top in live.values() if keyboard and top.surface == keyboard]
    return opened, focused[-1] if focused else None


def main():
    command, path = sys.argv[1:3]
    opened, focused = read(path)
    if command == "windows":
        for top in opened:
            parent = top.parent.titles[0] if top.parent and top.parent.titles else "-"
            print(f"{' / '.join(top.titles)}\t{top.app_id}\t{parent}")
    elif command == "focus" and focused:
        print(focused.title())


main()
