// The window program as a user starts it: on an X display, with settings already stored (so no
// region window), a channel file named on the command line. Its main window must come up under the
// file's caption, and the close box must end the program cleanly.
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using larkspur::test::XvfbDisplay;

constexpr int kWaitMs = 60000;  // the splash alone stays 2 s; sanitizer builds start slowly

// A client connection to the display, enough to find a top-level window by its caption and to close
// it the way a window manager's close box does.
class XClient {
public:
    explicit XClient(const QString& display)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr), xcb_disconnect)
    {
    }
    bool Connected() const { return xcb_connection_has_error(connection_.get()) == 0; }

    // The captions of all windows directly under the root window (no window manager reparents them).
    std::vector<std::pair<xcb_window_t, std::string>> TopLevelCaptions()
    {
        std::vector<std::pair<xcb_window_t, std::string>> captions;
        xcb_connection_t* c = connection_.get();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), std::free);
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
        xcb_send_event(connection_.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(connection_.get());
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
            std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string Property(xcb_window_t window, xcb_atom_t name)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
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

std::string Describe(const std::vector<std::pair<xcb_window_t, std::string>>& captions)
{
    std::string text;
    for (const auto& [window, caption] : captions)
        text += " \"" + caption + "\"";
    return text.empty() ? " none" : text;
}

TEST(Desktop, OpensTheCommandLineFileUnderItsCaptionAndClosesCleanly)
{
    if (!XvfbDisplay::Installed())
        GTEST_SKIP() << "Xvfb is not installed (package xvfb): no X display to run the window program on";
    XvfbDisplay display;
    ASSERT_TRUE(display.Start()) << "Xvfb did not start";

    // Settings of an earlier run: with a radio type and the unit flag stored, no region window shows.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath("config");
    {
        QSettings stored(config + "/NORVELL/LARKSPUR.conf", QSettings::IniFormat);
        stored.setValue("Path", home.path() + "/");
        stored.setValue("CommPort", "COM1");
        stored.setValue("CommSpeed", "9600bps");
        stored.setValue("Type", "600");
        stored.setValue("1200M", "0");
    }
    const QString folder = home.filePath("radio files");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/field day.lkp";
    ASSERT_TRUE(QFile::copy(LARKSPUR_FIXTURES "/field_day.lkp", file));

    // Unquoted, as a launcher that splits at blanks hands it over: three arguments for one path.
    QProcess program;
    QProcessEnvironment env = display.Environment();
    env.insert("XDG_CONFIG_HOME", config);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(LARKSPUR_GUI, file.split(' '));
    ASSERT_TRUE(program.waitForStarted(kWaitMs));

    XClient x(display.Name());
    ASSERT_TRUE(x.Connected());
    const std::string expected = "LARKSPUR [" + file.toStdString() + "]";
    xcb_window_t mainWindow = XCB_WINDOW_NONE;
    std::vector<std::pair<xcb_window_t, std::string>> seen;
    QElapsedTimer clock;
    clock.start();
    while (mainWindow == XCB_WINDOW_NONE && clock.elapsed() < kWaitMs && program.state() == QProcess::Running) {
        seen = x.TopLevelCaptions();
        for (const auto& [window, caption] : seen)
            if (caption == expected)
                mainWindow = window;
        if (mainWindow == XCB_WINDOW_NONE)
            program.waitForFinished(100);
    }
    ASSERT_NE(mainWindow, XCB_WINDOW_NONE) << "no window captioned \"" << expected << "\"; shown:" << Describe(seen);
    // Only the main window is up: the splash has gone and no message box asks anything.
    EXPECT_EQ(seen.size(), 1u) << "windows shown:" << Describe(seen);

    // An unchanged document closes without asking.
    x.SendDeleteWindow(mainWindow);
    const bool ended = program.waitForFinished(kWaitMs);
    if (!ended) {
        ADD_FAILURE() << "still running after the close box; windows shown:" << Describe(x.TopLevelCaptions());
        program.kill();
        program.waitForFinished(kWaitMs);
        return;
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The open remembered the file's folder for the file dialogs.
    QSettings stored(config + "/NORVELL/LARKSPUR.conf", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Path").toString(), folder + "/");
}

}  // namespace
