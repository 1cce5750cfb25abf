#include "ui/common/WindowPlacement.h"

#include "link/settings/WindowSettings.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace larkspur {

namespace {

void Centre(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// A stored place is taken only where a good part of its title stands on a screen there is now: a
// monitor unplugged since must not leave the window out of reach.
bool Reachable(const QRect& place)
{
    const QRect titleStrip(place.left(), place.top(), place.width(), 30);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(titleStrip);
        if (seen.width() >= 100 || seen.width() >= place.width() / 2)
            return true;
    }
    return false;
}

}  // namespace

void FixAndCentre(QWidget& window, const QSize& size)
{
    window.setFixedSize(size);
    Centre(window);
}

void PlaceMainWindow(QWidget& window, const QSize& designed)
{
    window.setMinimumSize(designed);
    window.resize(designed);
    // The controls take their places now, not only once the window is shown.
    if (window.layout())
        window.layout()->activate();
    Centre(window);
    const std::optional<WindowPlace> stored = LoadMainWindowPlace();
    if (!stored)
        return;
    if (Reachable(stored->normal)) {
        // The stored rectangle is the client area's, as normalGeometry() gives it.
        window.setGeometry(QRect(stored->normal.topLeft(), stored->normal.size().expandedTo(designed)));
    }
    if (stored->maximised)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void RememberMainWindowPlace(const QWidget& window)
{
    SaveMainWindowPlace(WindowPlace{window.normalGeometry(), window.isMaximized()});
}

}  // namespace larkspur
