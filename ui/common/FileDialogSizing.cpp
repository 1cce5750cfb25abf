#include "ui/common/FileDialogSizing.h"

#include "link/settings/WindowSettings.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace larkspur {
namespace {

// The widest text each of the Size, Type and Date Modified columns is likely to show: a size in KiB,
// the kind of the listed files or of a folder, a date and time of two-digit parts.
QStringList LongestTexts(const QString& suffix)
{
    const QMimeDatabase types;
    QString kind = types.mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension).comment();
    for (const QString& folder :
         {QStringLiteral("Folder"), types.mimeTypeForName(QStringLiteral("inode/directory")).comment()}) {
        if (folder.size() > kind.size())
            kind = folder;
    }
    const QLocale locale = QLocale::system();
    return {locale.formattedDataSize(1023 * 1024 - 1), kind,
            locale.toString(QDateTime(QDate(2028, 12, 28), QTime(22, 58, 58)), QLocale::ShortFormat)};
}

// The width the four columns need in the list's font: a name of 32 characters beside its icon, and the
// longest texts of the others. (Not the widths the columns have: the dialog brings back the ones it
// had when it was last closed.)
int ColumnsWidth(const QTreeView& view, const QString& suffix)
{
    const QHeaderView& header = *view.header();
    const QFontMetrics metrics(view.font());
    const QStyle& style = *view.style();
    const int padding = 2 * metrics.averageCharWidth() + 2 * style.pixelMetric(QStyle::PM_FocusFrameHMargin);
    int columns = 32 * metrics.averageCharWidth() + style.pixelMetric(QStyle::PM_SmallIconSize) + padding;
    const QStringList texts = LongestTexts(suffix);
    for (int i = 1; i < 4; ++i)
        columns += std::max(header.sectionSizeHint(i), metrics.horizontalAdvance(texts[i - 1]) + padding);
    return columns;
}

// The Name column takes the room the other three leave; they are as wide as what they show.
void ArrangeColumns(QHeaderView& header)
{
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < 4; ++i)
        header.setSectionResizeMode(i, QHeaderView::ResizeToContents);
}

QSize WithinScreen(const QWidget& window, QSize size)
{
    if (const QScreen* screen = window.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

}  // namespace

// Sees the dialog shown: with no size stored, widens it by what its list lacks to show every column,
// once it is laid out (before the first showing the list has no width to go by); and notes the size it
// opened at.
class FileDialogSizing::OpeningWatch final : public QObject {
public:
    OpeningWatch(QFileDialog& dialog, QTreeView* view, int columns)
        : dialog_(dialog), view_(view), columns_(columns)
    {
        dialog.installEventFilter(this);
    }
    QSize opened() const { return opened_; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show && !opened_.isValid()) {
            if (view_ && dialog_.layout()) {
                dialog_.layout()->activate();
                const int lack = std::max(0, columns_ - view_->viewport()->width());
                dialog_.resize(WithinScreen(dialog_, QSize(dialog_.width() + lack, dialog_.height())));
            }
            opened_ = dialog_.size();
        }
        return false;
    }

private:
    QFileDialog& dialog_;
    QTreeView* view_;  // null when the stored size is taken
    int columns_;
    QSize opened_;
};

FileDialogSizing::FileDialogSizing(QFileDialog& dialog, const QString& suffix) : dialog_(dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (view && view->header()->count() < 4)
        view = nullptr;
    const int columns = view ? ColumnsWidth(*view, suffix) : 0;
    if (view)
        ArrangeColumns(*view->header());
    const std::optional<QSize> stored = LoadFileDialogSize();
    // Without a stored size: as narrow as it goes and as high as it would be, widened as it is shown.
    const QSize size = stored ? *stored : QSize(dialog.minimumSizeHint().width(), dialog.sizeHint().height());
    dialog.resize(WithinScreen(dialog, size).expandedTo(dialog.minimumSizeHint()));
    watch_ = std::make_unique<OpeningWatch>(dialog, stored ? nullptr : view, columns);
}

FileDialogSizing::~FileDialogSizing()
{
    // A size the user gave it, whether a file was chosen or not, is the size of the next one.
    if (watch_->opened().isValid() && dialog_.size() != watch_->opened())
        SaveFileDialogSize(dialog_.size());
}

}  // namespace larkspur
