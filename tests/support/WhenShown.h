#pragma once
// Playing the user on a modal window of the program: the window is shown by a call that returns only
// when it closes, so what the user does is queued before that call and runs once the window is up.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace larkspur::test {

// Runs `user` on the modal window once it is up. `user` ends by answering or closing the window; if
// it returns with the window still up (a failed assertion returns early), the window is closed here,
// so that the call that showed it returns and the test fails with its reason instead of waiting for
// an answer nobody gives.
inline void WhenShown(std::function<void(QWidget&)> user)
{
    QTimer::singleShot(0, [user = std::move(user)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window shown";
            return;
        }
        const QPointer<QWidget> window(modal);
        user(*modal);
        if (!window || !window->isVisible())
            return;
        if (!::testing::Test::HasFailure())
            ADD_FAILURE() << "the modal window was left open";
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(QDialog::Rejected);  // also a question that takes no Escape
        else
            window->close();
    });
}

}  // namespace larkspur::test
