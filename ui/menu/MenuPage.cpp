#include "ui/menu/MenuPage.h"

#include "ui/common/AnchoredLayout.h"

#include "link/document/DocumentSignals.h"
#include "link/text/DocumentText.h"
#include "model/memory/EditorState.h"
#include "model/menu/CallSignCheck.h"
#include "model/menu/MenuKeyFilters.h"
#include "model/menu/MenuPageRules.h"
#include "model/menu/MenuStore.h"
#include "model/menu/MenuTable.h"
#include "ui/common/DocumentTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ProgramFonts.h"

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

constexpr int kListItemHeight = 15;
// The page as the main window's designed size leaves it inside the tab control.
constexpr QSize kDesignedPageSize(505, 297);
constexpr int kEditHeight = 21;
constexpr std::size_t kDtmfNameLength = 8, kDtmfCodeLength = 16, kCallSignLength = 9;
constexpr int kCommanderRow = 86;  // 62A; 87 is 62B
constexpr int kCallSignMenu = 62;

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(const QString& text, const char* name, int x, int y, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    label->setBuddy(buddy);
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
    hideValueControls();
}

void MenuPage::buildControls()
{
    rowList_ = new QListWidget(this);
    rowList_->setObjectName(QStringLiteral("ListBox1"));
    // The list takes what a larger window adds to the page; the controls above keep their places.
    auto* area = new AnchoredLayout(this, kDesignedPageSize);
    area->add(rowList_, QRect(7, 62, 488, 229), Anchor::GrowBoth);
    rowList_->setUniformItemSizes(true);
    rowList_->setAccessibleName(QStringLiteral("Menu settings"));
    connect(rowList_, &QListWidget::currentRowChanged, this, [this] { showMenuRow(); });

    bankGroup_ = new QGroupBox(QStringLiteral("Menu A/B"), this);
    bankGroup_->setObjectName(QStringLiteral("RadioGroup1"));
    bankGroup_->setGeometry(395, 18, 100, 36);
    bankButtons_ = new QButtonGroup(this);
    const char* bankNames[] = {"A", "B"};
    for (int bank = 0; bank < 2; ++bank) {
        auto* button = new QRadioButton(QLatin1String(bankNames[bank]), bankGroup_);
        button->setObjectName(QStringLiteral("RadioGroup1%1").arg(QLatin1String(bankNames[bank])));
        button->setAccessibleName(QStringLiteral("Menu %1").arg(QLatin1String(bankNames[bank])));
        button->setGeometry(8 + 46 * bank, 15, 40, 17);
        bankButtons_->addButton(button, bank);
    }
    bankButtons_->button(0)->setChecked(true);
    connect(bankButtons_, &QButtonGroup::idClicked, this, [this](int bank) {
        if (bank != bank_) {
            bank_ = bank;
            emit selectedBankChanged(bank_);
        }
        showMenuRow();
    });

    const char* captions[] = {"OFF", "ON", "OTHER"};
    for (std::size_t i = 0; i < choiceButtons_.size(); ++i) {
        auto* button = new QRadioButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        button->setGeometry(7, 7 + 15 * static_cast<int>(i), 93, 15);
        connect(button, &QRadioButton::clicked, this, [this] { storeMenuEdit(); });
        choiceButtons_[i] = button;
    }
    choiceButtons_[0]->setChecked(true);

    choiceList_ = new QComboBox(this);
    choiceList_->setObjectName(QStringLiteral("ComboBox1"));
    choiceList_->move(7, 6);
    choiceList_->setFixedWidth(93);
    connect(choiceList_, &QComboBox::activated, this, [this] { storeMenuEdit(); });

    dtmfChannelList_ = new QComboBox(this);
    dtmfChannelList_->setObjectName(QStringLiteral("ComboBox2"));
    dtmfChannelList_->move(7, 7);
    dtmfChannelList_->setFixedWidth(72);
    dtmfChannelList_->setMaxVisibleItems(kDtmfChannels);
    dtmfChannelList_->setAccessibleName(QStringLiteral("DTMF memory channel"));
    for (int channel = 0; channel < kDtmfChannels; ++channel)
        dtmfChannelList_->addItem(QStringLiteral("%1ch").arg(channel));
    connect(dtmfChannelList_, &QComboBox::activated, this, [this](int channel) {
        dtmfChannel_ = channel;
        showDtmfMemory();
    });

    dtmfNameEdit_ =
        new DocumentTextBox({.filter = [this](int code) { return FilterDtmfNameKey(code, doc_.Market()); },
                             .capacity = kDtmfNameLength},
                            this);
    dtmfNameEdit_->setObjectName(QStringLiteral("Edit3"));
    dtmfNameEdit_->setGeometry(191, 6, 113, kEditHeight);
    connect(dtmfNameEdit_, &DocumentTextBox::bytesEdited, this,
            [this](const std::string& bytes) { storeDtmfText(dtmfChannel_, bytes); });

    dtmfCodeEdit_ = new DocumentTextBox({.filter = FilterDtmfCodeKey, .capacity = kDtmfCodeLength}, this);
    dtmfCodeEdit_->setObjectName(QStringLiteral("Edit4"));
    dtmfCodeEdit_->setGeometry(191, 33, 163, kEditHeight);
    connect(dtmfCodeEdit_, &DocumentTextBox::bytesEdited, this,
            [this](const std::string& bytes) { storeDtmfText(kDtmfChannels + dtmfChannel_, bytes); });

    // The call sign check judges every change, pasted or typed, so only typed keys are filtered.
    callSignEdit_ = new DocumentTextBox(
        {.filter = FilterCallSignKey, .capacity = kCallSignLength, .filterInserted = false}, this);
    callSignEdit_->setObjectName(QStringLiteral("Edit5"));
    // Wide enough for nine of the widest letters, the call sign's capacity.
    callSignEdit_->setGeometry(64, 7, 108, kEditHeight);
    connect(callSignEdit_, &DocumentTextBox::bytesEdited, this, &MenuPage::checkCallSign);

    for (DocumentTextBox* box : {dtmfNameEdit_, dtmfCodeEdit_, callSignEdit_})
        connect(box, &DocumentTextBox::characterRefused, this, &MenuPage::refuseCharacter);

    // Three places for digits; an unfilled one shows as "0", and the box's text is what it stores.
    idCodeEdit_ = new QLineEdit(this);
    idCodeEdit_->setObjectName(QStringLiteral("MaskEdit1"));
    idCodeEdit_->setGeometry(42, 7, 44, kEditHeight);
    idCodeEdit_->setInputMask(QStringLiteral("999;0"));
    connect(idCodeEdit_, &QLineEdit::textEdited, this, [this] { storeMenuEdit(); });

    dtmfNameLabel_ = MakeLabel(QStringLiteral("Name"), "Label2", 155, 10, dtmfNameEdit_, this);
    dtmfCodeLabel_ = MakeLabel(QStringLiteral("Code"), "Label3", 155, 35, dtmfCodeEdit_, this);
    idCodeLabel_ = MakeLabel(QStringLiteral("Code"), "Label4", 7, 10, idCodeEdit_, this);
    callSignLabel_ = MakeLabel(QStringLiteral("Call sign"), "Label5", 7, 10, callSignEdit_, this);
}

void MenuPage::setTabOrder()
{
    QWidget* order[] = {choiceButtons_[0], choiceButtons_[1], choiceButtons_[2],      choiceList_,
                        dtmfChannelList_,  dtmfNameEdit_,     dtmfCodeEdit_,          callSignEdit_,
                        idCodeEdit_,       rowList_,          bankButtons_->button(0)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    QWidget::setTabOrder(bankButtons_->button(0), bankButtons_->button(1));
}

QRadioButton* MenuPage::bankButton(int bank) const
{
    return qobject_cast<QRadioButton*>(bankButtons_->button(bank));
}

QRadioButton* MenuPage::choiceButton(int index) const
{
    if (index < 0 || index >= static_cast<int>(choiceButtons_.size()))
        return nullptr;
    return choiceButtons_[static_cast<std::size_t>(index)];
}

int MenuPage::selectedRow() const { return rowList_->currentRow(); }

void MenuPage::selectRow(int row) { rowList_->setCurrentRow(row); }

void MenuPage::selectBank(int bank)
{
    bank = bank == 1 ? 1 : 0;
    bankButtons_->button(bank)->setChecked(true);
    if (bank != bank_) {
        bank_ = bank;
        emit selectedBankChanged(bank_);
    }
}

void MenuPage::fillMenuList()
{
    const QSignalBlocker quiet(rowList_);
    rowList_->clear();
    for (const int row : ListedMenuRows(doc_.RadioType())) {
        auto* item = new QListWidgetItem(Latin1(MenuRowLabel(row)), rowList_);
        item->setSizeHint(QSize(1, kListItemHeight));
    }
}

void MenuPage::resetMenuPage()
{
    const std::string radioType = doc_.RadioType();
    session_.Begin(radioType, doc_.Unit1200());
    showAfterRead();
}

void MenuPage::showChangedDocument(DocumentChange what)
{
    if (storing_)
        return;
    if (Touches(what, DocumentChange::RadioType)) {
        const int row = selectedRow();
        fillMenuList();
        selectRow(row >= 0 && row < rowList_->count() ? row : 0);
    }
    showMenuRow();
}

void MenuPage::showAfterRead()
{
    fillMenuList();
    {
        const QSignalBlocker quiet(rowList_);
        rowList_->setCurrentRow(0);
    }
    selectBank(0);
    dtmfChannel_ = 0;
    showMenuRow();
}

void MenuPage::showAfterNew()
{
    selectBank(0);
    showMenuRow();
}

void MenuPage::hideValueControls()
{
    for (QRadioButton* button : choiceButtons_) {
        button->setEnabled(true);
        button->hide();
    }
    choiceList_->setEnabled(true);
    QWidget* others[] = {choiceList_, dtmfChannelList_, dtmfNameEdit_,  dtmfCodeEdit_, callSignEdit_,
                         idCodeEdit_, dtmfNameLabel_,   dtmfCodeLabel_, idCodeLabel_,  callSignLabel_};
    for (QWidget* control : others)
        control->hide();
}

void MenuPage::showMenuRow()
{
    hideValueControls();
    const int row = selectedRow();
    if (row < 0)
        return;
    const MenuRowInfo& rowInfo = MenuRowInfoOf(row);
    const std::string value = storedValue({.menu = rowInfo.menu, .sub = rowInfo.sub});
    switch (rowInfo.kind) {
    case MenuRowKind::DtmfMemory: showDtmfMemory(); break;
    case MenuRowKind::IdCode:
        idCodeEdit_->setText(Latin1(value));
        idCodeEdit_->setAccessibleDescription(Latin1(MenuRowLabel(row)));
        idCodeEdit_->show();
        idCodeLabel_->show();
        break;
    case MenuRowKind::CallSign:
        callSignEdit_->setMarket(doc_.Market());
        callSignEdit_->showBytes(value);
        callSignEdit_->setAccessibleDescription(Latin1(MenuRowLabel(row)));
        lastValidCallSign_ = value;
        callSignEdit_->show();
        callSignLabel_->show();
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
    // A PF key naming a menu this radio lacks gets the row's default; no edit of the user's.
    if (shown.replacement)
        session_.Correct([&](Document& doc) {
            doc.menus.SetMenuValue(bank_, {.menu = rowInfo.menu, .sub = rowInfo.sub}, *shown.replacement);
        });
    const QString label = Latin1(MenuRowLabel(row));
    const bool readOnly = MenuRowReadOnly(row);
    if (rowInfo.kind == MenuRowKind::TwoChoices || rowInfo.kind == MenuRowKind::ThreeChoices) {
        for (std::size_t i = 0; i < choices.size() && i < choiceButtons_.size(); ++i) {
            QRadioButton* button = choiceButtons_[i];
            button->setText(Latin1(choices[i]));
            button->setAccessibleDescription(label);
            button->setEnabled(!readOnly);
            button->show();
        }
        if (QRadioButton* button = choiceButton(shown.choice))
            button->setChecked(true);
        return;
    }
    {
        const QSignalBlocker quiet(choiceList_);
        choiceList_->clear();
        for (const std::string& choice : choices)
            choiceList_->addItem(Latin1(choice));
        choiceList_->setCurrentIndex(shown.choice);
    }
    choiceList_->setAccessibleName(label);
    choiceList_->setEnabled(!readOnly);
    choiceList_->show();
}

void MenuPage::showDtmfMemory()
{
    const std::string market = doc_.Market();
    dtmfChannelList_->setCurrentIndex(dtmfChannel_);
    dtmfNameEdit_->setMarket(market);
    dtmfCodeEdit_->setMarket(market);
    const std::string name = storedValue({.menu = kDtmfMenu, .entry = dtmfChannel_});
    const std::string code = storedValue({.menu = kDtmfMenu, .entry = kDtmfChannels + dtmfChannel_});
    dtmfNameEdit_->showBytes(name);
    dtmfCodeEdit_->showBytes(code);
    QWidget* controls[] = {dtmfChannelList_, dtmfNameEdit_, dtmfNameLabel_, dtmfCodeEdit_, dtmfCodeLabel_};
    for (QWidget* control : controls)
        control->show();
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
        int checked = 0;
        for (std::size_t i = 0; i < choiceButtons_.size(); ++i) {
            if (choiceButtons_[i]->isChecked())
                checked = static_cast<int>(i);
        }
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
    storeValue(selectedRow(), {.menu = kDtmfMenu, .entry = entry}, bytes);
}

void MenuPage::checkCallSign(const std::string& text)
{
    const CallSignCheck check = CheckCallSign(text, lastValidCallSign_);
    if (check.refused) {
        refuseCharacter();
        callSignEdit_->showBytes(check.boxText);
    }
    lastValidCallSign_ = check.lastValid;
    storeValue(selectedRow(), {.menu = kCallSignMenu, .sub = selectedRow() == kCommanderRow ? 0 : 1},
               check.stored);
}

std::string MenuPage::storedValue(const MenuAddress& at) const { return doc_.menus.GetMenuValue(bank_, at); }

void MenuPage::storeValue(int row, const MenuAddress& at, const std::string& text)
{
    // The controls already show the value: the page does not redraw its own edit.
    const QScopedValueRollback<bool> own(storing_, true);
    session_.Apply(MenuValueStep(bank_, row, at), DocumentChange::Menus,
                   [&](Document& doc) { doc.menus.SetMenuValue(bank_, at, text); });
}

void MenuPage::refuseCharacter() { CurrentPrompts().inform(QString::fromLatin1(kInvalidCharacterNotice)); }

}  // namespace larkspur
