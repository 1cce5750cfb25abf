#include "ui/memory/ChannelEditor.h"

#include "model/document/Document.h"
#include "model/memory/ChannelTables.h"
#include "model/channeleditor/EditorArrangement.h"
#include "model/channeleditor/EditorKeyFilters.h"
#include "ui/common/DocumentTextBox.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/Prompts.h"
#include "ui/common/ProgramFonts.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace larkspur {

namespace {

constexpr int kClientWidth = 410;
constexpr int kClientHeight = 298;
constexpr int kRowHeight = 21;
// Where the controls of the "Option" group end on the right.
constexpr int kOptionRight = 144;
// The frequency boxes show eleven digits, their capacity.
constexpr int kFrequencyBoxWidth = 78;
// Their unit beside them.
constexpr int kUnitLabelX = 86 + kFrequencyBoxWidth + 3;

// Rows of the "Frequency" group.
constexpr int kRxRowY = 20;
constexpr int kTxRowY = 46;
constexpr int kShiftRowY = 74;
constexpr int kOffsetRowY = 98;

QString Latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y + 3);
    label->adjustSize();
    return label;
}

QComboBox* AddList(QWidget* parent, const char* name, const QStringList& items, QRect geometry, QLabel* label)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setGeometry(geometry);
    label->setBuddy(list);
    return list;
}

// A box whose keys meet `filter`; Ctrl with a letter reaches it as its control code.
DocumentTextBox* AddBox(QWidget* parent, const char* name, DocumentTextBox::Filter filter,
                        std::size_t capacity, QRect geometry, QLabel* label)
{
    auto* box = new DocumentTextBox({.filter = std::move(filter),
                                     .capacity = capacity,
                                     .controlKeys = DocumentTextBox::ControlKeys::ControlCodes},
                                    parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    label->setBuddy(box);
    return box;
}

template <typename Button>
Button* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new Button(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QStringList ModeNames()
{
    QStringList names;
    for (const ModeEntry& mode : ModeTable)
        names << QString::fromLatin1(mode.name);
    return names;
}

QStringList Labels(const std::vector<std::string>& labels)
{
    QStringList list;
    for (const std::string& label : labels)
        list << Latin1(label);
    return list;
}

QStringList ToneNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::fromLatin1(ToneTable[static_cast<std::size_t>(i)]);
    return names;
}

void ShowBytes(DocumentTextBox* box, const std::string& bytes)
{
    if (box->bytes() != bytes)
        box->showBytes(bytes);
}

void ShowPosition(QComboBox* list, int position)
{
    if (list->currentIndex() != position)
        list->setCurrentIndex(position);
}

void ShowSteps(QComboBox* list, StepListKind& shown, StepListKind wanted)
{
    if (shown == wanted)
        return;
    list->clear();
    list->addItems(Labels(StepListLabels(wanted)));
    shown = wanted;
}

}  // namespace

ChannelEditor::ChannelEditor(DocumentSession& session, std::function<int()> selectedMenuBank, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      doc_(session.document()), model_(session, std::move(selectedMenuBank),
                                       {[this](const std::string& text) { showNotice(text); },
                                        [this](const std::string& text) { return ask(text); }})
{
    setObjectName(QStringLiteral("MemoryForm"));
    setWindowTitle(QStringLiteral("Memory Channel"));
    setModal(true);
    setFont(SerifFont(12));

    buildChannelRow();
    buildFrequencyGroup();
    buildToneGroup();
    buildOptionGroup();
    buildButtons();
    connectControls();
    watchKeys();

    FixAndCentre(*this, QSize(kClientWidth, kClientHeight));
    loadChannel(0);
}

void ChannelEditor::buildChannelRow()
{
    QLabel* channelNumberLabel = AddLabel(this, "Label12", QStringLiteral("Memory Channel Number"), 14, 8);
    channelNumberEdit_ = AddBox(this, "Edit5", NumberBoxKey, kChannelNumberBoxLength,
                                QRect(150, 8, 33, kRowHeight), channelNumberLabel);

    // The up-down beside the number: the upper button steps up, the lower one down.
    auto* upDown = new QWidget(this);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    upDown->setGeometry(183, 8, 16, kRowHeight);
    channelUpButton_ = new QToolButton(upDown);
    channelUpButton_->setObjectName(QStringLiteral("UpDown1Up"));
    channelUpButton_->setArrowType(Qt::UpArrow);
    channelUpButton_->setGeometry(0, 0, 16, 11);
    channelUpButton_->setAccessibleName(QStringLiteral("Next channel"));
    channelDownButton_ = new QToolButton(upDown);
    channelDownButton_->setObjectName(QStringLiteral("UpDown1Down"));
    channelDownButton_->setArrowType(Qt::DownArrow);
    channelDownButton_->setGeometry(0, 11, 16, 10);
    channelDownButton_->setAccessibleName(QStringLiteral("Previous channel"));
    for (QToolButton* button : {channelUpButton_, channelDownButton_})
        button->setFocusPolicy(Qt::NoFocus);  // PgUp and PgDn step from the keyboard
}

void ChannelEditor::buildFrequencyGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Frequency"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 34, 394, 124);

    rxFrequencyLabel_ =
        AddLabel(group, "Label1", QString::fromLatin1(kRxFrequencyCaption), kFrequencyLabelX, kRxRowY);
    rxFrequencyEdit_ = AddBox(group, "Edit1", FrequencyBoxKey, kFrequencyBoxLength,
                              QRect(86, kRxRowY, kFrequencyBoxWidth, kRowHeight), rxFrequencyLabel_);
    rxFrequencyEdit_->setAccessibleDescription(QStringLiteral("MHz"));
    AddLabel(group, "Label2", QStringLiteral("MHz"), kUnitLabelX, kRxRowY);
    QLabel* rxModeLabel = AddLabel(group, "Label3", QStringLiteral("Mode"), 197, kRxRowY);
    rxModeList_ = AddList(group, "ComboBox1", ModeNames(), QRect(227, kRxRowY, 59, kRowHeight), rxModeLabel);
    QLabel* rxStepLabel = AddLabel(group, "Label15", QStringLiteral("Step"), 292, kRxRowY);
    rxStepList_ = AddList(group, "ComboBox7", Labels(StepListLabels(StepListKind::Ssb)),
                          QRect(318, kRxRowY, 68, kRowHeight), rxStepLabel);

    txFrequencyLabel_ =
        AddLabel(group, "Label5", QString::fromLatin1(kTxFrequencyCaption), kFrequencyLabelX, kTxRowY);
    txFrequencyEdit_ = AddBox(group, "Edit3", FrequencyBoxKey, kFrequencyBoxLength,
                              QRect(86, kTxRowY, kFrequencyBoxWidth, kRowHeight), txFrequencyLabel_);
    txFrequencyEdit_->setAccessibleDescription(QStringLiteral("MHz"));
    txUnitLabel_ = AddLabel(group, "Label6", QStringLiteral("MHz"), kUnitLabelX, kTxRowY);
    txModeLabel_ = AddLabel(group, "Label4", QStringLiteral("Mode"), 197, kTxRowY);
    txModeList_ = AddList(group, "ComboBox2", ModeNames(), QRect(227, kTxRowY, 59, kRowHeight), txModeLabel_);
    txStepLabel_ = AddLabel(group, "Label16", QStringLiteral("Step"), 292, kTxRowY);
    txStepList_ = AddList(group, "ComboBox8", Labels(StepListLabels(StepListKind::Ssb)),
                          QRect(318, kTxRowY, 68, kRowHeight), txStepLabel_);

    splitButton_ = AddButton<QRadioButton>(group, "RadioButton4", QStringLiteral("Split"),
                                           QRect(14, kShiftRowY, 48, 17));
    simplexButton_ = AddButton<QRadioButton>(group, "RadioButton1", QStringLiteral("Simplex"),
                                             QRect(64, kShiftRowY, 64, 17));
    plusShiftButton_ = AddButton<QRadioButton>(group, "RadioButton2", QStringLiteral("Plus Shift"),
                                               QRect(130, kShiftRowY, 76, 17));
    minusShiftButton_ = AddButton<QRadioButton>(group, "RadioButton3", QStringLiteral("Minus Shift"),
                                                QRect(208, kShiftRowY, 80, 17));
    specialShiftButton_ = AddButton<QRadioButton>(
        group, "RadioButton5", QString::fromLatin1(kShift430Caption), QRect(290, kShiftRowY, 98, 17));
    simplexButton_->setChecked(true);

    QLabel* offsetLabel = AddLabel(group, "Label7", QStringLiteral("Offset"), kFrequencyLabelX, kOffsetRowY);
    offsetEdit_ = AddBox(group, "Edit2", OffsetBoxKey, kOffsetBoxLength,
                         QRect(86, kOffsetRowY, 44, kRowHeight), offsetLabel);
    offsetEdit_->setAccessibleDescription(QStringLiteral("kHz"));
    AddLabel(group, "Label8", QStringLiteral("kHz"), 134, kOffsetRowY);
    reverseBox_ = AddButton<QCheckBox>(group, "CheckBox1", QStringLiteral("Reverse"),
                                       QRect(208, kOffsetRowY + 2, 76, 17));
}

void ChannelEditor::buildToneGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Tone/CTCSS/DCS"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(8, 164, 238, 96);

    toneBox_ = AddButton<QCheckBox>(group, "CheckBox2", QStringLiteral("Tone"), QRect(10, 20, 60, 17));
    QLabel* toneLabel = AddLabel(group, "Label9", QStringLiteral("Tone Frequency"), 72, 18);
    toneList_ = AddList(group, "ComboBox3", ToneNames(static_cast<int>(ToneTable.size())),
                        QRect(164, 18, 66, kRowHeight), toneLabel);
    ctcssBox_ = AddButton<QCheckBox>(group, "CheckBox3", QStringLiteral("CTCSS"), QRect(10, 46, 60, 17));
    QLabel* ctcssLabel = AddLabel(group, "Label10", QStringLiteral("CTCSS Frequency"), 72, 44);
    ctcssList_ =
        AddList(group, "ComboBox4", ToneNames(kCtcssCount), QRect(164, 44, 66, kRowHeight), ctcssLabel);
    dcsBox_ = AddButton<QCheckBox>(group, "CheckBox4", QStringLiteral("DCS"), QRect(10, 72, 60, 17));
    QLabel* dcsLabel = AddLabel(group, "Label13", QStringLiteral("DCS Code"), 72, 70);
    QStringList codes;
    for (const char* code : DcsCodeTable)
        codes << QString::fromLatin1(code);
    dcsList_ = AddList(group, "ComboBox5", codes, QRect(164, 70, 66, kRowHeight), dcsLabel);
    dcsList_->setMaxVisibleItems(10);
}

void ChannelEditor::buildOptionGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Option"), this);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(252, 164, 150, 96);

    QLabel* groupLabel = AddLabel(group, "Label14", QStringLiteral("Memory Group"), 8, 18);
    QStringList groups;
    for (int g = 0; g <= 9; ++g)
        groups << QString::number(g);
    groupList_ = AddList(group, "ComboBox6", groups, QRect(86, 18, kOptionRight - 86, kRowHeight), groupLabel);
    // The name box shows all seven characters of the widest name ("WWWWWWW"): its caption takes two
    // lines beside it, so that the group keeps its place and the dialog its size.
    QLabel* nameLabel = AddLabel(group, "Label11", QStringLiteral("Memory Name"), 8, 44);
    nameLabel->setWordWrap(true);
    const int nameLabelWidth = nameLabel->fontMetrics().horizontalAdvance(QStringLiteral("Memory")) + 2;
    const int nameLabelHeight = nameLabel->heightForWidth(nameLabelWidth);
    nameLabel->setGeometry(8, 44 + (kRowHeight - nameLabelHeight) / 2, nameLabelWidth, nameLabelHeight);
    const int nameBoxX = 8 + nameLabelWidth + 4;
    nameEdit_ = AddBox(
        group, "Edit4", [this](int code) { return NameBoxKey(code, doc_.Market()); }, kNameBoxLength,
        QRect(nameBoxX, 44, kOptionRight - nameBoxX, kRowHeight), nameLabel);
    lockOutBox_ = AddButton<QCheckBox>(group, "CheckBox5", QStringLiteral("Lock Out"), QRect(8, 72, 80, 17));
}

void ChannelEditor::buildButtons()
{
    okButton_ = AddButton<QPushButton>(this, "Button2", QStringLiteral("&OK"), QRect(248, 267, 73, 25));
    closeButton_ = AddButton<QPushButton>(this, "Button1", QStringLiteral("&Close"), QRect(329, 267, 73, 25));
    // Enter belongs to the boxes (re-check, offset); it presses a button only when that has the focus.
    for (QPushButton* button : {okButton_, closeButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    const QList<QWidget*> tabOrder{
        channelNumberEdit_, rxFrequencyEdit_,    rxModeList_,  rxStepList_,    txFrequencyEdit_,
        txModeList_,        txStepList_,         splitButton_, simplexButton_, plusShiftButton_,
        minusShiftButton_,  specialShiftButton_, offsetEdit_,  reverseBox_,    toneBox_,
        toneList_,          ctcssBox_,           ctcssList_,   dcsBox_,        dcsList_,
        groupList_,         nameEdit_,           lockOutBox_,  okButton_,      closeButton_};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void ChannelEditor::connectControls()
{
    using M = ChannelEditorModel;
    const auto onText = [this](DocumentTextBox* box, void (M::*edit)(std::string_view)) {
        connect(box, &DocumentTextBox::bytesEdited, this, [this, edit](const std::string& bytes) {
            if (!rendering_)
                act([&] { (model_.*edit)(bytes); });
        });
    };
    onText(rxFrequencyEdit_, &M::EditRxFrequency);
    onText(txFrequencyEdit_, &M::EditTxFrequency);
    onText(offsetEdit_, &M::EditOffset);
    onText(channelNumberEdit_, &M::EnterChannelNumber);
    onText(nameEdit_, &M::EditName);
    connect(nameEdit_, &DocumentTextBox::characterRefused, this,
            [this] { showNotice(kInvalidCharacterNotice); });
    for (DocumentTextBox* box : {rxFrequencyEdit_, txFrequencyEdit_})
        connect(box, &DocumentTextBox::enterPressed, this, [this] { act([&] { model_.Recheck(); }); });
    connect(offsetEdit_, &DocumentTextBox::enterPressed, this,
            [this] { act([&] { model_.NormalizeOffsetBox(); }); });

    const auto onList = [this](QComboBox* list, void (M::*choose)(int)) {
        connect(list, &QComboBox::activated, this, [this, choose](int position) {
            if (!rendering_)
                act([&] { (model_.*choose)(position); });
        });
    };
    onList(rxModeList_, &M::ChooseRxMode);
    onList(txModeList_, &M::ChooseTxMode);
    onList(rxStepList_, &M::ChooseRxStep);
    onList(txStepList_, &M::ChooseTxStep);
    onList(toneList_, &M::ChooseToneIndex);
    onList(ctcssList_, &M::ChooseCtcssIndex);
    onList(dcsList_, &M::ChooseDcsIndex);
    onList(groupList_, &M::ChooseGroup);

    const std::pair<QRadioButton*, ShiftChoice> shifts[] = {
        {splitButton_, ShiftChoice::Split},
        {simplexButton_, ShiftChoice::Simplex},
        {plusShiftButton_, ShiftChoice::Plus},
        {minusShiftButton_, ShiftChoice::Minus},
        {specialShiftButton_, ShiftChoice::SpecialMinus},
    };
    for (const auto& [button, shift] : shifts)
        connect(button, &QRadioButton::clicked, this,
                [this, shift = shift] { act([&] { model_.ChooseShift(shift); }); });

    const std::pair<QCheckBox*, ToneKind> tones[] = {
        {toneBox_, ToneKind::Tone}, {ctcssBox_, ToneKind::Ctcss}, {dcsBox_, ToneKind::Dcs}};
    for (const auto& [box, tone] : tones)
        connect(box, &QCheckBox::clicked, this,
                [this, tone = tone](bool checked) { act([&] { model_.SetTone(tone, checked); }); });
    connect(reverseBox_, &QCheckBox::clicked, this, [this](bool on) { act([&] { model_.SetReverse(on); }); });
    connect(lockOutBox_, &QCheckBox::clicked, this, [this](bool on) { act([&] { model_.SetLockOut(on); }); });

    connect(channelUpButton_, &QToolButton::clicked, this, [this] { act([&] { model_.StepChannel(+1); }); });
    connect(channelDownButton_, &QToolButton::clicked, this,
            [this] { act([&] { model_.StepChannel(-1); }); });
    connect(okButton_, &QPushButton::clicked, this, &ChannelEditor::ok);
    connect(closeButton_, &QPushButton::clicked, this, &ChannelEditor::reject);
}

// Esc and the channel keys work in every control, before the control's own use of them.
void ChannelEditor::watchKeys()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ChannelEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter presses the focused button; elsewhere it is the box's own (no button is the default).
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    switch (key) {
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_PageUp: act([&] { model_.PressChannelKey(ChannelKey::PageUp); }); return true;
    case Qt::Key_PageDown: act([&] { model_.PressChannelKey(ChannelKey::PageDown); }); return true;
    case Qt::Key_Home: act([&] { model_.PressChannelKey(ChannelKey::Home); }); return true;
    case Qt::Key_End: act([&] { model_.PressChannelKey(ChannelKey::End); }); return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

void ChannelEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    rxFrequencyEdit_->setFocus();
    rxFrequencyEdit_->selectAll();
}

void ChannelEditor::loadChannel(int channel)
{
    model_.Load(channel);
    render();
}

void ChannelEditor::editChannel(int channel)
{
    loadChannel(channel);
    RunModal(*this);
}

void ChannelEditor::ok()
{
    bool saved = false;
    act([&] { saved = model_.Save(); });
    if (saved)
        accept();
}

void ChannelEditor::reject()
{
    bool mayClose = false;
    act([&] { mayClose = model_.MayClose(); });
    if (mayClose)
        QDialog::reject();
}

void ChannelEditor::act(const std::function<void()>& action)
{
    action();
    render();
}

void ChannelEditor::showNotice(const std::string& text)
{
    render();
    CurrentPrompts().inform(Latin1(text));
}

bool ChannelEditor::ask(const std::string& text)
{
    render();
    return CurrentPrompts().askYesNo(Latin1(text)) == PromptAnswer::Yes;
}

void ChannelEditor::render()
{
    rendering_ = true;
    const EditorState& s = model_.State();
    ShowBytes(channelNumberEdit_, s.numberText);
    ShowBytes(rxFrequencyEdit_, s.rxFrequency);
    ShowPosition(rxModeList_, s.rxMode);
    ShowSteps(rxStepList_, shownRxSteps_, s.rxSteps);
    ShowPosition(rxStepList_, s.rxStep);
    ShowBytes(offsetEdit_, s.offset);
    ShowBytes(txFrequencyEdit_, s.txFrequency);
    ShowPosition(txModeList_, s.txMode);
    ShowSteps(txStepList_, shownTxSteps_, s.txSteps);
    ShowPosition(txStepList_, s.txStep);

    switch (s.shift) {
    case ShiftChoice::Split: splitButton_->setChecked(true); break;
    case ShiftChoice::Simplex: simplexButton_->setChecked(true); break;
    case ShiftChoice::Plus: plusShiftButton_->setChecked(true); break;
    case ShiftChoice::Minus: minusShiftButton_->setChecked(true); break;
    case ShiftChoice::SpecialMinus: specialShiftButton_->setChecked(true); break;
    }
    reverseBox_->setChecked(s.reverse);
    toneBox_->setChecked(s.tone == ToneKind::Tone);
    ctcssBox_->setChecked(s.tone == ToneKind::Ctcss);
    dcsBox_->setChecked(s.tone == ToneKind::Dcs);
    ShowPosition(toneList_, s.toneIndex);
    ShowPosition(ctcssList_, s.ctcssIndex);
    ShowPosition(dcsList_, s.dcsIndex);
    ShowPosition(groupList_, s.group);
    // The name in the market's encoding; bytes it cannot show stay as they are.
    nameEdit_->setMarket(doc_.Market());
    ShowBytes(nameEdit_, s.name);
    lockOutBox_->setChecked(s.lockOut);
    renderArrangement();
    rendering_ = false;
}

void ChannelEditor::renderArrangement()
{
    const ControlArrangement& a = model_.State().arrangement;
    rxFrequencyLabel_->setText(Latin1(a.rxLabelCaption));
    rxFrequencyLabel_->move(a.rxLabelX, rxFrequencyLabel_->y());
    rxFrequencyLabel_->adjustSize();
    txFrequencyLabel_->setText(Latin1(a.txLabelCaption));
    txFrequencyLabel_->move(a.txLabelX, txFrequencyLabel_->y());
    txFrequencyLabel_->adjustSize();

    const bool txFrequency = a.Shown(EditorControl::TxFrequency);
    for (QWidget* control : {static_cast<QWidget*>(txFrequencyLabel_),
                             static_cast<QWidget*>(txFrequencyEdit_), static_cast<QWidget*>(txUnitLabel_)})
        control->setVisible(txFrequency);
    const bool txMode = a.Shown(EditorControl::TxModeAndStep);
    for (QWidget* control : {static_cast<QWidget*>(txModeLabel_), static_cast<QWidget*>(txModeList_),
                             static_cast<QWidget*>(txStepLabel_), static_cast<QWidget*>(txStepList_)})
        control->setVisible(txMode);
    splitButton_->setVisible(a.Shown(EditorControl::Split));
    simplexButton_->setVisible(a.Shown(EditorControl::Simplex));
    plusShiftButton_->setVisible(a.Shown(EditorControl::PlusShift));
    minusShiftButton_->setVisible(a.Shown(EditorControl::MinusShift));
    specialShiftButton_->setVisible(a.Shown(EditorControl::SpecialShift));
    specialShiftButton_->setText(Latin1(a.specialShiftCaption));
    specialShiftButton_->setEnabled(a.specialShiftEnabled);
    reverseBox_->setVisible(a.Shown(EditorControl::Reverse));
}

}  // namespace larkspur
