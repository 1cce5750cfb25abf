#pragma once
// The Memory page's channel grid (StringGrid1): a fixed heading row, a lock-out marker column and one
// row per memory channel, whole-row selection, sixteen rows in view. It shows the document, redraws
// its rows in place at each change the document reports, and holds nothing of its own; the main window turns its signals into the editor, the clipboard commands and
// the status bar.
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
    // The text shown in a cell of a channel row (columns 0..7).
    QString cellText(int channel, int column) const;

    QSize sizeHint() const override;

signals:
    void channelActivated(int channel);               // double click or Enter
    void channelStatusChanged();                      // the status panels should show channelStatusTexts()
    void gridEntered();                               // click or focus entry: time to check the clipboard
    void contextMenuWanted(const QPoint& globalPos);  // after a right-button row selection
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
    void selectForPopup(int channel, const QPoint& globalPos);
    int lastSelectionCount_ = 1;

    const Document& doc_;
    ChannelGridModel* model_;
    int rowHeight_ = 1;
};

}  // namespace larkspur
