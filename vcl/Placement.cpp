#include "vcl/Placement.h"

#include "vcl/X11.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The 32-bit words of a window's property, none where it is not set as such.
std::vector<uint32_t> PropertyWords(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type, uint32_t most) {
    const auto cookie = xcb_get_property(x, 0, window, property, type, 0, most);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    std::vector<uint32_t> words;
    if (reply && reply->format == 32) {
        const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        words.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return words;
}

// Whether the window manager says it answers the request (it lists it in _NET_SUPPORTED).
bool ManagerSupports(xcb_connection_t* x, xcb_window_t root, xcb_atom_t request) {
    const std::vector<uint32_t> supported =
        PropertyWords(x, root, X11Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::ranges::find(supported, request) != supported.end();
}

// The frame extents the window manager has set on the window, if it has.
std::optional<QMargins> FrameExtentsOf(xcb_connection_t* x, xcb_window_t window,
                                       xcb_atom_t extents) {
    const std::vector<uint32_t> sides = PropertyWords(x, window, extents, XCB_ATOM_CARDINAL, 4);
    if (sides.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                    static_cast<int>(sides[1]), static_cast<int>(sides[3]));
}

// The frame an X11 window manager will put around the window, asked before the window is
// mapped (_NET_REQUEST_FRAME_EXTENTS), in device pixels: nothing without a manager to ask,
// and no frame from one that does not answer.
std::optional<QMargins> AskFrame(QWidget* window) {
    xcb_connection_t* x = X11Connection();
    if (!x) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t request = X11Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
    if (!ManagerSupports(x, root, request)) return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(x);
    const xcb_atom_t extents = X11Atom(x, "_NET_FRAME_EXTENTS");
    for (int tries = 0; tries < 125; ++tries) {
        if (const auto frame = FrameExtentsOf(x, id, extents)) return frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return QMargins();
}

// The manager frames every window of the game alike, so it is asked once, for the main
// window, which it answers at once; asked again as a dialog opens, openbox took up to 200 ms,
// and one that never answers would cost a quarter second each time.
QMargins FrameToCome(QWidget* window) {
    static std::optional<QMargins> answered;
    if (!answered) answered = AskFrame(window);
    return answered.value_or(QMargins());
}

} // namespace

void CentreOnScreen(QWidget* window) {
    // In device pixels, where the manager's frame is whole at any scale.
    const qreal ratio = window->devicePixelRatioF();
    const QMargins frame = FrameToCome(window);
    const QRect screen = window->screen()->availableGeometry();
    const QRect device(screen.topLeft() * ratio, screen.size() * ratio);
    const QRect outer(QPoint(), (window->size() * ratio).grownBy(frame));
    // A window taller or wider than the screen keeps its caption on it, to be dragged.
    const QPoint middle = device.center() - outer.center();
    const QPoint corner(std::max(middle.x(), device.left()), std::max(middle.y(), device.top()));
    // The client's place, which Qt and the manager both read the same way.
    const QPoint client = (corner + QPoint(frame.left(), frame.top())) / ratio;
    window->setGeometry(QRect(client, window->size()));
}
