/*
 * Builds the Memory Channel dialog's controls at fixed pixel positions, names each one after its
 * entry in the field table, and ties every control to ChannelEditorModel. Each user action
 * (typing, a list choice, a click, a channel key) goes through act, which calls the model and then
 * render. render reads the model's state back into the controls and then shows, hides or relabels
 * the frequency-row controls through renderArrangement. The constructor's order matters: the
 * builders make the controls, bindFields then finds them by object name, and watchKeys filters the
 * children that exist at that point. The model's notices and questions call render first, so the
 * dialog behind a prompt already shows the state the prompt is about.
 */
#include "ui/memory/ChannelEditor.h"

#include "link/text/DocumentText.h"
#include "model/channeleditor/EditorFields.h"
#include "model/document/Document.h"
#include "ui/common/DocumentTextBox.h"
#include "ui/common/ModalRunner.h"
#include "ui/common/ProgramFonts.h"
#include "ui/common/Prompts.h"
#include "ui/common/WindowPlacement.h"
#include "link/text/ModelText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace larkspur {

namespace {

// Client size handed to FixAndCentre: 410 by 298 pixels.
constexpr int kClientWidth = 410;
constexpr int kClientHeight = 298;
// Height shared by every box, list and up-down in a row.
constexpr int kRowHeight = 21;
// Where the controls of the "Option" group end on the right.
constexpr int kOptionRight = 144;
// The frequency boxes show eleven digits, their capacity.
constexpr int kFrequencyBoxWidth = 78;
// Their unit beside them.
constexpr int kUnitLabelX = 86 + kFrequencyBoxWidth + 3;

// Rows of the "Frequency" group.
constexpr int kRxRowY = 20;
// The Tx row sits 26 pixels below the Rx row. Both frequency boxes start at x 86, so their unit
// labels land at 86 + 78 + 3 = 167, just right of the box.
constexpr int kTxRowY = 46;
constexpr int kShiftRowY = 74;
constexpr int kOffsetRowY = 98;

// Moves the label 3 pixels down so its text lines up with a 21-pixel box at the same y. adjustSize
// makes the label exactly as wide as its caption, and the object name lets the label be found by
// name.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y + 3);
    label->adjustSize();
    return label;
}

// Works for any button type with a (caption, parent) constructor: QPushButton here, and
// QRadioButton and QCheckBox through addFieldButton.
template <typename Button>
Button* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new Button(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// The model hands over its texts as Windows-1252 bytes; each one becomes a QString through
// FromWindows1252.
QStringList Texts(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << FromWindows1252(text);
    return list;
}

// A snapshot of the list's entries, so renderField can compare them with the state's entries
// before deciding whether to rebuild the list.
QStringList ListEntries(QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

}  // namespace

// Gives the model three callbacks: a notice, a yes/no question and an OK/Cancel confirmation, each
// routed to this dialog. The window flags leave a title bar with no title-bar buttons, so the
// dialog closes only through Close, Esc or OK.
ChannelEditor::ChannelEditor(DocumentSession& session, std::function<int()> selectedMenuBank, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      doc_(session.document()), model_(session, std::move(selectedMenuBank),
                                       {[this](const std::string& text) { showNotice(text); },
                                        [this](const std::string& text) { return ask(text); },
                                        [this](const std::string& text) { return confirm(text); }})
{
    setObjectName(QStringLiteral("MemoryForm"));
    setWindowTitle(tr("Memory Channel"));
    setModal(true);
    setFont(SerifFont(12));

    // The order is required: buildButtons sets the tab order over controls made by the earlier
    // builders, bindFields looks up every control by name, watchKeys filters only children that
    // already exist, and loadChannel(0) makes the controls show channel 0 before the first
    // opening.
    buildChannelRow();
    buildFrequencyGroup();
    buildToneGroup();
    buildOptionGroup();
    buildButtons();
    bindFields();
    connectButtons();
    watchKeys();

    FixAndCentre(*this, QSize(kClientWidth, kClientHeight));
    loadChannel(0);
}

// The key filter captures this, not the market, so doc_.Market() is read on each key press; a
// change of radio type is seen without rebuilding the box. The capacity comes from the field
// table, and the label becomes the box's buddy.
DocumentTextBox* ChannelEditor::addFieldBox(QWidget* parent, EditorField field, QRect geometry, QLabel* label)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    // Ctrl with a letter reaches the box as its control code, for the filter to judge.
    auto* box =
        new DocumentTextBox({.filter = [this, key = fieldEntry.key](int code) { return key(code, doc_.Market()); },
                             .capacity = fieldEntry.capacity,
                             .controlKeys = DocumentTextBox::ControlKeys::ControlCodes},
                            parent);
    // The first control name of the field's entry; bindFields finds the box again by this name, so
    // it must match the table.
    box->setObjectName(QString::fromLatin1(fieldEntry.controls[0]));
    box->setGeometry(geometry);
    label->setBuddy(box);
    return box;
}

// The first entries come from the state at construction time; renderField replaces them whenever
// the state's entries for the field differ.
QComboBox* ChannelEditor::addFieldList(QWidget* parent, EditorField field, QRect geometry, QLabel* label)
{
    const EditorFieldEntry& fieldEntry = FieldEntry(field);
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(fieldEntry.controls[0]));
    list->addItems(Texts(fieldEntry.entries(model_.State())));
    list->setGeometry(geometry);
    label->setBuddy(list);
    return list;
}

// `option` indexes the field's list of control names, so a button's option number must equal its
// position in that list; bindFields hands the same index back to the model.
template <typename Button>
Button* ChannelEditor::addFieldButton(QWidget* parent, EditorField field, int option, const QString& caption,
                                      QRect geometry)
{
    return AddButton<Button>(parent, FieldEntry(field).controls[static_cast<std::size_t>(option)], caption,
                             geometry);
}

void ChannelEditor::buildChannelRow()
{
    QLabel* channelNumberLabel = AddLabel(this, "Label12", tr("Memory Channel Number"), 14, 8);
    channelNumberEdit_ =
        addFieldBox(this, EditorField::ChannelNumber, QRect(150, 8, 33, kRowHeight), channelNumberLabel);

    // The up-down beside the number: the upper button steps up, the lower one down.
    auto* upDown = new QWidget(this);
    // A plain container for the two arrows: 11 plus 10 pixels high, together one 21-pixel row.
    upDown->setObjectName(QStringLiteral("UpDown1"));
    upDown->setGeometry(183, 8, 16, kRowHeight);
    channelUpButton_ = new QToolButton(upDown);
    channelUpButton_->setObjectName(QStringLiteral("UpDown1Up"));
    channelUpButton_->setArrowType(Qt::UpArrow);
    channelUpButton_->setGeometry(0, 0, 16, 11);
    channelUpButton_->setAccessibleName(tr("Next channel"));
    channelDownButton_ = new QToolButton(upDown);
    channelDownButton_->setObjectName(QStringLiteral("UpDown1Down"));
    channelDownButton_->setArrowType(Qt::DownArrow);
    channelDownButton_->setGeometry(0, 11, 16, 10);
    channelDownButton_->setAccessibleName(tr("Previous channel"));
    // The arrows are not in the tab order either; a click on one leaves the focus where it was.
    for (QToolButton* button : {channelUpButton_, channelDownButton_})
        button->setFocusPolicy(Qt::NoFocus);  // PgUp and PgDn step from the keyboard
}

void ChannelEditor::buildFrequencyGroup()
{
    using enum EditorField;
    auto* group = new QGroupBox(tr("Frequency"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 34, 394, 124);

    // This caption and x position are only a starting point; renderArrangement resets both from
    // the state's arrangement.
    rxFrequencyLabel_ = AddLabel(group, "Label1", ModelText(kRxFrequencyCaption), kFrequencyLabelX, kRxRowY);
    rxFrequencyEdit_ = addFieldBox(group, RxFrequency, QRect(86, kRxRowY, kFrequencyBoxWidth, kRowHeight),
                                   rxFrequencyLabel_);
    // The MHz beside the box is a separate label, not the box's buddy, so the unit is given to the
    // box as its accessible description.
    rxFrequencyEdit_->setAccessibleDescription(QStringLiteral("MHz"));
    AddLabel(group, "Label2", QStringLiteral("MHz"), kUnitLabelX, kRxRowY);
    QLabel* rxModeLabel = AddLabel(group, "Label3", tr("Mode"), 197, kRxRowY);
    rxModeList_ = addFieldList(group, RxMode, QRect(227, kRxRowY, 59, kRowHeight), rxModeLabel);
    QLabel* rxStepLabel = AddLabel(group, "Label15", tr("Step"), 292, kRxRowY);
    rxStepList_ = addFieldList(group, RxStep, QRect(318, kRxRowY, 68, kRowHeight), rxStepLabel);

    txFrequencyLabel_ = AddLabel(group, "Label5", ModelText(kTxFrequencyCaption), kFrequencyLabelX, kTxRowY);
    txFrequencyEdit_ = addFieldBox(group, TxFrequency, QRect(86, kTxRowY, kFrequencyBoxWidth, kRowHeight),
                                   txFrequencyLabel_);
    txFrequencyEdit_->setAccessibleDescription(QStringLiteral("MHz"));
    // Kept as a member, unlike the Rx unit label, because renderArrangement hides it together with
    // the Tx box.
    txUnitLabel_ = AddLabel(group, "Label6", QStringLiteral("MHz"), kUnitLabelX, kTxRowY);
    txModeLabel_ = AddLabel(group, "Label4", tr("Mode"), 197, kTxRowY);
    txModeList_ = addFieldList(group, TxMode, QRect(227, kTxRowY, 59, kRowHeight), txModeLabel_);
    txStepLabel_ = AddLabel(group, "Label16", tr("Step"), 292, kTxRowY);
    txStepList_ = addFieldList(group, TxStep, QRect(318, kTxRowY, 68, kRowHeight), txStepLabel_);

    using enum ShiftChoice;
    // Casting the ShiftChoice to int gives the option index, which picks the button's object name
    // from the Shift field's entry.
    const auto shiftButton = [&](ShiftChoice shift, const QString& caption, QRect geometry) {
        return addFieldButton<QRadioButton>(group, Shift, static_cast<int>(shift), caption, geometry);
    };
    splitButton_ = shiftButton(Split, tr("Split"), QRect(14, kShiftRowY, 48, 17));
    simplexButton_ = shiftButton(Simplex, tr("Simplex"), QRect(64, kShiftRowY, 64, 17));
    plusShiftButton_ = shiftButton(Plus, tr("Plus Shift"), QRect(130, kShiftRowY, 76, 17));
    minusShiftButton_ = shiftButton(Minus, tr("Minus Shift"), QRect(208, kShiftRowY, 80, 17));
    specialShiftButton_ =
        shiftButton(SpecialMinus, ModelText(kShift430Caption), QRect(290, kShiftRowY, 98, 17));
    // Only a starting state; renderField checks whichever button the loaded channel's state
    // chooses.
    simplexButton_->setChecked(true);

    QLabel* offsetLabel = AddLabel(group, "Label7", tr("Offset"), kFrequencyLabelX, kOffsetRowY);
    offsetEdit_ = addFieldBox(group, Offset, QRect(86, kOffsetRowY, 44, kRowHeight), offsetLabel);
    offsetEdit_->setAccessibleDescription(QStringLiteral("kHz"));
    AddLabel(group, "Label8", QStringLiteral("kHz"), 134, kOffsetRowY);
    // Option 0: the single control of the Reverse field.
    reverseBox_ =
        addFieldButton<QCheckBox>(group, Reverse, 0, tr("Reverse"), QRect(208, kOffsetRowY + 2, 76, 17));
}

void ChannelEditor::buildToneGroup()
{
    using enum EditorField;
    auto* group = new QGroupBox(tr("Tone/CTCSS/DCS"), this);
    group->setObjectName(QStringLiteral("GroupBox2"));
    group->setGeometry(8, 164, 238, 96);

    // Each check box is the control at its ToneKind's index in the Tone field's list of control
    // names.
    const auto toneBox = [&](ToneKind kind, const QString& caption, int y) {
        return addFieldButton<QCheckBox>(group, Tone, static_cast<int>(kind), caption, QRect(10, y, 60, 17));
    };
    toneBox_ = toneBox(ToneKind::Tone, tr("Tone"), 20);
    QLabel* toneLabel = AddLabel(group, "Label9", tr("Tone Frequency"), 72, 18);
    toneList_ = addFieldList(group, ToneFrequency, QRect(164, 18, 66, kRowHeight), toneLabel);
    ctcssBox_ = toneBox(ToneKind::Ctcss, QStringLiteral("CTCSS"), 46);
    QLabel* ctcssLabel = AddLabel(group, "Label10", tr("CTCSS Frequency"), 72, 44);
    ctcssList_ = addFieldList(group, CtcssFrequency, QRect(164, 44, 66, kRowHeight), ctcssLabel);
    dcsBox_ = toneBox(ToneKind::Dcs, QStringLiteral("DCS"), 72);
    QLabel* dcsLabel = AddLabel(group, "Label13", tr("DCS Code"), 72, 70);
    dcsList_ = addFieldList(group, DcsCode, QRect(164, 70, 66, kRowHeight), dcsLabel);
    dcsList_->setMaxVisibleItems(10);
}

void ChannelEditor::buildOptionGroup()
{
    auto* group = new QGroupBox(tr("Option"), this);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(252, 164, 150, 96);

    QLabel* groupLabel = AddLabel(group, "Label14", tr("Memory Group"), 8, 18);
    // Runs from x 86 to kOptionRight, so it is 144 - 86 = 58 pixels wide.
    groupList_ =
        addFieldList(group, EditorField::Group, QRect(86, 18, kOptionRight - 86, kRowHeight), groupLabel);
    // The name box shows all seven characters of the widest name ("WWWWWWW"): its caption takes a line
    // for each word beside it, so that the group keeps its place and the dialog its size.
    QLabel* nameLabel = AddLabel(group, "Label11", tr("Memory Name"), 8, 44);
    nameLabel->setWordWrap(true);
    // The widest single word sets the label's width, so each word gets its own line. For "Memory
    // Name" the width is the advance of "Memory" plus 2.
    int widestWord = 0;
    for (const QString& word : nameLabel->text().split(QLatin1Char(' ')))
        widestWord = std::max(widestWord, nameLabel->fontMetrics().horizontalAdvance(word));
    const int nameLabelWidth = widestWord + 2;
    const int nameLabelHeight = nameLabel->heightForWidth(nameLabelWidth);
    // Centres the wrapped label on the 21-pixel row. With a height of 30, y = 44 + (21 - 30) / 2 =
    // 44 - 4 = 40, because integer division truncates toward zero.
    nameLabel->setGeometry(8, 44 + (kRowHeight - nameLabelHeight) / 2, nameLabelWidth, nameLabelHeight);
    // The name box starts 4 pixels right of the label and stretches to kOptionRight, so a wider
    // caption narrows the box.
    const int nameBoxX = 8 + nameLabelWidth + 4;
    nameEdit_ = addFieldBox(group, EditorField::Name,
                            QRect(nameBoxX, 44, kOptionRight - nameBoxX, kRowHeight), nameLabel);
    lockOutBox_ = addFieldButton<QCheckBox>(group, EditorField::LockOut, 0, tr("Lock Out"),
                                            QRect(8, 72, 80, 17));
}

void ChannelEditor::buildButtons()
{
    okButton_ = AddButton<QPushButton>(this, "Button2", tr("&OK"), QRect(248, 267, 73, 25));
    closeButton_ = AddButton<QPushButton>(this, "Button1", tr("&Close"), QRect(329, 267, 73, 25));
    // Enter belongs to the boxes (re-check, offset); it presses a button only when that has the focus.
    for (QPushButton* button : {okButton_, closeButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Twenty-five widgets, listed in the order the focus visits them; every control built above
    // has to appear here.
    const QList<QWidget*> tabOrder{
        channelNumberEdit_, rxFrequencyEdit_,    rxModeList_,  rxStepList_,    txFrequencyEdit_,
        txModeList_,        txStepList_,         splitButton_, simplexButton_, plusShiftButton_,
        minusShiftButton_,  specialShiftButton_, offsetEdit_,  reverseBox_,    toneBox_,
        toneList_,          ctcssBox_,           ctcssList_,   dcsBox_,        dcsList_,
        groupList_,         nameEdit_,           lockOutBox_,  okButton_,      closeButton_};
    // Each call puts widget i right after widget i - 1, so 24 calls chain all 25.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Every field's controls tell the editor what the user changed, as the field table says.
void ChannelEditor::bindFields()
{
    // fields_ keeps the address of each table entry, so render depends on the table staying in
    // place for the dialog's life.
    for (const EditorFieldEntry& fieldEntry : EditorFields()) {
        FieldControls& bound = fields_.emplace_back(FieldControls{&fieldEntry, {}});
        for (const char* name : fieldEntry.controls)
            bound.controls.push_back(name ? findChild<QWidget*>(QString::fromLatin1(name)) : nullptr);
        const EditorField field = fieldEntry.field;
        switch (fieldEntry.kind) {
        case FieldKind::Text: {
            // The cast relies on the table's kind matching the type of control that was built
            // under that name.
            auto* box = static_cast<DocumentTextBox*>(bound.controls[0]);
            connect(box, &DocumentTextBox::bytesEdited, this,
                    [this, field](const std::string& bytes) { act([&] { model_.EditText(field, bytes); }); });
            connect(box, &DocumentTextBox::enterPressed, this,
                    [this, field] { act([&] { model_.PressEnter(field); }); });
            connect(box, &DocumentTextBox::characterRefused, this,
                    [this] { showNotice(kInvalidCharacterNotice); });
            break;
        }
        case FieldKind::List:
            // activated is emitted only for a user's choice, never for setCurrentIndex, so
            // render's own changes do not come back into the model.
            connect(static_cast<QComboBox*>(bound.controls[0]), &QComboBox::activated, this,
                    [this, field](int position) { act([&] { model_.Choose(field, position); }); });
            break;
        case FieldKind::Check:
            // clicked follows user clicks and click(), not setChecked, which keeps render from
            // feeding back into the model.
            connect(static_cast<QAbstractButton*>(bound.controls[0]), &QAbstractButton::clicked, this,
                    [this, field](bool on) { act([&] { model_.SetChecked(field, on); }); });
            break;
        case FieldKind::Options:
            // One connection for each button that exists. The checked state is passed on, so
            // unticking a check-box option reaches the model too.
            for (std::size_t option = 0; option < bound.controls.size(); ++option) {
                if (auto* button = static_cast<QAbstractButton*>(bound.controls[option]))
                    connect(button, &QAbstractButton::clicked, this,
                            [this, field, option = static_cast<int>(option)](bool checked) {
                                act([&] { model_.SetOption(field, option, checked); });
                            });
            }
            break;
        }
    }
}

void ChannelEditor::connectButtons()
{
    // Up steps to the next channel (+1), down to the previous one (-1); act renders the new
    // channel afterwards.
    connect(channelUpButton_, &QToolButton::clicked, this, [this] { act([&] { model_.StepChannel(+1); }); });
    connect(channelDownButton_, &QToolButton::clicked, this,
            [this] { act([&] { model_.StepChannel(-1); }); });
    connect(okButton_, &QPushButton::clicked, this, &ChannelEditor::ok);
    connect(closeButton_, &QPushButton::clicked, this, &ChannelEditor::reject);
}

// Esc and the channel keys work in every control, before the control's own use of them.
void ChannelEditor::watchKeys()
{
    // The dialog and each descendant present right now get the filter; widgets created later do
    // not.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ChannelEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event goes on unchanged.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter presses the focused button; elsewhere it is the box's own (no button is the default).
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // click() emits clicked, so Enter on OK runs ok() and Enter on Close runs reject().
        button->click();
        return true;
    }
    switch (key) {
    // Returning true swallows the key, so no control ever sees Esc, PgUp, PgDn, Home or End; in a
    // text box, Home and End move through channels instead of the cursor.
    case Qt::Key_Escape: reject(); return true;
    case Qt::Key_PageUp: act([&] { model_.PressChannelKey(ChannelKey::PageUp); }); return true;
    case Qt::Key_PageDown: act([&] { model_.PressChannelKey(ChannelKey::PageDown); }); return true;
    case Qt::Key_Home: act([&] { model_.PressChannelKey(ChannelKey::Home); }); return true;
    case Qt::Key_End: act([&] { model_.PressChannelKey(ChannelKey::End); }); return true;
    // The base filter lets the event continue to the watched control.
    default: return QDialog::eventFilter(watched, event);
    }
}

void ChannelEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On every opening the Rx frequency is focused and fully selected, so typing replaces it.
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
    // The channel is loaded before the dialog opens, so its first paint already shows that
    // channel.
    loadChannel(channel);
    RunModal(*this);
}

void ChannelEditor::ok()
{
    bool saved = false;
    // Saving runs inside act, so the controls show the model's state even when Save fails; in that
    // case the dialog stays open.
    act([&] { saved = model_.Save(); });
    if (saved)
        accept();
}

void ChannelEditor::reject()
{
    bool mayClose = false;
    // Close, Esc and the title of reject all come here; MayClose can ask about changes through the
    // ask callback, and a false answer keeps the dialog open.
    act([&] { mayClose = model_.MayClose(); });
    if (mayClose)
        QDialog::reject();
}

void ChannelEditor::act(const std::function<void()>& action)
{
    // Rendering after every action keeps the controls matched to the model, including fields the
    // model changed on its own.
    action();
    render();
}

void ChannelEditor::showNotice(const std::string& text)
{
    render();
    // The notice goes through ModelText, whereas confirm converts its text straight from
    // Windows-1252.
    CurrentPrompts().inform(ModelText(text));
}

bool ChannelEditor::ask(const std::string& text)
{
    render();
    // Only Yes counts as true; any other answer is false.
    return CurrentPrompts().askYesNo(ModelText(text)) == PromptAnswer::Yes;
}

bool ChannelEditor::confirm(const std::string& text)
{
    render();
    // Only OK counts as true; Cancel or any other answer is false.
    return CurrentPrompts().informWithCancel(FromWindows1252(text)) == PromptAnswer::Ok;
}

// Each control is set only where it shows something else than the state, so that drawing never
// reads as a change by the user.
void ChannelEditor::render()
{
    // Fields are drawn in table order, then the arrangement updates labels and visibility.
    for (const FieldControls& bound : fields_)
        renderField(*bound.fieldEntry, bound.controls);
    renderArrangement();
}

void ChannelEditor::renderField(const EditorFieldEntry& fieldEntry, const std::vector<QWidget*>& controls)
{
    const EditorState& state = model_.State();
    switch (fieldEntry.kind) {
    case FieldKind::Text: {
        auto* box = static_cast<DocumentTextBox*>(controls[0]);
        // A name in the market's encoding; bytes it cannot show stay as they are.
        if (fieldEntry.marketEncoded)
            box->setMarket(doc_.Market());
        // A pointer to member picks which string in the state belongs to this box.
        const std::string& bytes = state.*fieldEntry.text;
        if (box->bytes() != bytes)
            box->showBytes(bytes);
        break;
    }
    case FieldKind::List: {
        auto* list = static_cast<QComboBox*>(controls[0]);
        // A step list follows its mode.
        const QStringList entries = Texts(fieldEntry.entries(state));
        // Entries are rebuilt only when they differ, as when a new mode changes the step list.
        // clear sets the current index to -1, so the setCurrentIndex below always applies after a
        // rebuild.
        if (ListEntries(list) != entries) {
            list->clear();
            list->addItems(entries);
        }
        const int position = fieldEntry.number(state);
        if (list->currentIndex() != position)
            list->setCurrentIndex(position);
        break;
    }
    case FieldKind::Check: {
        auto* box = static_cast<QAbstractButton*>(controls[0]);
        // Any non-zero number in the state means ticked.
        const bool on = fieldEntry.number(state) != 0;
        if (box->isChecked() != on)
            box->setChecked(on);
        break;
    }
    case FieldKind::Options: {
        // The chosen button first: a radio button gives way only to another.
        const auto chosen = static_cast<std::size_t>(fieldEntry.number(state));
        if (auto* button = static_cast<QAbstractButton*>(controls[chosen]); button && !button->isChecked())
            button->setChecked(true);
        // Clears every other checked option; this is needed for buttons that do not give way to
        // each other on their own.
        for (std::size_t option = 0; option < controls.size(); ++option) {
            auto* button = static_cast<QAbstractButton*>(controls[option]);
            if (button && option != chosen && button->isChecked())
                button->setChecked(false);
        }
        break;
    }
    }
}

void ChannelEditor::renderArrangement()
{
    const ControlArrangement& a = model_.State().arrangement;
    // The caption and x come from the arrangement while y stays fixed; adjustSize follows setText
    // so the width fits the new caption.
    rxFrequencyLabel_->setText(ModelText(a.rxLabelCaption));
    rxFrequencyLabel_->move(a.rxLabelX, rxFrequencyLabel_->y());
    rxFrequencyLabel_->adjustSize();
    txFrequencyLabel_->setText(ModelText(a.txLabelCaption));
    txFrequencyLabel_->move(a.txLabelX, txFrequencyLabel_->y());
    txFrequencyLabel_->adjustSize();

    // The Tx frequency label, box and unit are shown or hidden together.
    const bool txFrequency = a.Shown(EditorControl::TxFrequency);
    for (QWidget* control : {static_cast<QWidget*>(txFrequencyLabel_),
                             static_cast<QWidget*>(txFrequencyEdit_), static_cast<QWidget*>(txUnitLabel_)})
        control->setVisible(txFrequency);
    // The Tx mode and step, with their labels, share one visibility.
    const bool txMode = a.Shown(EditorControl::TxModeAndStep);
    for (QWidget* control : {static_cast<QWidget*>(txModeLabel_), static_cast<QWidget*>(txModeList_),
                             static_cast<QWidget*>(txStepLabel_), static_cast<QWidget*>(txStepList_)})
        control->setVisible(txMode);
    // Each shift button has its own visibility in the arrangement.
    splitButton_->setVisible(a.Shown(EditorControl::Split));
    simplexButton_->setVisible(a.Shown(EditorControl::Simplex));
    plusShiftButton_->setVisible(a.Shown(EditorControl::PlusShift));
    minusShiftButton_->setVisible(a.Shown(EditorControl::MinusShift));
    specialShiftButton_->setVisible(a.Shown(EditorControl::SpecialShift));
    // The special shift button's caption and enabled state also come from the arrangement, not
    // only its visibility.
    specialShiftButton_->setText(ModelText(a.specialShiftCaption));
    specialShiftButton_->setEnabled(a.specialShiftEnabled);
    reverseBox_->setVisible(a.Shown(EditorControl::Reverse));
}

}  // namespace larkspur
