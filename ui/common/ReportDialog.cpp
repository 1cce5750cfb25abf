/*
 * Builds a modal report: a summary label, a read-only fixed-pitch box of lines, and a button row
 * with Copy All plus either OK and Cancel or Close, as TextsOf picks for the ReportUse.
 * showContent is the one step that puts a report on screen: it sets the summary, keeps the lines
 * for Copy All, fills the box or shows the use's placeholder, and enables OK from canGoOn. The
 * constructor calls it once. offerChoice adds a choice box above the summary and calls it again
 * with reportFor's report each time the choice changes.
 */
#include "ui/common/ReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace larkspur {

namespace {

// Untranslated source texts; tr() turns them into the current language when the dialog is built.
struct UseTexts {
    const char* listLabel;
    const char* listName;  // the list box's accessible name
    const char* noLines;   // shown in the box when there are no lines
    bool confirms;         // OK and Cancel; else Close alone
};

// ConfirmImport leaves the switch and takes the final return.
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
    return {QT_TRANSLATE_NOOP("larkspur::ReportDialog", "&Replaced channels, refused rows and warnings:"),
            QT_TRANSLATE_NOOP("larkspur::ReportDialog", "Replaced channels, refused rows and warnings"),
            QT_TRANSLATE_NOOP("larkspur::ReportDialog", "(none)"), true};
}

// A label as a screen reader names its control: without the accelerator ("&Place", or "(&P)" after a
// Japanese text) and the colon.
QString SpokenLabel(QString label)
{
    // "場所(&P)：" loses "(&P)" here, and "&Place:" loses its ampersand on the next line.
    label.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    label.remove(QLatin1Char('&'));
    // Colons, full-width colons and spaces are stripped from the end in any order, so "Place : "
    // becomes "Place".
    while (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0xFF1A)) || label.endsWith(QLatin1Char(' ')))
        label.chop(1);
    return label;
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

    // tr() uses the context "larkspur::ReportDialog", the same one the QT_TRANSLATE_NOOP markers
    // name.
    auto* listLabel = new QLabel(tr(texts.listLabel), this);
    listLabel->setObjectName(QStringLiteral("reportLabel"));
    layout->addWidget(listLabel);
    reportBox_ = new QPlainTextEdit(this);
    reportBox_->setObjectName(QStringLiteral("reportBox"));
    reportBox_->setReadOnly(true);
    reportBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reportBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportBox_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Kept so that showContent can show the placeholder whenever a report has no lines.
    noLines_ = tr(texts.noLines);
    reportBox_->setAccessibleName(tr(texts.listName));
    // Tab moves focus on to the buttons instead of staying in the box.
    reportBox_->setTabChangesFocus(true);
    listLabel->setBuddy(reportBox_);
    layout->addWidget(reportBox_, 1);

    auto* buttons = new QDialogButtonBox(
        texts.confirms ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("reportButtons"));
    // With ActionRole, clicking Copy All neither accepts nor rejects the dialog.
    copyButton_ = buttons->addButton(tr("Co&py All"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setAccessibleName(tr("Copy all lines"));
    // okButton_ stays nullptr in the Close-only uses, which is why showContent tests it.
    if (texts.confirms) {
        okButton_ = buttons->button(QDialogButtonBox::Ok);
        okButton_->setObjectName(QStringLiteral("okButton"));
        okButton_->setAccessibleName(tr("OK"));
        okButton_->setDefault(true);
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

    // Close has the reject role, so it ends the dialog through rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copyButton_, &QPushButton::clicked, this, [this] {
        // Copies lines_ rather than the box's text, so the placeholder is never copied; ["a","b"]
        // becomes "a\nb\n".
        QApplication::clipboard()->setText(lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
    // canGoOn is true here, so OK starts enabled until a chosen report says otherwise.
    showContent(ReportContent{summary, lines, true});
    reportBox_->setFocus();
}

void ReportDialog::showContent(const ReportContent& content)
{
    summaryLabel_->setText(content.summary);
    lines_ = content.lines;
    reportBox_->setPlainText(lines_.isEmpty() ? noLines_ : lines_.join(QLatin1Char('\n')));
    if (okButton_)
        okButton_->setEnabled(content.canGoOn);
}

void ReportDialog::offerChoice(const QString& label, const QStringList& choices, int chosen,
                               std::function<ReportContent(int)> reportFor)
{
    // Stored before the connection below, whose handler calls it.
    reportFor_ = std::move(reportFor);
    auto* row = new QHBoxLayout;
    auto* choiceLabel = new QLabel(label, this);
    choiceLabel->setObjectName(QStringLiteral("choiceLabel"));
    choiceBox_ = new QComboBox(this);
    choiceBox_->setObjectName(QStringLiteral("choiceBox"));
    choiceBox_->addItems(choices);
    choiceBox_->setCurrentIndex(chosen);
    choiceLabel->setBuddy(choiceBox_);
    choiceBox_->setAccessibleName(SpokenLabel(label));
    row->addWidget(choiceLabel);
    row->addWidget(choiceBox_, 1);
    // The cast relies on the constructor's QVBoxLayout, and index 0 puts the row above the
    // summary.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
    setTabOrder(choiceBox_, reportBox_);
    connect(choiceBox_, &QComboBox::currentIndexChanged, this, [this](int index) { showContent(reportFor_(index)); });
    showContent(reportFor_(chosen));
    choiceBox_->setFocus();
}

// 0 when offerChoice was never called.
int ReportDialog::choice() const { return choiceBox_ ? choiceBox_->currentIndex() : 0; }

}  // namespace larkspur
