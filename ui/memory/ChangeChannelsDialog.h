#pragma once
// The "Change Selected Channels" dialog (ChangeForm): the fields a channel editor holds, each behind a
// check box that unlocks it. OK hands back the ticked values; the model gives them to the selected
// channels through the editor's rules. The values stay between openings, the ticks do not, so that
// nothing changes that the user did not tick this time.
#include <QDialog>
#include <array>

#include "model/channeleditor/ChannelBulkChange.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace larkspur {

inline constexpr std::size_t kBulkFieldCount = 9;

class ChangeChannelsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChangeChannelsDialog(QWidget* parent = nullptr);

    // Before each opening: how many channels the change is for, said above the fields; no tick set.
    void begin(int count);
    // The ticked fields with their values.
    BulkChange change() const;

    QCheckBox* tick(BulkField field) const;        // "CheckBox1".."CheckBox9", in BulkField order
    QWidget* valueControl(BulkField field) const;  // the list or box the tick unlocks
    QComboBox* toneFrequencyBox() const { return toneFrequency_; }
    QPushButton* okButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addField(BulkField field, const QString& caption, QWidget* control, QWidget* second = nullptr);
    // The tone list follows the tone type: every tone for Tone, the first 38 for CTCSS, none otherwise.
    void fillToneFrequencies();
    void updateOk();

    QLabel* summary_;
    std::array<QCheckBox*, kBulkFieldCount> ticks_{};
    std::array<QWidget*, kBulkFieldCount> controls_{};
    QComboBox* mode_;
    QComboBox* step_;
    QComboBox* shift_;
    QLineEdit* offset_;
    QComboBox* reverse_;
    QComboBox* toneType_;
    QComboBox* toneFrequency_;
    QComboBox* dcsCode_;
    QComboBox* group_;
    QComboBox* lockOut_;
    QPushButton* okButton_;
};

}  // namespace larkspur
