#pragma once
// The desktop accessibility bus as a screen reader sees it, for tests that run the real window program
// on their own X display (see XvfbDisplay.h): a private session bus, the accessibility bus it starts
// (at-spi2-core), and a client of it through the AT-SPI C library. A program started with
// Environment() shows its windows and controls there, and the test reads them as Orca would.
//
//   AccessibilityBus bus;                      // once per test program: the client library starts once
//   ASSERT_TRUE(bus.Start());
//   program.setProcessEnvironment(bus.Environment(display.Environment()));
//   Accessible app = bus.WaitForApplication(program.processId(), 30000);
//   Accessible window = app.WaitForChild("LARKSPUR [Untitled]", 30000);
#include <atspi/atspi.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QString>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace larkspur::test {

// One object on the accessibility bus (a window, a control, a table cell), held by reference.
class Accessible {
public:
    Accessible() = default;
    explicit Accessible(AtspiAccessible* adopted) : object_(adopted) {}
    Accessible(const Accessible& other) : object_(other.object_) { Ref(); }
    Accessible& operator=(const Accessible& other)
    {
        if (this != &other) {
            Unref();
            object_ = other.object_;
            Ref();
        }
        return *this;
    }
    ~Accessible() { Unref(); }

    explicit operator bool() const { return object_ != nullptr; }
    AtspiAccessible* get() const { return object_; }

    std::string Name() const { return Take(object_ ? atspi_accessible_get_name(object_, nullptr) : nullptr); }
    std::string Description() const
    {
        return Take(object_ ? atspi_accessible_get_description(object_, nullptr) : nullptr);
    }
    std::string RoleName() const
    {
        return Take(object_ ? atspi_accessible_get_role_name(object_, nullptr) : nullptr);
    }
    AtspiRole Role() const
    {
        return object_ ? atspi_accessible_get_role(object_, nullptr) : ATSPI_ROLE_INVALID;
    }

    bool Has(AtspiStateType state) const
    {
        if (!object_)
            return false;
        AtspiStateSet* states = atspi_accessible_get_state_set(object_);
        const bool has = states && atspi_state_set_contains(states, state);
        if (states)
            g_object_unref(states);
        return has;
    }

    // The names of the objects that label this one (a label whose buddy it is).
    std::vector<std::string> LabelledBy() const
    {
        std::vector<std::string> labels;
        if (!object_)
            return labels;
        GArray* relations = atspi_accessible_get_relation_set(object_, nullptr);
        if (!relations)
            return labels;
        for (guint i = 0; i < relations->len; ++i) {
            AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
            if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY) {
                for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                    labels.push_back(Accessible(atspi_relation_get_target(relation, t)).Name());
            }
            g_object_unref(relation);
        }
        g_array_free(relations, TRUE);
        return labels;
    }

    int ChildCount() const { return object_ ? atspi_accessible_get_child_count(object_, nullptr) : 0; }
    Accessible Child(int index) const
    {
        return Accessible(object_ ? atspi_accessible_get_child_at_index(object_, index, nullptr) : nullptr);
    }
    std::vector<Accessible> Children() const
    {
        std::vector<Accessible> children;
        const int count = ChildCount();
        for (int i = 0; i < count; ++i)
            if (Accessible child = Child(i))
                children.push_back(child);
        return children;
    }

    // The first object in this one's tree (itself included) for which `match` holds, depth first,
    // among the objects that are showing. The items of tables, trees, lists and list boxes are not
    // entered: a table's cells are reached through Cell().
    Accessible Find(const std::function<bool(const Accessible&)>& match, int depth = 0) const
    {
        if (match(*this))
            return *this;
        if (depth > 30 || Opaque(Role()))
            return {};
        for (const Accessible& child : Children())
            if (child.Has(ATSPI_STATE_SHOWING))
                if (Accessible found = child.Find(match, depth + 1))
                    return found;
        return {};
    }
    static bool Opaque(AtspiRole role)
    {
        return role == ATSPI_ROLE_TABLE || role == ATSPI_ROLE_TREE || role == ATSPI_ROLE_TREE_TABLE ||
               role == ATSPI_ROLE_LIST || role == ATSPI_ROLE_LIST_BOX || role == ATSPI_ROLE_COMBO_BOX;
    }
    Accessible FindNamed(AtspiRole role, const std::string& name) const
    {
        return Find([&](const Accessible& a) { return a.Role() == role && a.Name() == name; });
    }
    // The object that has the keyboard focus in this one's tree: the deepest one that says so (a
    // container whose focus goes to a child says so too). A page tab says so whenever it is the
    // current one: it counts only when its tab bar has the focus.
    Accessible Focused() const
    {
        Accessible best;
        int bestDepth = -1;
        const std::function<void(const Accessible&, int, bool)> walk = [&](const Accessible& node, int depth,
                                                                           bool parentFocused) {
            const bool focused = node.Has(ATSPI_STATE_FOCUSED);
            if (focused && (node.Role() != ATSPI_ROLE_PAGE_TAB || parentFocused) && depth > bestDepth) {
                best = node;
                bestDepth = depth;
            }
            if (depth > 30 || Opaque(node.Role()))
                return;
            for (const Accessible& child : node.Children())
                if (child.Has(ATSPI_STATE_SHOWING))
                    walk(child, depth + 1, focused);
        };
        walk(*this, 0, false);
        return best;
    }

    // Waits until the focus in this window is somewhere else than `before` was (another object, or the
    // same one under another name, as a combo box named by its value after a key chose the next one):
    // the program has taken the key that moves it. An empty object when it does not within `timeoutMs`.
    Accessible WaitForFocusChange(const Accessible& before, const std::string& nameBefore, int timeoutMs) const
    {
        return Wait(
            [&] {
                Accessible now = Focused();
                return now && (now.get() != before.get() || now.Name() != nameBefore) ? now : Accessible();
            },
            timeoutMs);
    }

    // Waits for a direct child with the name (a window of an application).
    Accessible WaitForChild(const std::string& name, int timeoutMs) const
    {
        return Wait(
            [&] {
                for (const Accessible& child : Children())
                    if (child.Name() == name && child.Has(ATSPI_STATE_SHOWING))
                        return child;
                return Accessible();
            },
            timeoutMs);
    }

    // A table's cell.
    Accessible Cell(int row, int column) const
    {
        AtspiTable* table = object_ ? atspi_accessible_get_table_iface(object_) : nullptr;
        if (!table)
            return {};
        Accessible cell(atspi_table_get_accessible_at(table, row, column, nullptr));
        g_object_unref(table);
        return cell;
    }
    // The current value of a progress bar, slider or spin box.
    std::optional<double> Value() const
    {
        AtspiValue* value = object_ ? atspi_accessible_get_value_iface(object_) : nullptr;
        if (!value)
            return std::nullopt;
        const double current = atspi_value_get_current_value(value, nullptr);
        g_object_unref(value);
        return current;
    }

    // Polls `probe` until it gives an object, for at most `timeoutMs`.
    static Accessible Wait(const std::function<Accessible()>& probe, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            if (Accessible found = probe())
                return found;
            QThread::msleep(100);
        } while (clock.elapsed() < timeoutMs);
        return {};
    }

private:
    static std::string Take(gchar* text)
    {
        std::string value = text ? text : "";
        g_free(text);
        return value;
    }
    void Ref()
    {
        if (object_)
            g_object_ref(object_);
    }
    void Unref()
    {
        if (object_)
            g_object_unref(object_);
        object_ = nullptr;
    }

    AtspiAccessible* object_ = nullptr;
};

// The roles of the controls a user operates; each needs a name (or a label that names it).
inline bool Operable(AtspiRole role)
{
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_SPIN_BUTTON:
    case ATSPI_ROLE_SLIDER:
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
    case ATSPI_ROLE_TABLE:
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_TREE_TABLE:
    case ATSPI_ROLE_PAGE_TAB:
    case ATSPI_ROLE_PROGRESS_BAR:
    case ATSPI_ROLE_MENU_ITEM: return true;
    default: return false;
    }
}

// "push button" or "text" and where it sits, for each control under `root` that is showing, is
// operated by the user and has neither a name nor a label that names it.
inline std::vector<std::string> UnnamedControls(const Accessible& root)
{
    std::vector<std::string> unnamed;
    const std::function<void(const Accessible&, const std::string&, int)> walk =
        [&](const Accessible& node, const std::string& path, int depth) {
            const std::string here = path + "/" + node.RoleName();
            if (Operable(node.Role()) && node.Name().empty()) {
                bool labelled = false;
                for (const std::string& label : node.LabelledBy())
                    labelled = labelled || !label.empty();
                if (!labelled)
                    unnamed.push_back(here);
            }
            if (depth > 30 || Accessible::Opaque(node.Role()))
                return;
            for (const Accessible& child : node.Children())
                if (child.Has(ATSPI_STATE_SHOWING))
                    walk(child, here + (node.Name().empty() ? "" : "[" + node.Name() + "]"), depth + 1);
        };
    walk(root, "", 0);
    return unnamed;
}

// The events of one type the bus delivers to this client, as a screen reader hears them (for example
// "object:property-change:accessible-description"): the source's name and the new value, in order.
class EventRecorder {
public:
    struct Heard {
        std::string source;
        std::string value;
    };

    explicit EventRecorder(std::string type) : type_(std::move(type))
    {
        listener_ = atspi_event_listener_new(&EventRecorder::Record, this, nullptr);
        registered_ = atspi_event_listener_register(listener_, type_.c_str(), nullptr);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;
    ~EventRecorder()
    {
        if (registered_)
            atspi_event_listener_deregister(listener_, type_.c_str(), nullptr);
        g_object_unref(listener_);
    }

    bool Registered() const { return registered_; }

    // Waits until an event from an object named `source` carried `value`; the events come through the
    // client library's main loop, which runs here while waiting.
    bool WaitFor(const std::string& source, const std::string& value, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            while (g_main_context_iteration(nullptr, FALSE)) {}
            for (const Heard& event : heard_)
                if (event.source == source && event.value == value)
                    return true;
            QThread::msleep(50);
        } while (clock.elapsed() < timeoutMs);
        return false;
    }

    // "source: value" of each event heard so far, for a failure's message.
    std::string Describe() const
    {
        std::string text;
        for (const Heard& event : heard_)
            text += "\n  " + event.source + ": " + event.value;
        return text.empty() ? " none" : text;
    }

private:
    static void Record(AtspiEvent* event, void* self)
    {
        Heard heard;
        const Accessible source(event->source ? static_cast<AtspiAccessible*>(g_object_ref(event->source)) : nullptr);
        heard.source = source.Name();
        if (G_VALUE_HOLDS_STRING(&event->any_data) && g_value_get_string(&event->any_data))
            heard.value = g_value_get_string(&event->any_data);
        // Qt sends a description's change without the new text: a screen reader asks the object for it,
        // as this does.
        auto* recorder = static_cast<EventRecorder*>(self);
        if (heard.value.empty() && recorder->type_.find("accessible-description") != std::string::npos)
            heard.value = source.Description();
        recorder->heard_.push_back(std::move(heard));
        g_boxed_free(atspi_event_get_type(), event);
    }

    std::string type_;
    AtspiEventListener* listener_ = nullptr;
    bool registered_ = false;
    std::vector<Heard> heard_;
};

class AccessibilityBus {
public:
    static constexpr int kWaitMs = 30000;

    // The session bus daemon and the accessibility bus launcher of at-spi2-core.
    static bool Installed()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() &&
               QFileInfo::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service"));
    }

    // Starts the private session bus, points this process at it and starts the accessibility bus on it
    // (the client library asks for it, and the bus activates it). False when either did not come up.
    bool Start()
    {
        // The accessibility bus keeps its socket in the runtime folder: one of its own, so that test
        // programs running side by side never share one.
        if (!runtime_.isValid())
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        daemon_.setProcessEnvironment(env);
        daemon_.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(kWaitMs))
            return false;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(kWaitMs)) {}
        address_ = QString::fromLatin1(daemon_.readLine()).trimmed();
        if (address_.isEmpty())
            return false;
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            savedAddress_ = old;
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.toLocal8Bit().constData(), 1);
        if (atspi_init() < 0)
            return false;
        // The desktop answers once the registry runs.
        AtspiAccessible* desktop = atspi_get_desktop(0);
        const bool up = desktop && atspi_accessible_get_child_count(desktop, nullptr) >= 0;
        if (desktop)
            g_object_unref(desktop);
        return up;
    }

    ~AccessibilityBus()
    {
        if (!address_.isEmpty())
            atspi_exit();
        if (savedAddress_)
            setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The accessibility bus launcher ends with the session bus it was started on.
        daemon_.terminate();
        daemon_.waitForFinished(kWaitMs);
    }

    // The environment of a Qt program that shows itself on this bus.
    QProcessEnvironment Environment(QProcessEnvironment env) const
    {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }

    // The application with the process id, once it has registered on the bus.
    Accessible WaitForApplication(qint64 pid, int timeoutMs) const
    {
        return Accessible::Wait(
            [pid] {
                Accessible desktop(atspi_get_desktop(0));
                for (const Accessible& app : desktop.Children())
                    if (atspi_accessible_get_process_id(app.get(), nullptr) == pid)
                        return app;
                return Accessible();
            },
            timeoutMs);
    }

private:
    QTemporaryDir runtime_;
    QProcess daemon_;
    QString address_;
    std::optional<std::string> savedAddress_;
};

}  // namespace larkspur::test
