#pragma once
// A main window on the offscreen platform with settings in a temporary folder, scripted prompts and
// modal windows that are recorded instead of waited for.
#include "ui/main/CommentEdit.h"
#include "ui/main/MainWindow.h"
#include "ui/common/ModalRunner.h"
#include "ui/main/PortMenu.h"
#include "ui/main/RegionDialog.h"
#include "ui/radio/ReadWindow.h"
#include "tests/support/PreparedDocument.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempSettings.h"
#include "tests/support/WindowControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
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
    const Document& Doc() { return Window().document(); }
    DocumentSession& Session() { return Window().session(); }
    // The document as a test sets it up: as if it had been opened so, unchanged and without history.
    void Prepare(const std::function<void(Document&)>& change) { PrepareDocument(Session(), change); }
    // A change as a command makes it: the document is changed, and a step "Edit" when it moved.
    void Edit(const std::function<void(Document&)>& change = [](Document&) {})
    {
        Session().Apply(EditStep{Plain("Edit"), "", std::nullopt}, change);
    }
    // A read from the radio as the read window makes it: `read` changes the document it fills, and
    // the read completes.
    void OnRead(std::function<void(Document&)> read)
    {
        onModal = [this, read = std::move(read)](QDialog& dialog) {
            if (&dialog != Window().readWindow())
                return int(QDialog::Rejected);
            read(Window().readWindow()->document());
            return int(QDialog::Accepted);
        };
    }
    // The main window's controls by their layout names.
    QAction* Item(const char* name) { return FindMenuItem(Window(), name); }
    QToolButton* ToolButton(int number) { return FindToolButton(Window(), number); }
    void Trigger(const char* item) { Item(item)->trigger(); }
    QString Path(const QString& name) const { return files.filePath(name); }

    TempSettings store;
    ScriptedPrompts prompts;
    QTemporaryDir files;
    std::vector<QString> shownModal;       // object names of the modal windows, in order
    std::function<int(QDialog&)> onModal;  // what the "user" does in a modal window

    MenuPage& Page() { return *Window().menuPage(); }
    // The Menu page's list line of a menu row by its code ("45A"); -1 when the radio type lacks it.
    int ListRow(const QString& code)
    {
        for (int row = 0; row < Page().rowList()->count(); ++row) {
            if (Page().rowList()->item(row)->text().startsWith(code + QLatin1Char(':')))
                return row;
        }
        return -1;
    }

private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace larkspur::test
