#pragma once
// A window's menu items and tool buttons found as the tests and the screenshots find them: by the
// component name of the window layout each carries as its objectName() ("Paste1", "SpeedButton3").
#include <QAction>
#include <QToolButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace larkspur::test {

template <typename Control>
Control* FindNamedControl(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control) {
        // A test that reaches for a control the window lacks cannot go on.
        std::fprintf(stderr, "%s has no control named %s\n", qPrintable(window.objectName()), qPrintable(name));
        std::abort();
    }
    return control;
}

// A menu item by its name ("New1", "Com31", "N9600bps1"...). A pop-up item ("Paste2") is the same
// action as its menu item, which carries the pop-up item's name as well.
inline QAction* FindMenuItem(const QWidget& window, const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->property("popupName").toString() == wanted)
            return action;
    }
    return FindNamedControl<QAction>(window, wanted);
}

// A tool button by the number of its layout name (SpeedButton1 ... SpeedButton9).
inline QToolButton* FindToolButton(const QWidget& window, int number)
{
    return FindNamedControl<QToolButton>(window, QStringLiteral("SpeedButton%1").arg(number));
}

}  // namespace larkspur::test
