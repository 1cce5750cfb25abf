/*
 * Shows a radio's menu settings for bank A or B and stores the user's edits as steps of the
 * document session. Selecting a row in the list calls presentRow. It first lets correctShownRow
 * fix an out-of-range PF key value through session_.Correct, then shows one group of value
 * controls for the row's kind: choice buttons, a choice list, DTMF name and code boxes, a call
 * sign box or an ID code box. Edits in those controls go to storeMenuEdit, storeDtmfText or
 * checkCallSign and then to storeValue, which applies a MenuValueStep for bank_. Document change
 * notices refill the list or start the page afresh. Repeated refreshes change only what differs,
 * so a box being typed into keeps its text and focus.
 */
#include "ui/menu/MenuPage.h"

#include "ui/common/AnchoredLayout.h"

#include "link/document/DocumentSignals.h"
#include "link/text/DocumentText.h"
#include "model/text/KeyVerdict.h"
#include "model/menu/CallSignCheck.h"
#include "model/menu/MenuKeyFilters.h"
#include "model/menu/MenuPageRules.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuTable.h"
#include "ui/common/DocumentTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ProgramFonts.h"
#include "link/text/ModelText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace larkspur {

namespace {

// Each row gets this height through its size hint in fillMenuList, and the list uses uniform
// sizes.
constexpr int kListItemHeight = 15;
// The page as the main window's designed size leaves it inside the tab control.
constexpr QSize kDesignedPageSize(505, 297);
constexpr int kEditHeight = 21;
// Byte capacities of the DTMF name, DTMF code and call sign boxes.
constexpr std::size_t kDtmfNameLength = 8, kDtmfCodeLength = 16, kCallSignLength = 9;
constexpr int kCommanderRow = 86;  // 62A; 87 is 62B
// Call sign values are stored under this menu number, with a sub of 0 for kCommanderRow and 1 for
// any other row.
constexpr int kCallSignMenu = 62;

QLabel* MakeLabel(const QString& text, const char* name, int x, int y, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    label->setBuddy(buddy);
    // A longer caption in another language moves its box to the right, clear of it.
    if (const int clear = label->geometry().right() + 4; buddy->x() < clear)
        buddy->move(clear, buddy->y());
    return label;
}

}  // namespace

MenuPage::MenuPage(DocumentSignals& document, QWidget* parent)
    : QWidget(parent), session_(document.session()), doc_(document.document())
{
    connect(&document, &DocumentSignals::documentChanged, this, &MenuPage::showChangedDocument);
    setObjectName(QStringLiteral("Menu"));
    setFont(SerifFont(12));
    buildControls();
    setTabOrder();
    // No row is selected yet, so every value control starts hidden.
    showValueControls({});
}

void MenuPage::buildControls()
{
    rowList_ = new QListWidget(this);
    rowList_->setObjectName(QStringLiteral("ListBox1"));
    // The list takes what a larger window adds to the page; the controls above keep their places.
    auto* area = new AnchoredLayout(this, kDesignedPageSize);
    area->add(rowList_, QRect(7, 62, 488, 229), Anchor::GrowBoth);
    rowList_->setUniformItemSizes(true);
    rowList_->setAccessibleName(tr("Menu settings"));
    // The row argument is ignored; presentRow reads the current row itself.
    connect(rowList_, &QListWidget::currentRowChanged, this, [this] { presentRow(); });

    bankGroup_ = new QGroupBox(tr("Menu A/B"), this);
    bankGroup_->setObjectName(QStringLiteral("RadioGroup1"));
    bankGroup_->setGeometry(395, 18, 100, 36);
    bankButtons_ = new QButtonGroup(this);
    const char* bankNames[] = {"A", "B"};
    for (int bank = 0; bank < 2; ++bank) {
        auto* button = new QRadioButton(QLatin1String(bankNames[bank]), bankGroup_);
        button->setObjectName(QStringLiteral("RadioGroup1%1").arg(QLatin1String(bankNames[bank])));
        button->setAccessibleName(tr("Menu %1").arg(QLatin1String(bankNames[bank])));
        button->setGeometry(8 + 46 * bank, 15, 40, 17);
        // Button ids 0 and 1 are used directly as bank numbers in bank_ and the document's menu
        // calls.
        bankButtons_->addButton(button, bank);
    }
    bankButtons_->button(0)->setChecked(true);
    // Values are read per bank, so the row is shown again even when the same bank is clicked.
    connect(bankButtons_, &QButtonGroup::idClicked, this, [this](int bank) {
        if (bank != bank_) {
            bank_ = bank;
            emit selectedBankChanged(bank_);
        }
        presentRow();
    });

    const char* captions[] = {"OFF", "ON", "OTHER"};
    for (std::size_t i = 0; i < choiceButtons_.size(); ++i) {
        auto* button = new QRadioButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        button->setGeometry(7, 7 + 15 * static_cast<int>(i), 93, 15);
        // clicked fires only on user clicks, so setChecked in showChoiceRow stores nothing.
        connect(button, &QRadioButton::clicked, this, [this] { storeMenuEdit(); });
        choiceButtons_[i] = button;
    }
    choiceButtons_[0]->setChecked(true);

    choiceList_ = new QComboBox(this);
    choiceList_->setObjectName(QStringLiteral("ComboBox1"));
    choiceList_->move(7, 6);
    choiceList_->setFixedWidth(93);
    // activated, unlike currentIndexChanged, is not emitted by setCurrentIndex, so only a user's
    // choice is stored.
    connect(choiceList_, &QComboBox::activated, this, [this] { storeMenuEdit(); });

    dtmfChannelList_ = new QComboBox(this);
    dtmfChannelList_->setObjectName(QStringLiteral("ComboBox2"));
    dtmfChannelList_->move(7, 7);
    dtmfChannelList_->setFixedWidth(72);
    dtmfChannelList_->setMaxVisibleItems(kDtmfChannels);
    dtmfChannelList_->setAccessibleName(tr("DTMF memory channel"));
    for (int channel = 0; channel < kDtmfChannels; ++channel)
        dtmfChannelList_->addItem(tr("%1ch").arg(channel));
    // Changing the DTMF channel only shows that channel's name and code; nothing is stored.
    connect(dtmfChannelList_, &QComboBox::activated, this, [this](int channel) {
        dtmfChannel_ = channel;
        showMenuRow();
    });

    // As in the channel editor's boxes, Ctrl with a letter other than an editing key types its control
    // code, which the filters refuse with their message.
    dtmfNameEdit_ =
        new DocumentTextBox({.filter = [this](int code) { return FilterDtmfNameKey(code, doc_.Market()); },
                             .capacity = kDtmfNameLength,
                             .controlKeys = DocumentTextBox::ControlKeys::ControlCodes},
                            this);
    dtmfNameEdit_->setObjectName(QStringLiteral("Edit3"));
    dtmfNameEdit_->setGeometry(191, 6, 113, kEditHeight);
    // The name filter asks doc_.Market() on every key, so it follows the document's current
    // market. Names are stored at entry dtmfChannel_.
    connect(dtmfNameEdit_, &DocumentTextBox::bytesEdited, this,
            [this](const std::string& bytes) { storeDtmfText(dtmfChannel_, bytes); });

    dtmfCodeEdit_ = new DocumentTextBox({.filter = FilterDtmfCodeKey,
                                         .capacity = kDtmfCodeLength,
                                         .controlKeys = DocumentTextBox::ControlKeys::ControlCodes},
                                        this);
    dtmfCodeEdit_->setObjectName(QStringLiteral("Edit4"));
    dtmfCodeEdit_->setGeometry(191, 33, 163, kEditHeight);
    // Codes are stored kDtmfChannels entries after the names, so channel 3's code is at
    // kDtmfChannels + 3.
    connect(dtmfCodeEdit_, &DocumentTextBox::bytesEdited, this,
            [this](const std::string& bytes) { storeDtmfText(kDtmfChannels + dtmfChannel_, bytes); });

    // The call sign check judges every change, pasted or typed, so only typed keys are filtered.
    callSignEdit_ = new DocumentTextBox({.filter = FilterCallSignKey,
                                         .capacity = kCallSignLength,
                                         .controlKeys = DocumentTextBox::ControlKeys::ControlCodes,
                                         .filterInserted = false},
                                        this);
    callSignEdit_->setObjectName(QStringLiteral("Edit5"));
    // Wide enough for nine of the widest letters, the call sign's capacity.
    callSignEdit_->setGeometry(64, 7, 108, kEditHeight);
    connect(callSignEdit_, &DocumentTextBox::bytesEdited, this, &MenuPage::checkCallSign);

    // All three boxes report a refused character through the same notice.
    for (DocumentTextBox* box : {dtmfNameEdit_, dtmfCodeEdit_, callSignEdit_})
        connect(box, &DocumentTextBox::characterRefused, this, &MenuPage::refuseCharacter);

    // Three places for digits; an unfilled one shows as "0", and the box's text is what it stores.
    idCodeEdit_ = new QLineEdit(this);
    idCodeEdit_->setObjectName(QStringLiteral("MaskEdit1"));
    idCodeEdit_->setGeometry(42, 7, 44, kEditHeight);
    idCodeEdit_->setInputMask(QStringLiteral("999;0"));
    // textEdited fires on the user's edits but not on setText, so showing a value never stores it
    // again.
    connect(idCodeEdit_, &QLineEdit::textEdited, this, [this] { storeMenuEdit(); });

    dtmfNameLabel_ = MakeLabel(tr("Name"), "Label2", 155, 10, dtmfNameEdit_, this);
    dtmfCodeLabel_ = MakeLabel(tr("Code"), "Label3", 155, 35, dtmfCodeEdit_, this);
    // The ID code and call sign labels share a position; showValueControls shows at most one of
    // them.
    idCodeLabel_ = MakeLabel(tr("Code"), "Label4", 7, 10, idCodeEdit_, this);
    callSignLabel_ = MakeLabel(tr("Call sign"), "Label5", 7, 10, callSignEdit_, this);
}

void MenuPage::setTabOrder()
{
    // Hidden controls stay in the chain; Qt skips them when Tab moves focus.
    QWidget* order[] = {choiceButtons_[0], choiceButtons_[1], choiceButtons_[2],      choiceList_,
                        dtmfChannelList_,  dtmfNameEdit_,     dtmfCodeEdit_,          callSignEdit_,
                        idCodeEdit_,       rowList_,          bankButtons_->button(0)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    QWidget::setTabOrder(bankButtons_->button(0), bankButtons_->button(1));
}

QRadioButton* MenuPage::bankButton(int bank) const
{
    // Ids other than 0 and 1 give a null button, which qobject_cast passes on as null.
    return qobject_cast<QRadioButton*>(bankButtons_->button(bank));
}

QRadioButton* MenuPage::choiceButton(int index) const
{
    // showChoiceRow passes the shown choice here, so a choice outside the three buttons checks
    // none.
    if (index < 0 || index >= static_cast<int>(choiceButtons_.size()))
        return nullptr;
    return choiceButtons_[static_cast<std::size_t>(index)];
}

int MenuPage::selectedRow() const { return rowList_->currentRow(); }

void MenuPage::selectRow(int row) { rowList_->setCurrentRow(row); }

void MenuPage::selectBank(int bank)
{
    // Any value other than 1 selects bank A, so 5 gives 0. setChecked emits no idClicked, so the
    // caller presents the row itself.
    bank = bank == 1 ? 1 : 0;
    bankButtons_->button(bank)->setChecked(true);
    if (bank != bank_) {
        bank_ = bank;
        emit selectedBankChanged(bank_);
    }
}

void MenuPage::fillMenuList()
{
    // Blocked, so clearing and refilling do not trigger presentRow with an empty or half-filled
    // list.
    const QSignalBlocker quiet(rowList_);
    rowList_->clear();
    // The listed rows depend on the radio type, so a change of type refills the list.
    for (const int row : ListedMenuRows(doc_.RadioType())) {
        auto* item = new QListWidgetItem(FromWindows1252(MenuRowLabel(row)), rowList_);
        item->setSizeHint(QSize(1, kListItemHeight));
    }
}

void MenuPage::showChangedDocument(const ChangeNotice& notice)
{
    switch (notice.replacement) {
    case Replacement::Start:
    case Replacement::StartFile:
    case Replacement::Read:
    case Replacement::Backup: startAfresh(); return;
    // A new document starts on bank A but keeps the selected row, and the row is shown again
    // below.
    case Replacement::New: selectBank(0); break;
    default: break;
    }
    // A read that begins starts the page afresh, whatever becomes of it.
    if (notice.cause == ChangeCause::ReadStarted) {
        startAfresh();
        return;
    }
    if (notice.Touches(DocumentChange::RadioType)) {
        const int row = selectedRow();
        fillMenuList();
        const QSignalBlocker quiet(rowList_);
        // A row past the end of the new list falls back to 0; for example, row 40 in a list of 30
        // rows becomes 0. Signals stay blocked, because presentRow runs once below.
        selectRow(row >= 0 && row < rowList_->count() ? row : 0);
    }
    // A notice about the file alone changes no value shown here.
    if (notice.parts != DocumentChange::File)
        presentRow();
}

void MenuPage::startAfresh()
{
    fillMenuList();
    {
        const QSignalBlocker quiet(rowList_);
        // Blocked, so the row is shown only once, by presentRow after the bank and DTMF channel
        // are reset.
        rowList_->setCurrentRow(0);
    }
    selectBank(0);
    dtmfChannel_ = 0;
    presentRow();
}

void MenuPage::showValueControls(std::initializer_list<QWidget*> shown)
{
    QWidget* all[] = {choiceButtons_[0], choiceButtons_[1], choiceButtons_[2], choiceList_,    dtmfChannelList_,
                      dtmfNameEdit_,     dtmfCodeEdit_,     callSignEdit_,     idCodeEdit_,    dtmfNameLabel_,
                      dtmfCodeLabel_,    idCodeLabel_,      callSignLabel_};
    // Set only where it differs: a control being typed into keeps its focus through the change it made.
    for (QWidget* control : all) {
        // Entries of shown may be nullptr when fewer than three choice buttons are used; those
        // match no control.
        const bool visible = std::find(shown.begin(), shown.end(), control) != shown.end();
        if (control->isVisibleTo(this) != visible)
            control->setVisible(visible);
    }
}

void MenuPage::presentRow()
{
    // Correcting first means the value then shown is the one stored after the correction.
    correctShownRow();
    showMenuRow();
}

void MenuPage::correctShownRow()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    // These kinds hold text rather than a choice, so ShowMenuValue has nothing to correct for
    // them.
    if (rowInfo.kind == MenuRowKind::DtmfMemory || rowInfo.kind == MenuRowKind::IdCode ||
        rowInfo.kind == MenuRowKind::CallSign)
        return;
    const MenuAddress at{.menu = rowInfo.menu, .sub = rowInfo.sub};
    const ShownMenuValue shown = ShowMenuValue(row, storedValue(at), doc_.RadioType());
    // A PF key naming a menu this radio lacks gets the row's default; no edit of the user's.
    if (shown.replacement)
        session_.Correct([&](Document& doc) { doc.menus.SetMenuValue(bank_, at, *shown.replacement); });
}

void MenuPage::showMenuRow()
{
    const int row = selectedRow();
    if (row < 0) {
        showValueControls({});
        return;
    }
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    // The value is read for every kind, though the DTMF rows read their entries again in
    // showDtmfMemory.
    const std::string value = storedValue({.menu = rowInfo.menu, .sub = rowInfo.sub});
    const QString label = FromWindows1252(MenuRowLabel(row));
    switch (rowInfo.kind) {
    case MenuRowKind::DtmfMemory: showDtmfMemory(); break;
    case MenuRowKind::IdCode:
        // The box shows the value when what it would store is the value.
        if (IdCodeToStore(idCodeEdit_->displayText().toStdString()) != value)
            idCodeEdit_->setText(FromWindows1252(value));
        idCodeEdit_->setAccessibleDescription(label);
        showValueControls({idCodeEdit_, idCodeLabel_});
        break;
    case MenuRowKind::CallSign:
        callSignEdit_->setMarket(doc_.Market());
        // A box whose text stores as the value keeps it (a trailing "-" or an empty box for "NOCALL").
        if (!callSignEdit_->isVisibleTo(this) || CheckCallSign(callSignEdit_->bytes(), lastValidCallSign_).stored != value) {
            callSignEdit_->showBytes(value);
            lastValidCallSign_ = value;
        }
        callSignEdit_->setAccessibleDescription(label);
        showValueControls({callSignEdit_, callSignLabel_});
        break;
    default: showChoiceRow(row, value); break;
    }
}

void MenuPage::showChoiceRow(int row, const std::string& value)
{
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    const std::string& type = doc_.RadioType();
    const std::vector<std::string> choices = MenuRowChoices(row, type);
    const ShownMenuValue shown = ShowMenuValue(row, value, type);
    const QString label = FromWindows1252(MenuRowLabel(row));
    const bool readOnly = MenuRowReadOnly(row);
    // Rows of two or three choices use the radio buttons; every other choice row uses the combo
    // box.
    if (rowInfo.kind == MenuRowKind::TwoChoices || rowInfo.kind == MenuRowKind::ThreeChoices) {
        std::vector<QWidget*> buttons;
        // Buttons beyond the number of choices are left out of the shown set and stay hidden.
        for (std::size_t i = 0; i < choices.size() && i < choiceButtons_.size(); ++i) {
            QRadioButton* button = choiceButtons_[i];
            if (button->text() != FromWindows1252(choices[i]))
                button->setText(FromWindows1252(choices[i]));
            button->setAccessibleDescription(label);
            button->setEnabled(!readOnly);
            buttons.push_back(button);
        }
        if (QRadioButton* button = choiceButton(shown.choice); button && !button->isChecked())
            button->setChecked(true);
        showValueControls({buttons.size() > 0 ? buttons[0] : nullptr, buttons.size() > 1 ? buttons[1] : nullptr,
                           buttons.size() > 2 ? buttons[2] : nullptr});
        return;
    }
    QStringList items;
    for (const std::string& choice : choices)
        items << FromWindows1252(choice);
    QStringList listed;
    // The combo box is refilled only when its items differ. Blocked, so neither the refill nor the
    // index change sends a signal.
    for (int i = 0; i < choiceList_->count(); ++i)
        listed << choiceList_->itemText(i);
    {
        const QSignalBlocker quiet(choiceList_);
        if (listed != items) {
            choiceList_->clear();
            choiceList_->addItems(items);
        }
        if (choiceList_->currentIndex() != shown.choice)
            choiceList_->setCurrentIndex(shown.choice);
    }
    choiceList_->setAccessibleName(label);
    choiceList_->setEnabled(!readOnly);
    showValueControls({choiceList_});
}

void MenuPage::showDtmfMemory()
{
    const std::string market = doc_.Market();
    // setCurrentIndex does not emit activated, so this does not feed back into showMenuRow.
    if (dtmfChannelList_->currentIndex() != dtmfChannel_)
        dtmfChannelList_->setCurrentIndex(dtmfChannel_);
    dtmfNameEdit_->setMarket(market);
    dtmfCodeEdit_->setMarket(market);
    dtmfNameEdit_->showBytes(storedValue({.menu = kDtmfMenu, .entry = dtmfChannel_}));
    // Codes are read at kDtmfChannels past the name's entry, matching where dtmfCodeEdit_ stores
    // them.
    dtmfCodeEdit_->showBytes(storedValue({.menu = kDtmfMenu, .entry = kDtmfChannels + dtmfChannel_}));
    showValueControls({dtmfChannelList_, dtmfNameEdit_, dtmfNameLabel_, dtmfCodeEdit_, dtmfCodeLabel_});
}

void MenuPage::storeMenuEdit()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    std::optional<std::string> value;
    switch (rowInfo.kind) {
    case MenuRowKind::TwoChoices:
    case MenuRowKind::ThreeChoices: {
        // If no button is checked, choice 0 is stored; when several are checked, the last one
        // wins.
        int checked = 0;
        for (std::size_t i = 0; i < choiceButtons_.size(); ++i) {
            if (choiceButtons_[i]->isChecked())
                checked = static_cast<int>(i);
        }
        // StoredMenuCode may give no code, and then nothing is stored.
        value = StoredMenuCode(row, checked, doc_.RadioType());
        break;
    }
    case MenuRowKind::OneDigitList:
    case MenuRowKind::TwoDigitList:
    case MenuRowKind::PfKeyList:
    case MenuRowKind::ToneList:
        value = StoredMenuCode(row, choiceList_->currentIndex(), doc_.RadioType());
        break;
    case MenuRowKind::IdCode: value = IdCodeToStore(idCodeEdit_->displayText().toStdString()); break;
    default: return;  // the DTMF memory and the call signs store as they are typed
    }
    if (!value)
        return;
    storeValue(row, {.menu = rowInfo.menu, .sub = rowInfo.sub}, *value);
}

void MenuPage::storeDtmfText(int entry, const std::string& bytes)
{
    // The selected row labels the step; the address comes from the DTMF channel the edit belongs
    // to.
    storeValue(selectedRow(), {.menu = kDtmfMenu, .entry = entry}, bytes);
}

void MenuPage::checkCallSign(const std::string& text)
{
    const CallSignCheck check = CheckCallSign(text, lastValidCallSign_);
    // A refused change shows the notice and puts the check's text back in the box, but the result
    // is still stored below.
    if (check.refused) {
        refuseCharacter();
        callSignEdit_->showBytes(check.boxText);
    }
    lastValidCallSign_ = check.lastValid;
    // Row kCommanderRow stores at sub 0, and any other row (the call sign rows) at sub 1.
    storeValue(selectedRow(), {.menu = kCallSignMenu, .sub = selectedRow() == kCommanderRow ? 0 : 1},
               check.stored);
}

// Values are always read from the bank currently selected on the page.
std::string MenuPage::storedValue(const MenuAddress& at) const { return doc_.menus.GetMenuValue(bank_, at); }

void MenuPage::storeValue(int row, const MenuAddress& at, const std::string& text)
{
    // Each store is its own step of the session, tagged with the bank, row and address it changed.
    session_.Apply(MenuValueStep(bank_, row, at), [&](Document& doc) { doc.menus.SetMenuValue(bank_, at, text); });
}

void MenuPage::refuseCharacter() { CurrentPrompts().inform(ModelText(kInvalidCharacterNotice)); }

}  // namespace larkspur
