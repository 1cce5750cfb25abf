#pragma once
// The texts of the channel grid: one row per memory channel, built from the document's channel
// store when the grid is refreshed and kept until the next refresh, so that painting never formats.
// The grid's own eight columns come first, then the extra columns the user chose, in their order.
#include "model/memory/ChannelColumns.h"
#include "model/memory/GridRows.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <bitset>
#include <vector>

namespace larkspur {

class Document;

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelGridModel(const Document& doc, QObject* parent = nullptr);

    // Rebuilds every row from the store, or the rows of `channels`.
    void refresh();
    void refresh(const std::bitset<kChannelCount>& channels);
    QString text(int channel, int column) const;
    // The extra columns shown after the eight, in kExtraColumns order; the model is reset.
    void setExtraColumns(const std::vector<ExtraColumn>& columns);
    const std::vector<ExtraColumn>& extraColumns() const { return extraColumns_; }
    // The row read as one sentence; a screen reader hears it on the channel number's cell, where the
    // grid keeps its current cell.
    QString description(int channel) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Document& doc_;
    std::vector<std::array<QString, kChannelGridColumns>> rows_;
    std::vector<QString> descriptions_;
    std::vector<ExtraColumn> extraColumns_;
    // The texts of the extra columns shown, per channel; kept empty while none is shown.
    std::vector<std::vector<QString>> extraTexts_;
};

// The column headings, each with its leading blank; the marker column has none.
QString ChannelGridHeading(int column);
QString ChannelGridHeading(ExtraColumn column);
// The column's name as the grid's heading menu offers it ("Transmits on").
QString ExtraColumnMenuText(ExtraColumn column);

}  // namespace larkspur
