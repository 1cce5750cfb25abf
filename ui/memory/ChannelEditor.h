#pragma once
// The "Memory Channel" dialog: one memory channel at a time, stepping through all 300 without
// closing. It shows what the channel editor's rules (ChannelEditorModel) hold and forwards every user
// action to them; questions and notices go through the prompts. Created once and reused: it keeps the
// state of its controls between openings.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/channeleditor/ChannelEditorModel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace larkspur {

class Document;
class DocumentTextBox;

class ChannelEditor : public QDialog {
    Q_OBJECT
public:
    // `selectedMenuBank` names the bank selected on the Menu page; a stored channel is an edit of
    // `session`.
    ChannelEditor(DocumentSession& session, std::function<int()> selectedMenuBank, QWidget* parent = nullptr);

    // Opens the dialog modally on `channel` and returns when it closes.
    void editChannel(int channel);
    // Loads `channel` into the dialog without opening it (pictures, tests).
    void loadChannel(int channel);

    const ChannelEditorModel& model() const { return model_; }

    // OK: saves and closes. Close (and Esc): closes, asking first about changes.
    void ok();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildChannelRow();
    void buildFrequencyGroup();
    void buildToneGroup();
    void buildOptionGroup();
    void buildButtons();
    void bindFields();
    void connectButtons();
    void watchKeys();

    // A field's controls, made with the names and rules of its entry in the field table.
    DocumentTextBox* addFieldBox(QWidget* parent, EditorField field, QRect geometry, QLabel* label);
    QComboBox* addFieldList(QWidget* parent, EditorField field, QRect geometry, QLabel* label);
    template <typename Button>
    Button* addFieldButton(QWidget* parent, EditorField field, int option, const QString& caption,
                           QRect geometry);

    // Runs a user action on the rules and shows the result.
    void act(const std::function<void()>& action);
    void render();
    void renderField(const EditorFieldEntry& fieldEntry, const std::vector<QWidget*>& controls);
    void renderArrangement();
    void showNotice(const std::string& text);
    bool ask(const std::string& text);
    bool confirm(const std::string& text);

    const Document& doc_;
    ChannelEditorModel model_;
    // Each field of the table with its controls, as the dialog binds and draws them.
    struct FieldControls {
        const EditorFieldEntry* fieldEntry;
        std::vector<QWidget*> controls;  // by option for Options; nullptr where no control stands
    };
    std::vector<FieldControls> fields_;

    DocumentTextBox* channelNumberEdit_;
    QToolButton* channelUpButton_;
    QToolButton* channelDownButton_;

    QLabel* rxFrequencyLabel_;
    DocumentTextBox* rxFrequencyEdit_;
    QComboBox* rxModeList_;
    QComboBox* rxStepList_;
    QLabel* txFrequencyLabel_;
    DocumentTextBox* txFrequencyEdit_;
    QLabel* txUnitLabel_;
    QLabel* txModeLabel_;
    QComboBox* txModeList_;
    QLabel* txStepLabel_;
    QComboBox* txStepList_;
    QRadioButton* splitButton_;
    QRadioButton* simplexButton_;
    QRadioButton* plusShiftButton_;
    QRadioButton* minusShiftButton_;
    QRadioButton* specialShiftButton_;
    DocumentTextBox* offsetEdit_;
    QCheckBox* reverseBox_;

    QCheckBox* toneBox_;
    QCheckBox* ctcssBox_;
    QCheckBox* dcsBox_;
    QComboBox* toneList_;
    QComboBox* ctcssList_;
    QComboBox* dcsList_;

    QComboBox* groupList_;
    DocumentTextBox* nameEdit_;
    QCheckBox* lockOutBox_;

    QPushButton* okButton_;
    QPushButton* closeButton_;
};

}  // namespace larkspur
