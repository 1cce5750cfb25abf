#include "ui/common/ReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace larkspur {

namespace {

struct UseTexts {
    const char* listLabel;
    const char* listName;  // the list box's accessible name
    const char* noLines;   // shown in the box when there are no lines
    bool confirms;         // OK and Cancel; else Close alone
};

UseTexts TextsOf(ReportUse use)
{
    switch (use) {
    case ReportUse::ShowDifferences:
        return {QT_TRANSLATE_NOOP("larkspur::ReportDialog", "&Differences:"),
                QT_TRANSLATE_NOOP("larkspur::ReportDialog", "Differences"),
                QT_TRANSLATE_NOOP("larkspur::ReportDialog", "No differences."), false};
    case ReportUse::ShowKeptValues:
        return {QT_TRANSLATE_NOOP("larkspur::ReportDialog", "&Channels that kept their own values:"),
                QT_TRANSLATE_NOOP("larkspur::ReportDialog", "Channels that kept their own values"),
                QT_TRANSLATE_NOOP("larkspur::ReportDialog", "(none)"), false};
    case ReportUse::ConfirmImport: break;
    }
    return {QT_TRANSLATE_NOOP("larkspur::ReportDialog", "&Refused rows and warnings:"),
            QT_TRANSLATE_NOOP("larkspur::ReportDialog", "Refused rows and warnings"),
            QT_TRANSLATE_NOOP("larkspur::ReportDialog", "(none)"), true};
}

}  // namespace

ReportDialog::ReportDialog(const QString& summary, const QStringList& lines, ReportUse use, QWidget* parent)
    : QDialog(parent)
{
    const UseTexts texts = TextsOf(use);
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(QStringLiteral("LARKSPUR"));
    setModal(true);
    resize(560, 340);

    auto* layout = new QVBoxLayout(this);
    summaryLabel_ = new QLabel(summary, this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel_->setWordWrap(true);
    summaryLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(summaryLabel_);

    auto* listLabel = new QLabel(tr(texts.listLabel), this);
    listLabel->setObjectName(QStringLiteral("reportLabel"));
    layout->addWidget(listLabel);
    reportBox_ = new QPlainTextEdit(this);
    reportBox_->setObjectName(QStringLiteral("reportBox"));
    reportBox_->setReadOnly(true);
    reportBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reportBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportBox_->setPlainText(lines.isEmpty() ? tr(texts.noLines) : lines.join(QLatin1Char('\n')));
    reportBox_->setAccessibleName(tr(texts.listName));
    reportBox_->setTabChangesFocus(true);
    listLabel->setBuddy(reportBox_);
    layout->addWidget(reportBox_, 1);

    auto* buttons = new QDialogButtonBox(
        texts.confirms ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("reportButtons"));
    copyButton_ = buttons->addButton(tr("Co&py All"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleName(tr("Copy all lines"));
    if (texts.confirms) {
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setObjectName(QStringLiteral("okButton"));
        ok->setAccessibleName(tr("OK"));
        ok->setDefault(true);
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setAccessibleName(tr("Cancel"));
    } else {
        QPushButton* close = buttons->button(QDialogButtonBox::Close);
        close->setObjectName(QStringLiteral("closeButton"));
        close->setAccessibleName(tr("Close"));
        close->setDefault(true);
    }
    summaryLabel_->setAccessibleName(tr("Summary"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copyButton_, &QPushButton::clicked, this, [lines] {
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
    reportBox_->setFocus();
}

}  // namespace larkspur
