#pragma once
// The "Menu" page of the main window: the editor of both menu banks. A list holds one line per menu
// row of the radio type, the A/B switch chooses the bank, and a few value controls in the top-left
// corner show the selected row of the selected bank; every change is an edit of the document session
// at once (the step "Menu A 45A"), and every change of the document shows the selected row again. Which controls a row shows, what they offer and which code a choice
// stores all come from the model's menu page rules.
#include "model/menu/MenuWalk.h"
#include "model/session/DocumentSession.h"

#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace larkspur {

class DocumentTextBox;
class DocumentSignals;

class MenuPage : public QWidget {
    Q_OBJECT
public:
    explicit MenuPage(DocumentSignals& document, QWidget* parent = nullptr);

    // Fills the list with the labels of the rows the document's radio type has.
    void fillMenuList();

    int selectedBank() const { return bank_; }  // 0 = Menu A, 1 = Menu B
    void selectBank(int bank);
    int selectedRow() const;
    void selectRow(int row);
    int currentDtmfChannel() const { return dtmfChannel_; }

    // The controls, by the names of the window layout.
    QListWidget* rowList() const { return rowList_; }                // objectName "ListBox1"
    QGroupBox* bankGroup() const { return bankGroup_; }              // objectName "RadioGroup1"
    QRadioButton* bankButton(int bank) const;                        // "A", "B"
    QComboBox* choiceList() const { return choiceList_; }            // objectName "ComboBox1"
    QComboBox* dtmfChannelList() const { return dtmfChannelList_; }  // objectName "ComboBox2"
    QRadioButton* choiceButton(int index) const;                     // RadioButton1..3
    QLineEdit* idCodeEdit() const { return idCodeEdit_; }            // objectName "MaskEdit1"
    DocumentTextBox* dtmfNameEdit() const { return dtmfNameEdit_; }      // objectName "Edit3"
    DocumentTextBox* dtmfCodeEdit() const { return dtmfCodeEdit_; }      // objectName "Edit4"
    DocumentTextBox* callSignEdit() const { return callSignEdit_; }      // objectName "Edit5"

signals:
    // The bank switch moved (by the user or a page operation); the channel editor's AM rounding
    // consults menu 05 of this bank.
    void selectedBankChanged(int bank);

private:
    // The page follows the document: a read (or start-up, or the command line's file) starts it
    // afresh at row 0 of Menu A, New goes back to Menu A on the same row, a new radio type brings its
    // own list on the same line where it has one, and any change shows the selected row again.
    void showChangedDocument(const ChangeNotice& notice);
    // List refilled for the radio type, row 0, bank A, DTMF channel 0, shown.
    void startAfresh();
    // The row chosen (or shown again after a change): a PF key naming a menu the radio type lacks
    // takes the row's default in the document, as the radio does, before the row is drawn.
    void presentRow();
    void correctShownRow();
    // Draws the selected row of the selected bank; each control is set only where it differs.
    void showMenuRow();
    void buildControls();
    void setTabOrder();
    // Shows exactly `shown` of the value controls and their labels, leaving the others hidden.
    void showValueControls(std::initializer_list<QWidget*> shown);
    void showChoiceRow(int row, const std::string& value);
    void showDtmfMemory();
    // The user picked a choice or changed the ID code: the value goes into the store.
    void storeMenuEdit();
    void storeDtmfText(int entry, const std::string& bytes);
    void checkCallSign(const std::string& text);
    void refuseCharacter();
    // A value of the selected bank.
    std::string storedValue(const MenuAddress& at) const;
    // The user's value at `at` of the selected bank, shown on list row `row`, as an edit.
    void storeValue(int row, const MenuAddress& at, const std::string& text);

    DocumentSession& session_;
    const Document& doc_;
    QListWidget* rowList_ = nullptr;
    QGroupBox* bankGroup_ = nullptr;
    QButtonGroup* bankButtons_ = nullptr;
    QComboBox* choiceList_ = nullptr;
    QComboBox* dtmfChannelList_ = nullptr;
    std::array<QRadioButton*, 3> choiceButtons_{};
    QLineEdit* idCodeEdit_ = nullptr;
    DocumentTextBox* dtmfNameEdit_ = nullptr;
    DocumentTextBox* dtmfCodeEdit_ = nullptr;
    DocumentTextBox* callSignEdit_ = nullptr;
    QLabel* dtmfNameLabel_ = nullptr;  // objectName "Label2"
    QLabel* dtmfCodeLabel_ = nullptr;  // objectName "Label3"
    QLabel* idCodeLabel_ = nullptr;    // objectName "Label4"
    QLabel* callSignLabel_ = nullptr;  // objectName "Label5"

    int bank_ = 0;
    int dtmfChannel_ = 0;
    std::string lastValidCallSign_ = "NOCALL";
};

}  // namespace larkspur
