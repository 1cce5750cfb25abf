/*
 * Builds a modal form in which each channel field has a tick box that unlocks its value control,
 * and change() turns only the ticked fields into a BulkChange. addField pairs each tick with its
 * control under the field's slot, and the constructor then lays both out in a grid and chains the
 * tab order. fillToneFrequencies keeps the frequency list sized to the chosen tone kind, and
 * updateOk enables OK while any box is ticked. begin() clears every tick and words the summary for
 * the selection before each showing.
 */
#include "ui/memory/ChangeChannelsDialog.h"

#include "model/memory/ChannelTables.h"
#include "ui/common/ProgramFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace larkspur {

namespace {

// The BulkField value is the index into ticks_ and controls_, so the enum's order sets the grid's
// row order and the numbers in the object names.
std::size_t Slot(BulkField field) { return static_cast<std::size_t>(field); }

QComboBox* List(QWidget* parent, const QStringList& entries)
{
    auto* list = new QComboBox(parent);
    list->addItems(entries);
    return list;
}

// Turns each Latin-1 C string of a table into a list entry, in table order.
template <typename Texts>
QStringList Strings(const Texts& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list << QString::fromLatin1(text);
    return list;
}

}  // namespace

ChangeChannelsDialog::ChangeChannelsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      summary_(new QLabel(this))
{
    setObjectName(QStringLiteral("ChangeForm"));
    setWindowTitle(tr("Change Selected Channels"));
    setModal(true);
    QFont formFont = font();
    UseSerifFace(formFont);
    setFont(formFont);
    setMinimumWidth(360);

    // List positions match ModeTable positions, because change() stores the chosen index, not the
    // name.
    QStringList modes;
    for (const ModeEntry& mode : ModeTable)
        modes << QString::fromLatin1(mode.name);
    QStringList steps;
    for (const std::string& step : BulkStepLabels())
        steps << QString::fromStdString(step);
    const QStringList offOn{tr("Off"), tr("On")};
    QStringList groups;
    for (int group = 0; group <= 9; ++group)
        groups << QString::number(group);

    mode_ = List(this, modes);
    mode_->setCurrentIndex(kModeIndexFm);
    step_ = List(this, steps);
    // The values of ShiftChoice, in its order.
    shift_ = List(
        this, {tr("Simplex"), tr("Plus Shift"), tr("Minus Shift"), tr("-7.6MHz / -6MHz Shift"), tr("Split")});
    // Only up to five digits are accepted, and the box may be left empty; change() passes the text
    // on unparsed.
    offset_ = new QLineEdit(QStringLiteral("600"), this);
    offset_->setMaxLength(5);
    offset_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), offset_));
    reverse_ = List(this, offOn);
    // The values of ToneKind, in its order.
    toneType_ =
        List(this, {tr("No Tone"), QStringLiteral("Tone"), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
    toneFrequency_ = new QComboBox(this);
    dcsCode_ = List(this, Strings(DcsCodeTable));
    group_ = List(this, groups);
    lockOut_ = List(this, offOn);
    // Index 1 is "On", so Lock Out starts as On.
    lockOut_->setCurrentIndex(1);

    auto* layout = new QVBoxLayout(this);
    summary_->setObjectName(QStringLiteral("Label1"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);

    addField(BulkField::Mode, tr("&Mode"), mode_);
    addField(BulkField::Step, tr("S&tep"), step_);
    addField(BulkField::Shift, tr("S&hift"), shift_);
    addField(BulkField::Offset, tr("O&ffset (kHz)"), offset_);
    addField(BulkField::Reverse, tr("&Reverse"), reverse_);
    addField(BulkField::Tone, tr("T&one"), toneType_, toneFrequency_);
    addField(BulkField::DcsCode, tr("&DCS Code"), dcsCode_);
    addField(BulkField::Group, tr("&Group"), group_);
    addField(BulkField::LockOut, tr("&Lock Out"), lockOut_);
    // Each slot below kBulkFieldCount must have been filled by addField above. The Tone row's kind
    // list takes column 1 and its frequency list column 2, while every other control spans both
    // columns.
    for (std::size_t row = 0; row < kBulkFieldCount; ++row) {
        fields->addWidget(ticks_[row], static_cast<int>(row), 0);
        QWidget* second = row == Slot(BulkField::Tone) ? toneFrequency_ : nullptr;
        fields->addWidget(controls_[row], static_cast<int>(row), 1, 1, second ? 1 : 2);
        if (second)
            fields->addWidget(second, static_cast<int>(row), 2);
    }
    // Each tick, then what it unlocks, from the top down.
    QWidget* previous = nullptr;
    // Chains the focus order as Mode tick, mode list, Step tick and so on; the Tone row adds its
    // frequency list after the kind list.
    for (std::size_t row = 0; row < kBulkFieldCount; ++row) {
        for (QWidget* next :
             {static_cast<QWidget*>(ticks_[row]), controls_[row],
              row == Slot(BulkField::Tone) ? static_cast<QWidget*>(toneFrequency_) : nullptr}) {
            if (!next)
                continue;
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }
    toneFrequency_->setObjectName(QStringLiteral("ComboBox10"));
    toneFrequency_->setAccessibleName(tr("Tone frequency"));
    connect(toneType_, &QComboBox::currentIndexChanged, this, &ChangeChannelsDialog::fillToneFrequencies);
    // The tone kind starts at "No Tone", so this first fill leaves the frequency list empty and
    // disabled.
    fillToneFrequencies();
    toneFrequency_->setCurrentIndex(7);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setObjectName(QStringLiteral("Button1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Button2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing is ticked yet, so OK starts disabled.
    updateOk();
}

void ChangeChannelsDialog::addField(BulkField field, const QString& caption, QWidget* control,
                                    QWidget* second)
{
    const std::size_t slot = Slot(field);
    auto* tick = new QCheckBox(caption, this);
    // Names are numbered from slot + 1, so slot 0 gives "CheckBox1"; the one line edit is always
    // "Edit1".
    tick->setObjectName(QStringLiteral("CheckBox%1").arg(slot + 1));
    control->setObjectName(qobject_cast<QLineEdit*>(control) ? QStringLiteral("Edit1")
                                                             : QStringLiteral("ComboBox%1").arg(slot + 1));
    // A screen reader names the value by its field.
    control->setAccessibleName(tick->text().remove(QLatin1Char('&')));
    // Controls start locked until their tick is set.
    control->setEnabled(false);
    if (second)
        second->setEnabled(false);
    // For the Tone row, the frequency list is not enabled directly; fillToneFrequencies decides,
    // so the list stays off when the kind has no frequencies.
    connect(tick, &QCheckBox::toggled, this, [this, control, second](bool on) {
        control->setEnabled(on);
        if (second)
            fillToneFrequencies();
        updateOk();
    });
    ticks_[slot] = tick;
    controls_[slot] = control;
}

// Tone uses all of ToneTable, CTCSS its first kCtcssCount entries, and any other kind none.
void ChangeChannelsDialog::fillToneFrequencies()
{
    const auto kind = static_cast<ToneKind>(toneType_->currentIndex());
    const int count = kind == ToneKind::Tone    ? static_cast<int>(ToneTable.size())
                      : kind == ToneKind::Ctcss ? kCtcssCount
                                                : 0;
    const int kept = toneFrequency_->currentIndex();
    // The list is refilled only when the count changes, keeping the current pick if it still fits,
    // or else falling back to entry 7. With a count of 0, min(7, -1) gives -1, so nothing is
    // picked.
    if (toneFrequency_->count() != count) {
        toneFrequency_->clear();
        for (int i = 0; i < count; ++i)
            toneFrequency_->addItem(QString::fromLatin1(ToneTable[static_cast<std::size_t>(i)]));
        toneFrequency_->setCurrentIndex(kept >= 0 && kept < count ? kept : std::min(7, count - 1));
    }
    // The list is enabled only when the kind has frequencies and the Tone box is ticked.
    toneFrequency_->setEnabled(count > 0 && ticks_[Slot(BulkField::Tone)] &&
                               ticks_[Slot(BulkField::Tone)]->isChecked());
}

void ChangeChannelsDialog::updateOk()
{
    bool any = false;
    // Skips empty slots, so OK is enabled as soon as any one field is ticked.
    for (const QCheckBox* tick : ticks_)
        any = any || (tick && tick->isChecked());
    okButton_->setEnabled(any);
}

void ChangeChannelsDialog::begin(int count)
{
    // Unticking fires toggled, which locks each control and updates OK. The values chosen in the
    // last use stay in the controls.
    for (QCheckBox* tick : ticks_)
        tick->setChecked(false);
    // A single channel gets its own wording; for more, the count is filled in, e.g. 20 gives "the
    // 20 selected channels".
    summary_->setText(count == 1
                          ? tr("Tick each field to set in the selected channel.")
                          : tr("Tick each field to set in the %1 selected channels; empty channels are "
                               "passed over.")
                                .arg(count));
}

QCheckBox* ChangeChannelsDialog::tick(BulkField field) const { return ticks_[Slot(field)]; }

QWidget* ChangeChannelsDialog::valueControl(BulkField field) const { return controls_[Slot(field)]; }

BulkChange ChangeChannelsDialog::change() const
{
    // Fields whose box is not ticked stay unset in the result.
    BulkChange change;
    const auto ticked = [this](BulkField field) { return ticks_[Slot(field)]->isChecked(); };
    if (ticked(BulkField::Mode))
        change.mode = mode_->currentIndex();
    if (ticked(BulkField::Step))
        change.step = step_->currentText().toStdString();
    if (ticked(BulkField::Shift))
        change.shift = static_cast<ShiftChoice>(shift_->currentIndex());
    if (ticked(BulkField::Offset))
        change.offset = offset_->text().toStdString();
    // Index 1 is "On" for both Reverse and Lock Out.
    if (ticked(BulkField::Reverse))
        change.reverse = reverse_->currentIndex() == 1;
    if (ticked(BulkField::Tone)) {
        change.tone = static_cast<ToneKind>(toneType_->currentIndex());
        // An empty frequency list (index -1, as with No Tone) gives index 0.
        change.toneIndex = std::max(0, toneFrequency_->currentIndex());
    }
    if (ticked(BulkField::DcsCode))
        change.dcsCode = dcsCode_->currentIndex();
    if (ticked(BulkField::Group))
        change.group = group_->currentIndex();
    if (ticked(BulkField::LockOut))
        change.lockOut = lockOut_->currentIndex() == 1;
    return change;
}

void ChangeChannelsDialog::showEvent(QShowEvent* event)
{
    // Focus goes to the first tick every time the form opens, after the base class has shown it.
    QDialog::showEvent(event);
    ticks_.front()->setFocus();
}

}  // namespace larkspur
