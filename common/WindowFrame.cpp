#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <poll.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// How long the window manager may take to answer.
constexpr std::chrono::milliseconds kAnswerTime(500);

constexpr quint16 kProbeSize = 64;
constexpr quint32 kMinSizeFlag = 1 << 4;
constexpr quint32 kMaxSizeFlag = 1 << 5;

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of a window's CARDINAL or ATOM property; empty when it has none.
QVector<quint32> cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return QVector<quint32>(items, items + count);
}

// Waits for a change of the window's property, which the window's event mask selects; false
// when the time runs out or the link breaks.
bool awaitProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + kAnswerTime;
    pollfd link{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (notify->window == window && notify->atom == property)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return false;
        const int ready = poll(&link, 1, int(left.count()));
        if (ready == 0 || (ready < 0 && errno != EINTR))
            return false;
    }
}

// Asks the window manager, over a connection of its own, for the frame it would give an
// unmapped normal window (the _NET_REQUEST_FRAME_EXTENTS of the desktop's window manager
// conventions); none where it does not offer that.
QMargins x11Frame()
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return {};
    const xcb_screen_t *screen = screens.data;
    xcb_connection_t *const c = connection.get();

    // A window manager runs where the root names its check window and that window names
    // itself; one that left the root behind has gone.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QVector<quint32> named = cardinals(c, screen->root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || cardinals(c, named[0], check, XCB_ATOM_WINDOW) != named)
        return {};
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const QVector<quint32> supported = cardinals(c, screen->root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE || !supported.contains(request))
        return {};

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, kProbeSize, kProbeSize, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &eventMask);
    // A fixed size, as the programs' windows have: no resize grip in the frame. WM_NORMAL_HINTS
    // are 18 words: flags, four unused, minimum and maximum size, then increments, aspects,
    // base size and gravity.
    std::array<quint32, 18> hints{};
    hints[0] = kMinSizeFlag | kMaxSizeFlag;
    hints[5] = hints[6] = hints[7] = hints[8] = kProbeSize;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                        32, uint32_t(hints.size()), hints.data());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    QMargins frame;
    QVector<quint32> sides = cardinals(c, window, extents, XCB_ATOM_CARDINAL);
    if (sides.size() != 4 && awaitProperty(c, window, extents))
        sides = cardinals(c, window, extents, XCB_ATOM_CARDINAL);
    // Left, right, top, bottom.
    if (sides.size() == 4)
        frame = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    xcb_destroy_window(c, window);
    xcb_flush(c);
    return frame;
}

} // namespace

namespace WindowFrame {

QMargins measure()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11Frame();
    QWindow probe;
    probe.create();
    return probe.handle()->frameMargins();
}

} // namespace WindowFrame
