#pragma once

#include <xcb/xcb.h>

// The game's connection to the X server when it runs on X11, null elsewhere (Wayland, or the
// offscreen platform, which answers for X11 too with no connection of its own).
xcb_connection_t* X11Connection();

// The atom of that name, made if the server has none yet.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);
