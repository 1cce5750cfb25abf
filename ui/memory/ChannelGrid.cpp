#include "ui/memory/ChannelGrid.h"

#include "link/document/DocumentSignals.h"
#include "model/document/Document.h"
#include "ui/common/ProgramFonts.h"
#include "ui/memory/ChannelGridModel.h"
#include "model/memory/GridRows.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace larkspur {

namespace {

// Design widths of columns 0..6; the name column takes what is left of the grid's width.
constexpr std::array<int, 7> kColumnWidths{10, 30, 46, 93, 48, 97, 49};
constexpr int kDesignNameWidth = 148;
// Beside extra columns the name column keeps at least the room of seven wide letters.
const char kNameRoom[] = "WWWWWWW";

// The widest texts an extra column shows, besides its heading and its words.
std::vector<const char*> WidestTexts(ExtraColumn column)
{
    switch (column) {
    case ExtraColumn::Shift: return {"split", "- - R"};
    case ExtraColumn::Offset: return {"59950kHz", "7600kHz"};
    case ExtraColumn::Tone: return {"CT:254.1Hz", "DCS:754"};
    case ExtraColumn::Step: return {"12.5kHz", "100kHz"};
    case ExtraColumn::Lockout: return {};
    case ExtraColumn::TransmitsOn: return {"1299.990000"};
    }
    return {};
}

// The marker column is a fixed column: drawn like the heading, never highlighted with the row.
class MarkerColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_Selected;
        option->state &= ~QStyle::State_HasFocus;
        option->backgroundBrush = option->palette.button();
        option->displayAlignment = Qt::AlignCenter;
    }
};

}  // namespace

ChannelGrid::ChannelGrid(const DocumentSignals& document, QWidget* parent)
    : QTableView(parent), doc_(document.document()), model_(new ChannelGridModel(doc_, this))
{
    // Rows are refreshed in place, so the current row and the view stay where they were.
    connect(&document, &DocumentSignals::documentChanged, this, [this](const ChangeNotice& notice) {
        // The names follow the market's encoding: a new radio type redraws every row.
        if (notice.Touches(DocumentChange::RadioType)) {
            refresh();
        } else if (notice.channels.any()) {
            model_->refresh(notice.channels);
            emit channelStatusChanged();
        }
    });
    setObjectName(QStringLiteral("StringGrid1"));
    setAccessibleName(tr("Memory channels"));
    setAccessibleDescription(usageHint());
    setModel(model_);
    setItemDelegateForColumn(kMarkerColumn, new MarkerColumnDelegate(this));

    QFont gridFont = font();
    UseSerifFace(gridFont);
    setFont(gridFont);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click selects one row; Shift and Ctrl with a click, Shift with the arrow and page keys and
    // Ctrl+A select several.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setContextMenuPolicy(Qt::NoContextMenu);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* heading = horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setMinimumSectionSize(1);
    heading->viewport()->installEventFilter(this);

    for (std::size_t column = 0; column < kColumnWidths.size(); ++column)
        setColumnWidth(static_cast<int>(column), kColumnWidths[column]);
    setColumnWidth(kNameColumn, kDesignNameWidth);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (current.row() != previous.row())
                    notifyEntered();
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int count = static_cast<int>(selectedChannels().size());
        if (count != lastSelectionCount_) {
            lastSelectionCount_ = count;
            announceSelectionCount(count);
            emit selectionCountChanged(count);
        }
    });
    selectChannel(0);
}

QString ChannelGrid::usageHint()
{
    return tr("Enter edits the channel; the Menu key or Shift+F10 opens its commands");
}

// A screen reader speaks a change of the focused table's description: while several channels are
// selected, the description says how many, so the user hears the count grow as Shift+Down extends it.
void ChannelGrid::announceSelectionCount(int count)
{
    setAccessibleDescription(count > 1 ? tr("%1 channels selected").arg(count) : usageHint());
}

void ChannelGrid::refresh()
{
    model_->refresh();
    emit channelStatusChanged();
}

int ChannelGrid::currentChannel() const
{
    const int row = currentIndex().row();
    return row < 0 ? 0 : row;
}

void ChannelGrid::selectChannel(int channel)
{
    channel = std::clamp(channel, 0, kChannelCount - 1);
    const QModelIndex target = model_->index(channel, kNumberColumn);
    selectionModel()->setCurrentIndex(target,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A hidden grid has no height to scroll by yet; showEvent brings the row into view.
    if (isVisible())
        scrollTo(target);
}

std::vector<int> ChannelGrid::selectedChannels() const
{
    std::vector<int> channels;
    for (const QModelIndex& row : selectionModel()->selectedRows(kNumberColumn))
        channels.push_back(row.row());
    std::sort(channels.begin(), channels.end());
    if (channels.empty())
        channels.push_back(currentChannel());
    return channels;
}

void ChannelGrid::selectChannels(const std::vector<int>& channels)
{
    if (channels.empty())
        return;
    selectChannel(channels.front());
    QItemSelection rows;
    for (const int channel : channels) {
        const QModelIndex cell = model_->index(std::clamp(channel, 0, kChannelCount - 1), kNumberColumn);
        rows.select(cell, cell);
    }
    selectionModel()->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int ChannelGrid::topChannel() const
{
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

QStringList ChannelGrid::channelStatusTexts() const
{
    QStringList texts;
    for (const std::string& panel : FormatChannelStatus(doc_.channels, currentChannel()))
        texts << QString::fromLatin1(panel.data(), static_cast<qsizetype>(panel.size()));
    return texts;
}

QString ChannelGrid::cellText(int channel, int column) const { return model_->text(channel, column); }

void ChannelGrid::setExtraColumns(const std::vector<ExtraColumn>& columns)
{
    if (columns == model_->extraColumns())
        return;
    // The model is rebuilt: the selection, the current channel and the view are put back.
    const std::vector<int> selected = selectedChannels();
    const int current = currentChannel();
    const int top = topChannel();
    model_->setExtraColumns(columns);
    selectChannels(selected);
    selectionModel()->setCurrentIndex(model_->index(current, kNumberColumn), QItemSelectionModel::NoUpdate);
    if (isVisible())
        scrollTo(model_->index(top, kNumberColumn), QAbstractItemView::PositionAtTop);
    for (std::size_t column = 0; column < kColumnWidths.size(); ++column)
        setColumnWidth(static_cast<int>(column), kColumnWidths[column]);
    setHorizontalScrollBarPolicy(columns.empty() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    fitColumnsAndRows();
    emit channelStatusChanged();
}

const std::vector<ExtraColumn>& ChannelGrid::extraColumns() const { return model_->extraColumns(); }

int ChannelGrid::extraColumnWidth(ExtraColumn column) const
{
    const QFontMetrics metrics(font());
    const QFontMetrics headingMetrics(horizontalHeader()->font());
    int widest = headingMetrics.horizontalAdvance(ChannelGridHeading(column));
    std::vector<QString> texts;
    for (const char* text : WidestTexts(column))
        texts.push_back(QString::fromLatin1(text));
    if (column == ExtraColumn::Lockout)
        texts.push_back(ChannelGridModel::tr("yes"));
    if (column == ExtraColumn::TransmitsOn)
        texts.push_back(ChannelGridModel::tr("receive only"));
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The room a cell keeps around its text.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    return widest + margin;
}

QSize ChannelGrid::sizeHint() const
{
    // The Memory page's client area at design size.
    return QSize(501, 297);
}

void ChannelGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    scrollTo(currentIndex());
}

// The heading row is drawn in the grid's font. Qt does not always carry a font the grid takes from
// the window on to the heading of a view that has its model already (the heading then stays in the
// application's font), so the grid hands it on itself.
void ChannelGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        horizontalHeader()->setFont(font());
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumnsAndRows();
}

// Sixteen rows fill the grid's designed height (the heading is one of them); a taller grid shows more
// rows of that height. The name column takes the width the other columns leave.
void ChannelGrid::fitColumnsAndRows()
{
    const QRect client = contentsRect();
    const int designedClientHeight = sizeHint().height() - (height() - client.height());
    rowHeight_ = std::max(1, std::min(client.height(), designedClientHeight) / kVisibleRows);
    horizontalHeader()->setFixedHeight(rowHeight_);
    verticalHeader()->setDefaultSectionSize(rowHeight_);

    int used = 0;
    for (int width : kColumnWidths)
        used += width;
    const int available = client.width() - verticalScrollBar()->sizeHint().width();
    const std::vector<ExtraColumn>& extra = model_->extraColumns();
    if (extra.empty()) {
        setColumnWidth(kNameColumn, std::max(1, available - used));
        return;
    }

    // With extra columns, every column but the marker and the number takes a share of the room left
    // over, by its width; without room to spare the name keeps its least and the grid scrolls sideways.
    std::vector<int> widths(kColumnWidths.begin(), kColumnWidths.end());
    widths.push_back(QFontMetrics(font()).horizontalAdvance(QLatin1String(kNameRoom)) + 6);
    for (const ExtraColumn column : extra)
        widths.push_back(extraColumnWidth(column));
    int natural = 0;
    for (int width : widths)
        natural += width;
    const int spare = std::max(0, available - natural);
    const int sharing = natural - widths[kMarkerColumn] - widths[kNumberColumn];
    int given = 0;
    for (std::size_t column = kGroupColumn; column < widths.size(); ++column) {
        const int share = static_cast<int>(static_cast<long long>(spare) * widths[column] / std::max(1, sharing));
        widths[column] += share;
        given += share;
    }
    widths[kNameColumn] += spare - given;  // what the rounding left
    for (std::size_t column = 0; column < widths.size(); ++column)
        setColumnWidth(static_cast<int>(column), widths[column]);
}

// The height left below the whole rows is kept out of the view, so that no part of a row shows.
void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    const QMargins margins = viewportMargins();
    const int remainder = std::max(0, contentsRect().height() % rowHeight_);
    if (margins.bottom() != remainder)
        setViewportMargins(margins.left(), margins.top(), margins.right(), remainder);
}

// The grid moves by whole rows: every key keeps the current cell on the channel number, where a
// screen reader reads the row as one sentence.
QModelIndex ChannelGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    return target.isValid() ? model_->index(target.row(), kNumberColumn) : target;
}

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit channelActivated(currentChannel());
        return;
    }
    // The Menu key and Shift+F10 open the pop-up menu at the current row, as a right click would.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        scrollTo(currentIndex());
        const QRect cell = visualRect(currentIndex());
        selectForPopup(currentChannel(), viewport()->mapToGlobal(cell.bottomLeft()));
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteWanted();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The row under the pointer becomes current; below the last row the current row stays.
        const int row = rowAt(event->position().toPoint().y());
        selectForPopup(row < 0 ? currentChannel() : row, event->globalPosition().toPoint());
        return;
    }
    const int before = currentChannel();
    QTableView::mousePressEvent(event);
    if (currentChannel() == before)
        notifyEntered();  // a click on the current row still counts as a click
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit channelActivated(currentChannel());
}

void ChannelGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    notifyEntered();
}

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A right click on the heading row selects the first channel in view.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            selectForPopup(topChannel(), press->globalPosition().toPoint(), true);
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void ChannelGrid::notifyEntered()
{
    emit gridEntered();
    emit channelStatusChanged();
}

void ChannelGrid::selectForPopup(int channel, const QPoint& globalPos, bool onHeading)
{
    // A right click within the selection keeps it, so that the pop-up's commands act on all of it.
    if (selectionModel()->isRowSelected(channel, QModelIndex()))
        selectionModel()->setCurrentIndex(model_->index(channel, kNumberColumn), QItemSelectionModel::NoUpdate);
    else
        selectChannel(channel);
    emit contextMenuWanted(globalPos, onHeading);
}

}  // namespace larkspur
