/*
 * Every message box, file dialog, report and print dialog of the window program is shown here with
 * Qt widgets, each parented to the active window. Message boxes go through ShowBox and
 * AnsweredBox, and FromButton folds the clicked standard button into a PromptAnswer. File dialogs
 * go through AskFileName, with a FileType that supplies the filter, the default suffix and whether
 * replacing a file is questioned. CurrentPrompts returns the prompts set by InstallPrompts when
 * there are any, else one RealPrompts made on first use.
 */
#include "ui/common/Prompts.h"

#include "ui/common/FileDialogSizing.h"
#include "ui/common/ReportDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace larkspur {
namespace {

const QString kCaption = QStringLiteral("LARKSPUR");

// QApplication::activeWindow() is nullptr when no window of the program is active, and the box or
// dialog then opens without a parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// A message box whose question must be answered. A question of only Yes and No has no third way out:
// Escape and the window's close box do nothing, so that a stray Escape never answers No and throws an
// edit away. A question with Cancel takes Escape and the close box as Cancel, as QMessageBox does.
class AnsweredBox final : public QMessageBox {
public:
    AnsweredBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
        : QMessageBox(icon, kCaption, text, buttons, DialogParent())
    {
        // QMessageBox's constructor has already set the buttons, so standardButtons() holds them
        // when this runs.
        if (yesOrNoOnly())
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Accepting the event stops it reaching QMessageBox, which would answer it, and stops it
        // reaching the parent widget.
        if (yesOrNoOnly() && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (yesOrNoOnly()) {
            // Ignoring the close event keeps the box open, whether it comes from the close box or
            // from the window menu.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    // The test is exact, so Yes|No|Cancel fails it and that box takes Escape as Cancel.
    bool yesOrNoOnly() const { return standardButtons() == (QMessageBox::Yes | QMessageBox::No); }
};

QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    AnsweredBox box(icon, text, buttons);
    // For a box of standard buttons only, exec() returns the StandardButton value of the button
    // that was clicked.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

PromptAnswer FromButton(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    default: return PromptAnswer::Cancel;  // also the close box / Escape
    }
}

// `suffix` is added to a typed name that has none, and `confirmOverwrite` decides whether
// replacing an existing file is asked about.
struct FileType {
    QString filter;
    QString suffix;
    bool confirmOverwrite;
};

// The context matches that of the QT_TRANSLATE_NOOP markers, so the marked texts are found in the
// catalogue at run time.
QString Translated(const char* text) { return QCoreApplication::translate("larkspur::Prompts", text); }

FileType ChannelFileType()
{
    return {Translated(QT_TRANSLATE_NOOP("larkspur::Prompts", "LARKSPUR Files(*.lkp)")),
            QStringLiteral("lkp"), false};
}

FileType TypeOf(OtherFile kind)
{
    if (kind == OtherFile::Pdf)
        return {Translated(QT_TRANSLATE_NOOP("larkspur::Prompts", "PDF files (*.pdf)")),
                QStringLiteral("pdf"), true};
    // Every kind other than Pdf gets the CSV filter.
    return {Translated(QT_TRANSLATE_NOOP("larkspur::Prompts", "Channel lists (*.csv)")),
            QStringLiteral("csv"), true};
}

std::optional<QString> AskFileName(QFileDialog::AcceptMode mode, const QString& folder,
                                   const QString& shownName, const FileType& type = ChannelFileType())
{
    QFileDialog dialog(DialogParent(), kCaption, folder, type.filter);
    // Qt's own dialog, not the desktop's: its size and view can be set, and it is drawn in the
    // program's face.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving also accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // With the CSV type, a typed "list" becomes "list.csv".
    dialog.setDefaultSuffix(type.suffix);
    // Saving over an existing channel file is not questioned: the user picked it on purpose. A list
    // or a PDF may be someone else's file, so replacing one is asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !type.confirmOverwrite);
    if (!shownName.isEmpty())
        dialog.selectFile(shownName);
    const FileDialogSizing sizing(dialog, type.suffix);
    // Cancel, or an accept with nothing selected, gives nullopt; both file modes let only one file
    // be picked, so the first entry is the answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

class RealPrompts final : public Prompts {
public:
    void inform(const QString& text) override { ShowBox(QMessageBox::Information, text, QMessageBox::Ok); }
    PromptAnswer informWithCancel(const QString& text) override
    {
        return FromButton(ShowBox(QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel));
    }
    void warn(const QString& text) override { ShowBox(QMessageBox::Warning, text, QMessageBox::Ok); }
    void error(const QString& text) override { ShowBox(QMessageBox::Critical, text, QMessageBox::Ok); }
    PromptAnswer errorWithChoice(const QString& text, const QString& choice) override
    {
        // A box whose only standard button is Ok is never yes-or-no only, so its close box works
        // as QMessageBox's does.
        AnsweredBox box(QMessageBox::Critical, text, QMessageBox::Ok);
        QPushButton* chosen = box.addButton(choice, QMessageBox::AcceptRole);
        chosen->setObjectName(QStringLiteral("ChoiceButton"));
        // Ok is both the default and the Escape button, so Enter and Escape both answer Ok.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        // The chosen button is not a standard one, so the answer is found by comparing
        // clickedButton() with it rather than from exec().
        return box.clickedButton() == chosen ? PromptAnswer::Yes : PromptAnswer::Ok;
    }
    PromptAnswer askYesNo(const QString& text) override
    {
        // Escape and the close box do nothing on this box, so the answer is always Yes or No.
        const auto button = ShowBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No);
        return button == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
    }
    PromptAnswer askYesNoCancel(const QString& text) override
    {
        return FromButton(
            ShowBox(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    }
    std::optional<QString> askOpenFileName(const QString& folder, const QString& shownName) override
    {
        return AskFileName(QFileDialog::AcceptOpen, folder, shownName);
    }
    std::optional<QString> askSaveFileName(const QString& folder, const QString& shownName) override
    {
        return AskFileName(QFileDialog::AcceptSave, folder, shownName);
    }
    std::optional<QString> askOpenOtherFile(OtherFile kind, const QString& folder) override
    {
        return AskFileName(QFileDialog::AcceptOpen, folder, QString(), TypeOf(kind));
    }
    std::optional<QString> askSaveOtherFile(OtherFile kind, const QString& folder,
                                            const QString& shownName) override
    {
        return AskFileName(QFileDialog::AcceptSave, folder, shownName, TypeOf(kind));
    }
    PromptAnswer confirmReport(const QString& summary, const QStringList& lines) override
    {
        // Only the OK button accepts this dialog; Cancel, Escape and the close box give Cancel.
        ReportDialog dialog(summary, lines, ReportUse::ConfirmImport, DialogParent());
        return dialog.exec() == QDialog::Accepted ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    PromptAnswer confirmReportWithChoice(const QString& label, const QStringList& choices, int& chosen,
                                         const std::function<ReportContent(int)>& reportFor) override
    {
        // The summary and lines start empty because offerChoice replaces them at once with
        // reportFor's report for `chosen`.
        ReportDialog dialog(QString(), {}, ReportUse::ConfirmImport, DialogParent());
        dialog.offerChoice(label, choices, chosen, reportFor);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        // `chosen` is written back even when the user cancels.
        chosen = dialog.choice();
        return accepted ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    void showDifferences(const QString& summary, const QStringList& lines) override
    {
        ReportDialog dialog(summary, lines, ReportUse::ShowDifferences, DialogParent());
        dialog.exec();
    }
    void showKeptValues(const QString& summary, const QStringList& lines) override
    {
        ReportDialog dialog(summary, lines, ReportUse::ShowKeptValues, DialogParent());
        dialog.exec();
    }
    bool choosePrinter(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, DialogParent());
        dialog.setWindowTitle(kCaption);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Whatever InstallPrompts set; this file never deletes it, so it must outlive its use.
Prompts* g_installed = nullptr;

}  // namespace

Prompts& CurrentPrompts()
{
    static RealPrompts real;
    return g_installed ? *g_installed : real;
}

void InstallPrompts(Prompts* prompts) { g_installed = prompts; }

}  // namespace larkspur
