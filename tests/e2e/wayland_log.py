"""Reads the game's Wayland protocol log (WAYLAND_DEBUG=1) for the windows it opened.

  windows LOG   prints one line per top-level window, in the order they opened: its titles
                (joined by " / " when it was renamed), its app id and its parent's first
                title ("-" for none)
  focus LOG     prints the latest title of the window that holds the keyboard, if one does
  pointer LOG   prints the latest title of the window under the pointer and where in it the
                pointer is, as whole pixels, if it is over one
  requests LOG NAME
                prints, for every request NAME sent for a toplevel, or for the dialog object
                (xdg-dialog) made of it, that window's latest title
  offers LOG INTERFACE
                prints the interface's name if the compositor announced it
"""

import re
import sys

# libwayland 1.21 (Debian 12) logs "[time]  -> wl_seat@10.get_keyboard(new id wl_keyboard@16)";
# 1.23 (Debian 13) names the event queue after the time and writes "#" for "@".
PREFIX = r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?"
OBJECT = r"(\w+)[@#](\d+)"
REQUEST = re.compile(PREFIX + r"-> " + OBJECT + r"\.(\w+)\((.*)\)$")
EVENT = re.compile(PREFIX + OBJECT + r"\.(\w+)\((.*)\)$")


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


class Log:
    """The toplevels in order of opening, every request sent for one, and the surfaces that
    have the keyboard and the pointer, with where the pointer is in its surface."""

    def __init__(self, path):
        self.opened, self.requests = [], []
        self.keyboard = self.pointer = None
        self.pointer_at = (0.0, 0.0)
        self.globals = set()
        surfaces, self.live, self.dialogs = {}, {}, {}
        with open(path, encoding="latin-1") as log:
            for line in log:
                line = line.rstrip("\n")
                request = REQUEST.match(line)
                if request:
                    self.request(surfaces, *request.groups())
                    continue
                event = EVENT.match(line)
                if event:
                    self.event(*event.groups())

    def request(self, surfaces, kind, number, name, args):
        ids = re.findall(OBJECT, args)
        if name == "get_xdg_surface":
            surfaces[ids[0][1]] = ids[1][1]
        elif name == "get_toplevel":
            self.live[ids[0][1]] = Toplevel(surfaces.get(number))
            self.opened.append(self.live[ids[0][1]])
        elif name == "get_xdg_dialog":
            self.dialogs[ids[0][1]] = self.live.get(ids[1][1])
        elif kind == "xdg_dialog_v1" and self.dialogs.get(number):
            self.requests.append((self.dialogs[number], name))
        elif kind == "xdg_toplevel" and name == "destroy":
            # Qt makes a window's surface anew each time it is shown, and the ids of a closed
            # window's objects serve the next: a closed window must not claim its surface.
            self.live.pop(number, None)
        elif kind == "xdg_toplevel" and number in self.live:
            top = self.live[number]
            self.requests.append((top, name))
            if name == "set_title":
                top.titles.append(argument_string(args))
            elif name == "set_app_id":
                top.app_id = argument_string(args)
            elif name == "set_parent":
                top.parent = self.live.get(ids[0][1]) if ids else None

    def event(self, kind, _, name, args):
        surface = re.findall(r"wl_surface[@#](\d+)", args)
        numbers = [float(n) for n in re.findall(r"-?\d+\.\d+", args)]
        if kind == "wl_registry" and name == "global":
            self.globals.update(re.findall(r'"(\w+)"', args))
        elif kind == "wl_keyboard" and name in ("enter", "leave"):
            self.keyboard = surface[0] if name == "enter" else None
        elif kind == "wl_pointer" and name in ("enter", "leave"):
            self.pointer = surface[0] if name == "enter" else None
            if name == "enter":
                self.pointer_at = tuple(numbers)
        elif kind == "wl_pointer" and name == "motion":
            self.pointer_at = tuple(numbers)

    def window_of(self, surface):
        tops = [top for top in self.live.values() if surface and top.surface == surface]
        return tops[-1] if tops else None


def main():
    command, path = sys.argv[1:3]
    log = Log(path)
    if command == "windows":
        for top in log.opened:
            parent = top.parent.titles[0] if top.parent and top.parent.titles else "-"
            print(f"{' / '.join(top.titles)}\t{top.app_id}\t{parent}")
    elif command == "focus" and log.window_of(log.keyboard):
        print(log.window_of(log.keyboard).title())
    elif command == "pointer" and log.window_of(log.pointer):
        x, y = log.pointer_at
        print(f"{log.window_of(log.pointer).title()}\t{int(x)} {int(y)}")
    elif command == "requests":
        for top, name in log.requests:
            if name == sys.argv[3]:
                print(top.title())
    elif command == "offers" and sys.argv[3] in log.globals:
        print(sys.argv[3])


main()
