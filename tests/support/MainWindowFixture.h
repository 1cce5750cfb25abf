#pragma once
// A main window on the offscreen platform with settings in a temporary folder, scripted prompts and
// modal windows that are recorded instead of waited for.
#include "ui/main/CommentEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/common/ModalRunner.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RegionDialog.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempSettings.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace larkspur::test {

class MainWindowFixture : public ::testing::Test {
protected:
    // By default the radio type and unit are stored, so no region window appears.
    explicit MainWindowFixture(bool firstRun = false)
    {
        if (!firstRun) {
            TempSettings::Store("Type", "600");
            TempSettings::Store("1200M", "0");
        }
        InstallModalRunner([this](QDialog& dialog) {
            shownModal.push_back(dialog.objectName());
            return onModal ? onModal(dialog) : int(QDialog::Rejected);
        });
    }
    ~MainWindowFixture() override { InstallModalRunner({}); }

    MainWindow& Window()
    {
        if (!window_)
            window_ = std::make_unique<MainWindow>(std::make_unique<RegionDialog>());
        return *window_;
    }
    Document& Doc() { return Window().document(); }
    void Trigger(const char* item) { Window().item(item)->trigger(); }
    QString Path(const QString& name) const { return files.filePath(name); }

    TempSettings store;
    ScriptedPrompts prompts;
    QTemporaryDir files;
    std::vector<QString> shownModal;       // object names of the modal windows, in order
    std::function<int(QDialog&)> onModal;  // what the "user" does in a modal window

private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace larkspur::test
