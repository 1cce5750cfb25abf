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

ReportDialog::ReportDialog(const QString& summary, const QStringList& lines, QWidget* parent)
    : QDialog(parent)
{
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

    auto* listLabel = new QLabel(QStringLiteral("&Refused rows and warnings:"), this);
    listLabel->setObjectName(QStringLiteral("reportLabel"));
    layout->addWidget(listLabel);
    reportBox_ = new QPlainTextEdit(this);
    reportBox_->setObjectName(QStringLiteral("reportBox"));
    reportBox_->setReadOnly(true);
    reportBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reportBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    reportBox_->setPlainText(lines.isEmpty() ? QStringLiteral("(none)") : lines.join(QLatin1Char('\n')));
    reportBox_->setAccessibleName(QStringLiteral("Refused rows and warnings"));
    reportBox_->setTabChangesFocus(true);
    listLabel->setBuddy(reportBox_);
    layout->addWidget(reportBox_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("reportButtons"));
    copyButton_ = buttons->addButton(QStringLiteral("Co&py All"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleName(QStringLiteral("Copy all lines"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    summaryLabel_->setAccessibleName(QStringLiteral("Summary"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copyButton_, &QPushButton::clicked, this, [lines] {
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
    reportBox_->setFocus();
}

}  // namespace larkspur
