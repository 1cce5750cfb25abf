/*
 * Holds the grid's texts ready-made. refresh formats the chosen channels' rows from the document's
 * channel store, decodes each cell and the row's sentence with the market's text decoder, and
 * keeps them in rows_, descriptions_ and, while extra columns are shown, extraTexts_. data,
 * headerData and text only read those copies, so a cell shows the document as it stood at the last
 * refresh. setExtraColumns changes the column count, so it resets the model and then refreshes
 * every row. The heading and menu texts are marked for translation under the model's context and
 * translated each time they are asked for.
 */
#include "ui/memory/ChannelGridModel.h"

#include "model/document/Document.h"
#include "model/edit/DocumentRuleInputs.h"
#include "link/text/DocumentText.h"

#include <algorithm>

namespace larkspur {

QString ChannelGridHeading(int column)
{
    // QT_TRANSLATE_NOOP only marks these strings for translation; the tr call below translates
    // them under the same context at each call.
    static const std::array<const char*, kChannelGridColumns> headings{
        "",
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " ch."),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Group"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Rx (Open) Freq."),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Mode"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Tx (Close) Freq."),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Mode"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Name")};
    // Any section outside the eight, such as one past the columns shown, gets an empty heading
    // rather than an out-of-range read.
    if (column < 0 || column >= kChannelGridColumns)
        return QString();
    return ChannelGridModel::tr(headings[static_cast<std::size_t>(column)]);
}

QString ChannelGridHeading(ExtraColumn column)
{
    static const std::array<const char*, kExtraColumnCount> headings{
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Shift"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Offset"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Tone"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Step"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Lockout"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", " Transmits on")};
    return ChannelGridModel::tr(headings[static_cast<std::size_t>(column)]);
}

QString ExtraColumnMenuText(ExtraColumn column)
{
    static const std::array<const char*, kExtraColumnCount> items{
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "&Shift"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "&Offset"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "&Tone"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "St&ep"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "&Lockout"),
        QT_TRANSLATE_NOOP("larkspur::ChannelGridModel", "Transmits o&n")};
    return ChannelGridModel::tr(items[static_cast<std::size_t>(column)]);
}

namespace {

// An extra column's text as the window shows it: the two words in the window's language.
QString ExtraColumnShown(const std::string& text)
{
    // Only the two fixed texts are translated; every other text is taken byte for byte as Latin-1.
    if (text == kReceiveOnlyText)
        return ChannelGridModel::tr("receive only");
    if (text == kLockedOutText)
        return ChannelGridModel::tr("yes");
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ChannelGridModel::ChannelGridModel(const Document& doc, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), rows_(kChannelCount), descriptions_(kChannelCount)
{
    // Fills every row before any view first asks for data.
    refresh();
}

void ChannelGridModel::refresh()
{
    std::bitset<kChannelCount> all;
    // set() turns every bit on and returns the set itself, so this rebuilds all kChannelCount
    // rows.
    refresh(all.set());
}

void ChannelGridModel::refresh(const std::bitset<kChannelCount>& channels)
{
    // With nothing chosen, first and last would stay kChannelCount and -1, and the dataChanged
    // below would name invalid indexes.
    if (channels.none())
        return;
    DocumentTextDecoder decoder(doc_.Market());
    // The bank's 9 kHz step setting has no bearing on where the radio transmits.
    const FrequencyRuleInputs inputs = FrequencyRuleInputsOf(doc_, 0);
    // first and last bound the refreshed rows, and the signal covers the whole span between them:
    // refreshing channels 3 and 40 reports rows 3 to 40 as changed.
    int first = kChannelCount, last = -1;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!channels.test(static_cast<std::size_t>(channel)))
            continue;
        first = std::min(first, channel);
        last = channel;
        const ChannelGridRow texts = FormatChannelGridRow(doc_.channels, channel);
        // The sentence is ASCII but for the name, so it decodes as the name does.
        descriptions_[static_cast<std::size_t>(channel)] =
            decoder.Decode(DescribeChannelRow(doc_.channels, channel));
        auto& row = rows_[static_cast<std::size_t>(channel)];
        for (int column = 0; column < kChannelGridColumns; ++column) {
            const std::string& text = texts[static_cast<std::size_t>(column)];
            // Every column reads as the name does: the others are ASCII made by the display functions,
            // but for the bytes of a damaged record that they show as they are.
            row[static_cast<std::size_t>(column)] = decoder.Decode(text);
        }
        // extraTexts_ holds no per-channel lists while no extra column is shown, so it must not be
        // indexed then.
        if (!extraColumns_.empty()) {
            const ExtraColumnTexts extra = FormatExtraColumns(doc_.channels, channel, inputs);
            auto& shown = extraTexts_[static_cast<std::size_t>(channel)];
            // Cleared first so that the row holds exactly one text per shown extra column, in
            // extraColumns_ order.
            shown.clear();
            for (const ExtraColumn column : extraColumns_)
                shown.push_back(ExtraColumnShown(extra[static_cast<std::size_t>(column)]));
        }
    }
    // The range spans every column, extra ones included, and the accessible sentence as well as
    // the shown text.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
}

QString ChannelGridModel::text(int channel, int column) const
{
    if (channel < 0 || channel >= kChannelCount || column < 0 || column >= columnCount())
        return QString();
    // This is in range because extra columns exist only while extraTexts_ holds a list for every
    // channel, which refresh fills.
    if (column >= kChannelGridColumns)
        return extraTexts_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(column - kChannelGridColumns)];
    return rows_[static_cast<std::size_t>(channel)][static_cast<std::size_t>(column)];
}

void ChannelGridModel::setExtraColumns(const std::vector<ExtraColumn>& columns)
{
    // The column count changes, so the view is reset rather than told of changed data.
    beginResetModel();
    extraColumns_ = columns;
    // One empty list per channel while columns are shown; the refresh that follows fills each with
    // one text per column.
    extraTexts_.assign(columns.empty() ? 0 : kChannelCount, {});
    endResetModel();
    refresh();
}

QString ChannelGridModel::description(int channel) const
{
    if (channel < 0 || channel >= kChannelCount)
        return QString();
    return descriptions_[static_cast<std::size_t>(channel)];
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kChannelCount;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kChannelGridColumns + static_cast<int>(extraColumns_.size());
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // The row's sentence is given only on the channel number's cell; every other cell and role
    // yields nothing.
    if (role == Qt::AccessibleTextRole && index.column() == kNumberColumn)
        return description(index.row());
    return QVariant();
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        // Sections past the eight map to extraColumns_ by their offset: with two extra columns
        // shown, section 9 shows the second one's heading.
        if (section >= kChannelGridColumns && section < columnCount())
            return ChannelGridHeading(extraColumns_[static_cast<std::size_t>(section - kChannelGridColumns)]);
        return ChannelGridHeading(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells can be selected but not edited in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace larkspur
