#pragma once
// A client connection to a test's X display (see XvfbDisplay.h): finds top-level windows by their
// captions, closes one the way a window manager's close box does, and plays a user's mouse and
// keyboard through the XTEST extension.
//
//   XClient x(display.Name());
//   xcb_window_t window = x.WaitForWindow("LARKSPUR [a.lkp]", program);
//   x.DoubleClick(x.Origin(window) + QPoint(150, 200));
//   x.Type("145.5");
//   x.Chord({XK_Control_L, 's'});
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace larkspur::test {

// Key symbols used by the tests (X11/keysymdef.h); printable ASCII is its own key symbol.
inline constexpr std::uint32_t kKeyTab = 0xff09;
inline constexpr std::uint32_t kKeyReturn = 0xff0d;
inline constexpr std::uint32_t kKeyEscape = 0xff1b;
inline constexpr std::uint32_t kKeyHome = 0xff50;
inline constexpr std::uint32_t kKeyDown = 0xff54;
inline constexpr std::uint32_t kKeyShift = 0xffe1;
inline constexpr std::uint32_t kKeyControl = 0xffe3;
inline constexpr std::uint32_t kKeyAlt = 0xffe9;

class XClient {
public:
    using Captions = std::vector<std::pair<xcb_window_t, std::string>>;

    explicit XClient(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr), xcb_disconnect)
    {}
    bool Connected() const { return xcb_connection_has_error(connection_.get()) == 0; }

    // The captions of all viewable windows directly under the root window (no window manager
    // reparents them).
    Captions TopLevelCaptions()
    {
        Captions captions;
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, Root()), nullptr), std::free);
        if (!tree)
            return captions;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::string caption = Property(children[i], Atom("_NET_WM_NAME"));
            if (caption.empty())
                caption = Property(children[i], XCB_ATOM_WM_NAME);
            if (!caption.empty() && Viewable(children[i]))
                captions.emplace_back(children[i], caption);
        }
        return captions;
    }

    // Waits until a window with the caption is shown; XCB_WINDOW_NONE when it is not within
    // `timeoutMs` or the program ends first.
    xcb_window_t WaitForWindow(const std::string& caption, const QProcess& program, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs && program.state() == QProcess::Running) {
            for (const auto& [window, shown] : TopLevelCaptions())
                if (shown == caption)
                    return window;
            QThread::msleep(50);
        }
        return XCB_WINDOW_NONE;
    }

    // Waits until no window with the caption is shown; false when one still is after `timeoutMs`.
    bool WaitForWindowGone(const std::string& caption, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            bool shown = false;
            for (const auto& entry : TopLevelCaptions())
                shown = shown || entry.second == caption;
            if (!shown)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // What the close box sends: WM_PROTOCOLS with WM_DELETE_WINDOW.
    void SendDeleteWindow(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_.get());
    }

    // Gives the window the keyboard focus, as a window manager does with a window that opens.
    void Activate(xcb_window_t window)
    {
        xcb_set_input_focus(connection_.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        Sync();
    }

    // Waits until the window has the keyboard focus (a window the program opens takes it itself, as
    // there is no window manager): keys sent before then go to the window that had it. False when it
    // does not within `timeoutMs`.
    bool WaitForFocus(xcb_window_t window, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            xcb_connection_t* c = connection_.get();
            std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
                xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), std::free);
            if (focus && focus->focus == window)
                return true;
            QThread::msleep(20);
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

    // Waits until some window owns the selection ("CLIPBOARD": what Ctrl+C put there): a copy in
    // another process has been made. False when nobody owns it after `timeoutMs`.
    bool WaitForSelectionOwner(const char* selection, int timeoutMs)
    {
        const xcb_atom_t atom = Atom(selection);
        QElapsedTimer clock;
        clock.start();
        do {
            xcb_connection_t* c = connection_.get();
            std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
                xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), nullptr), std::free);
            if (owner && owner->owner != XCB_WINDOW_NONE)
                return true;
            QThread::msleep(20);
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

    // The window's top left corner on the screen.
    QPoint Origin(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr),
            std::free);
        return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    }

    // The window's height in pixels.
    int Height(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), std::free);
        return reply ? reply->height : 0;
    }

    // The pointer moves to a point of the screen and clicks the left button once or twice.
    void Click(const QPoint& at) { Clicks(at, 1); }
    void DoubleClick(const QPoint& at) { Clicks(at, 2); }

    // Each character typed as its key (with Shift where the keyboard map wants it).
    void Type(const std::string& text)
    {
        for (const char character : text)
            Chord({static_cast<std::uint32_t>(static_cast<unsigned char>(character))});
    }

    // Keys pressed in order and released in reverse order, e.g. {kKeyControl, 's'}.
    void Chord(std::initializer_list<std::uint32_t> keySymbols)
    {
        std::vector<xcb_keycode_t> pressed;
        for (const std::uint32_t symbol : keySymbols) {
            const auto [code, shifted] = KeyCode(symbol);
            if (shifted) {
                Fake(XCB_KEY_PRESS, KeyCode(kKeyShift).first);
                pressed.push_back(KeyCode(kKeyShift).first);
            }
            Fake(XCB_KEY_PRESS, code);
            pressed.push_back(code);
        }
        for (auto it = pressed.rbegin(); it != pressed.rend(); ++it)
            Fake(XCB_KEY_RELEASE, *it);
        Sync();
    }

private:
    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root; }

    void Fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0)
    {
        xcb_test_fake_input(connection_.get(), type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? Root() : 0, x, y, 0);
        xcb_flush(connection_.get());
    }

    // The server hands the program its input in the order it was sent, so a click, a key and the
    // next key arrive in order; a test waits only where the program must first have done something
    // (a window shown and given the focus, a control focused).
    void Clicks(const QPoint& at, int count)
    {
        Fake(XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()));
        for (int i = 0; i < count; ++i) {
            Fake(XCB_BUTTON_PRESS, 1);
            Fake(XCB_BUTTON_RELEASE, 1);
        }
        Sync();
    }

    // A round trip: the server has taken every request sent before it.
    void Sync()
    {
        xcb_connection_t* c = connection_.get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    // The key code that gives a key symbol, and whether Shift is needed for it.
    std::pair<xcb_keycode_t, bool> KeyCode(std::uint32_t symbol)
    {
        xcb_connection_t* c = connection_.get();
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(
                c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
                nullptr),
            std::free);
        if (!map)
            return {0, false};
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perCode = map->keysyms_per_keycode;
        for (int code = 0; code < count; ++code)
            for (int column = 0; column < std::min(perCode, 2); ++column)
                if (symbols[code * perCode + column] == symbol)
                    return {static_cast<xcb_keycode_t>(setup->min_keycode + code), column == 1};
        return {0, false};
    }

    xcb_atom_t Atom(const char* name)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
            std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string Property(xcb_window_t window, xcb_atom_t name)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            std::free);
        if (!reply || reply->format != 8)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    bool Viewable(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

inline std::string Describe(const XClient::Captions& captions)
{
    std::string text;
    for (const auto& [window, caption] : captions)
        text += " \"" + caption + "\"";
    return text.empty() ? " none" : text;
}

}  // namespace larkspur::test
