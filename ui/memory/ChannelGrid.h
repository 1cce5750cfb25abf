#pragma once
// The Memory page's channel grid (StringGrid1): a fixed heading row, a lock-out marker column and one
// row per memory channel, whole-row selection, sixteen rows in view. It shows the document, redraws
// its rows in place at each change the document reports, and holds nothing of its own; the main window turns its signals into the editor, the clipboard commands and
// the status bar.
#include "model/memory/ChannelColumns.h"

#include <QStringList>
#include <QTableView>
#include <vector>

namespace larkspur {

class Document;
class DocumentSignals;
class ChannelGridModel;

class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    // Heading row plus one row per channel, as the radio's own grid counts them.
    static constexpr int kGridRows = 301;
    static constexpr int kVisibleRows = 16;  // heading included

    explicit ChannelGrid(const DocumentSignals& document, QWidget* parent = nullptr);

    // Rebuilds every channel row from the document, then announces the status texts again.
    void refresh();
    int currentChannel() const;  // 0..299
    // Makes `channel` current and the only one selected.
    void selectChannel(int channel);
    // The selected channels in order; the current channel when no row is selected.
    std::vector<int> selectedChannels() const;
    // Selects `channels` (after a move), the first of them current.
    void selectChannels(const std::vector<int>& channels);
    // The first channel row in view.
    int topChannel() const;
    // Panels 0..2 of the status bar for the current channel: offset, shift and reverse, tone.
    QStringList channelStatusTexts() const;
    // The text shown in a cell of a channel row: columns 0..7, then the extra columns shown.
    QString cellText(int channel, int column) const;
    // The columns shown after the grid's own eight, in kExtraColumns order. The columns keep their
    // widths and the name column takes what is left; when more are shown than the grid is wide, it
    // scrolls sideways, and a wider grid shares the room it has over among them.
    void setExtraColumns(const std::vector<ExtraColumn>& columns);
    const std::vector<ExtraColumn>& extraColumns() const;

    QSize sizeHint() const override;

signals:
    void channelActivated(int channel);               // double click or Enter
    void channelStatusChanged();                      // the status panels should show channelStatusTexts()
    void gridEntered();                               // click or focus entry: time to check the clipboard
    // After a right-button row selection; `onHeading` when the click was on the heading row, which
    // offers the extra columns.
    void contextMenuWanted(const QPoint& globalPos, bool onHeading);
    void selectionCountChanged(int count);            // how many channels are selected now
    void deleteWanted();                              // the Del key

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumnsAndRows();
    void notifyEntered();
    static QString usageHint();
    void announceSelectionCount(int count);
    void selectForPopup(int channel, const QPoint& globalPos, bool onHeading = false);
    // The width an extra column needs for its heading and the widest text it can show.
    int extraColumnWidth(ExtraColumn column) const;
    int lastSelectionCount_ = 1;

    const Document& doc_;
    ChannelGridModel* model_;
    int rowHeight_ = 1;
};

}  // namespace larkspur
