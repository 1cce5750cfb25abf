#pragma once
// Playing the user on a modal window of the program: the window is shown by a call that returns only
// when it closes, so what the user does is queued before that call and runs once the window is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace larkspur::test {

// Runs `user` on the modal window once it is up.
inline void WhenShown(std::function<void(QWidget&)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window shown";
            return;
        }
        user(*modal);
    });
}

}  // namespace larkspur::test
