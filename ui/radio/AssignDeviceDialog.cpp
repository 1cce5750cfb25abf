/*
 * Builds and runs the Assign Device dialog. refresh() reloads devices_ from findDevices_ and
 * rebuilds the tree, so tree row i is devices_[i]. It then calls showPort and selectCurrentDevice,
 * which also run whenever the port changes. deviceMap_ is called again on each use, so every label
 * and selection reads the map as it stands then. A listed row, a typed path and Use Default all
 * end in AssignDevice followed by accept; Cancel rejects.
 */
#include "ui/radio/AssignDeviceDialog.h"

#include "link/serial/PortDiagnosis.h"
#include "link/settings/PortResolution.h"
#include "ui/common/Prompts.h"
#include "ui/common/WindowPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace larkspur {
namespace {

// Gives an empty string when no port stands for the device.
QString PortNames(const std::vector<int>& ports)
{
    QStringList names;
    for (const int port : ports)
        names << ComShownName(port);
    return names.join(QStringLiteral(", "));
}

// "COM3 stands for its default device, /dev/ttyUSB2: not present."; `listed` is the listed device the
// port stands for, if any, named as the list shows it.
QString CurrentDeviceText(int port, const SerialDevice* listed, const DeviceMap& map)
{
    const QString name = ComShownName(port);
    const QString path = map.pathOf(port);
    // With no listed device, the path is described by DescribeDevicePath. A listed device shows
    // its path, followed by the adapter description where there is one.
    QString device = DescribeDevicePath(path);
    if (listed) {
        const QString adapter = AdapterDescription(*listed);
        device = adapter.isEmpty() ? path : path + QStringLiteral(": ") + adapter;
    }
    // The wording follows where the mapping came from; Default falls through to the final return.
    switch (map.sourceOf(port)) {
    case DeviceSource::Environment:
        return AssignDeviceDialog::tr(
                   "%1 stands for %2 in this run (LARKSPUR_DEVICES); an assignment is used "
                   "from the next start.")
            .arg(name, device);
    case DeviceSource::Settings:
        return AssignDeviceDialog::tr("%1 stands for the assigned device %2.").arg(name, device);
    case DeviceSource::Default: break;
    }
    return AssignDeviceDialog::tr("%1 stands for its default device, %2.").arg(name, device);
}

}  // namespace

AssignDeviceDialog::AssignDeviceDialog(int port, DeviceFinder findDevices, QWidget* parent,
                                       DeviceMapSource deviceMap)
    : QDialog(parent, FixedDialogFlags()),
      findDevices_(findDevices ? std::move(findDevices) : DeviceFinder([] { return FindSerialDevices(); })),
      deviceMap_(deviceMap ? std::move(deviceMap) : DeviceMapSource(UserDeviceMap)),
      portList_(new QComboBox(this)), currentLabel_(new QLabel(this)),
      devicesLabel_(new QLabel(tr("Serial &devices found:"), this)), deviceList_(new QTreeWidget(this)),
      noteLabel_(new QLabel(this)), assignButton_(new QPushButton(tr("&Assign"), this)),
      defaultButton_(new QPushButton(tr("Use &Default"), this)),
      refreshButton_(new QPushButton(tr("&Refresh"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)),
      otherButton_(new QPushButton(tr("&Other Device\u2026"), this)),
      otherPathLabel_(new QLabel(tr("Device &path:"), this)), otherPathEdit_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("AssignDeviceDialog"));
    setWindowTitle(tr("Assign Device"));
    setModal(true);

    auto* portLabel = new QLabel(tr("&Port:"), this);
    portLabel->setObjectName(QStringLiteral("portLabel"));
    portList_->setObjectName(QStringLiteral("portList"));
    // Combo index p - 1 holds port p; port() relies on this.
    for (int p = 1; p <= kComPortCount; ++p)
        portList_->addItem(ComShownName(p));
    // A port out of range opens the dialog on the first port.
    portList_->setCurrentIndex(port >= 1 && port <= kComPortCount ? port - 1 : 0);
    portLabel->setBuddy(portList_);
    // A list box is read by its current value and a tree by nothing: each gets its label's words.
    portList_->setAccessibleName(tr("Port"));
    currentLabel_->setObjectName(QStringLiteral("currentDeviceLabel"));
    currentLabel_->setWordWrap(true);
    currentLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    devicesLabel_->setObjectName(QStringLiteral("devicesLabel"));
    deviceList_->setObjectName(QStringLiteral("deviceList"));
    deviceList_->setRootIsDecorated(false);
    deviceList_->setAllColumnsShowFocus(true);
    deviceList_->setUniformRowHeights(true);
    deviceList_->setHeaderLabels(
        {tr("Device"), tr("Stable name"), tr("Product"), tr("Serial number"), tr("Port")});
    deviceList_->setAccessibleDescription(
        tr("The chosen device is stored for the port, by its stable name where it has one"));
    devicesLabel_->setBuddy(deviceList_);
    deviceList_->setAccessibleName(tr("Serial devices found"));
    noteLabel_->setObjectName(QStringLiteral("noteLabel"));
    noteLabel_->setWordWrap(true);

    assignButton_->setObjectName(QStringLiteral("assignButton"));
    assignButton_->setDefault(true);
    defaultButton_->setObjectName(QStringLiteral("defaultButton"));
    defaultButton_->setAccessibleDescription(tr("The port stands for its default device again"));
    refreshButton_->setObjectName(QStringLiteral("refreshButton"));
    refreshButton_->setAccessibleDescription(tr("List the serial devices again"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    otherButton_->setObjectName(QStringLiteral("otherButton"));
    otherButton_->setAccessibleDescription(tr("Type the path of a device the list does not show"));
    otherPathLabel_->setObjectName(QStringLiteral("otherPathLabel"));
    otherPathEdit_->setObjectName(QStringLiteral("otherPathEdit"));
    otherPathEdit_->setPlaceholderText(tr("/dev/rfcomm0, or the link a simulated radio made"));
    otherPathLabel_->setBuddy(otherPathEdit_);
    otherPathEdit_->setAccessibleName(tr("Device path"));
    // Shown when asked for, so the list stays the plain choice.
    otherPathLabel_->hide();
    otherPathEdit_->hide();

    auto* layout = new QVBoxLayout(this);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portLabel);
    portRow->addWidget(portList_);
    portRow->addWidget(currentLabel_, 1);
    layout->addLayout(portRow);
    layout->addWidget(devicesLabel_);
    layout->addWidget(deviceList_, 1);
    layout->addWidget(noteLabel_);
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(otherPathLabel_);
    otherRow->addWidget(otherPathEdit_, 1);
    layout->addLayout(otherRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(refreshButton_);
    buttonRow->addWidget(otherButton_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(assignButton_);
    buttonRow->addWidget(defaultButton_);
    buttonRow->addWidget(cancelButton_);
    layout->addLayout(buttonRow);

    // Tab goes from the port to the list and on through the buttons as they stand.
    setTabOrder(portList_, deviceList_);
    // The path edit is in the tab chain from the start, so it takes its place once Other Device
    // shows it.
    setTabOrder(deviceList_, otherPathEdit_);
    setTabOrder(otherPathEdit_, refreshButton_);
    setTabOrder(refreshButton_, otherButton_);
    setTabOrder(otherButton_, assignButton_);
    setTabOrder(assignButton_, defaultButton_);
    setTabOrder(defaultButton_, cancelButton_);

    // Changing the port redraws the current-device text and reselects the matching row.
    connect(portList_, &QComboBox::currentIndexChanged, this, [this] {
        showPort();
        selectCurrentDevice();
    });
    // Assign stays enabled while a row is current or a typed path is the choice.
    connect(deviceList_, &QTreeWidget::currentItemChanged, this,
            [this] { assignButton_->setEnabled(deviceList_->currentItem() != nullptr || typingPath()); });
    connect(otherButton_, &QPushButton::clicked, this, &AssignDeviceDialog::chooseOther);
    connect(otherPathEdit_, &QLineEdit::textChanged, this,
            [this] { assignButton_->setEnabled(deviceList_->currentItem() != nullptr || typingPath()); });
    // Enter or a double click on a device assigns it.
    connect(deviceList_, &QTreeWidget::itemActivated, this, &AssignDeviceDialog::assign);
    connect(assignButton_, &QPushButton::clicked, this, &AssignDeviceDialog::assign);
    connect(defaultButton_, &QPushButton::clicked, this, &AssignDeviceDialog::useDefault);
    connect(refreshButton_, &QPushButton::clicked, this, &AssignDeviceDialog::refresh);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    resize(720, 300);
    // Fills the list for the first time, which also shows the port and selects a row.
    refresh();
}

int AssignDeviceDialog::port() const { return portList_->currentIndex() + 1; }

// Falls back to the kernel path when the device has no by-id name.
QString AssignDeviceDialog::AssignedPath(const SerialDevice& device)
{
    return device.byIdPath.isEmpty() ? device.path : device.byIdPath;
}

void AssignDeviceDialog::refresh()
{
    devices_ = findDevices_();
    deviceList_->clear();
    const DeviceMap map = deviceMap_();
    for (const SerialDevice& device : devices_) {
        auto* row = new QTreeWidgetItem(deviceList_);
        row->setText(kPathColumn, device.path);
        // The last path component is shown, with the full by-id path as its tooltip; a device
        // without one gets an empty cell.
        row->setText(kStableNameColumn, device.byIdPath.section(QLatin1Char('/'), -1));
        row->setToolTip(kStableNameColumn, device.byIdPath);
        row->setText(kProductColumn, device.product);
        row->setText(kSerialNumberColumn, device.serialNumber);
        row->setText(kPortsColumn, PortNames(PortsOfDevice(device, map)));
    }
    for (int column = 0; column < deviceList_->columnCount(); ++column)
        deviceList_->resizeColumnToContents(column);

    const bool found = !devices_.empty();
    // The list is disabled when nothing was found, which leaves Other Device as the way to assign.
    deviceList_->setEnabled(found);
    noteLabel_->setText(found ? tr("A device is stored by its stable name where it has one, so "
                                   "the port keeps its cable in any USB socket.")
                              : tr("No serial devices found. Plug in the radio's cable and "
                                   "choose Refresh."));
    setAccessibleDescription(noteLabel_->text());
    // Run after devices_ is reloaded, because the port text names the listed device.
    showPort();
    selectCurrentDevice();
    // The list when there is something to choose; else the port, unless Refresh keeps it.
    if (found)
        deviceList_->setFocus();
    else if (!refreshButton_->hasFocus())
        portList_->setFocus();
}

void AssignDeviceDialog::showPort()
{
    // The first device whose ports include this port becomes the listed one; with none, the text
    // falls back to the map's path alone.
    const DeviceMap map = deviceMap_();
    const SerialDevice* listed = nullptr;
    for (const SerialDevice& device : devices_) {
        const std::vector<int> ports = PortsOfDevice(device, map);
        if (std::find(ports.begin(), ports.end(), port()) != ports.end()) {
            listed = &device;
            break;
        }
    }
    currentLabel_->setText(CurrentDeviceText(port(), listed, map));
    // Read with the port's name, so a screen reader tells what the port stands for now.
    portList_->setAccessibleDescription(currentLabel_->text());
}

void AssignDeviceDialog::selectCurrentDevice()
{
    const DeviceMap map = deviceMap_();
    // Starts on the first row, or null when the list is empty, unless a device already stands for
    // the port. A port change or Refresh therefore makes a listed row current again while rows
    // exist, which ends a typed-path choice.
    QTreeWidgetItem* chosen = deviceList_->topLevelItem(0);
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        const std::vector<int> ports = PortsOfDevice(devices_[i], map);
        if (std::find(ports.begin(), ports.end(), port()) != ports.end()) {
            chosen = deviceList_->topLevelItem(static_cast<int>(i));
            break;
        }
    }
    deviceList_->setCurrentItem(chosen);
    assignButton_->setEnabled(chosen != nullptr);
}

void AssignDeviceDialog::assign()
{
    // With no current row, the typed path is assigned if it is the choice; otherwise nothing
    // happens.
    QTreeWidgetItem* row = deviceList_->currentItem();
    if (!row) {
        if (typingPath())
            assignTypedPath();
        return;
    }
    const int index = deviceList_->indexOfTopLevelItem(row);
    // Guards the row-to-device mapping in case the row is not a top-level item of the current
    // list.
    if (index < 0 || static_cast<std::size_t>(index) >= devices_.size())
        return;
    AssignDevice(port(), AssignedPath(devices_[static_cast<std::size_t>(index)]));
    accept();
}

bool AssignDeviceDialog::typingPath() const
{
    // A typed path counts only while the edit is shown and no listed row is current.
    return otherPathEdit_->isVisibleTo(this) && !deviceList_->currentItem();
}

void AssignDeviceDialog::chooseOther()
{
    // The typed path is the choice until a listed device is picked again.
    deviceList_->setCurrentItem(nullptr);
    deviceList_->clearSelection();
    otherPathLabel_->show();
    otherPathEdit_->show();
    otherPathEdit_->setFocus();
    otherPathEdit_->selectAll();
    // Enabled even while the edit is empty; assignTypedPath answers an empty path with a warning.
    assignButton_->setEnabled(true);
}

// The typed path is looked at as the port would be opened: a device that is not there or is no serial
// line is never stored; one that is there but cannot be opened now (permission, in use) may be, since
// the user can mend that later, after being told why.
void AssignDeviceDialog::assignTypedPath()
{
    const QString path = otherPathEdit_->text().trimmed();
    const QString port = ComShownName(this->port());
    // Puts focus back on the path for another try; the dialog stays open.
    auto retry = [this] {
        otherPathEdit_->setFocus();
        otherPathEdit_->selectAll();
    };
    if (path.isEmpty()) {
        CurrentPrompts().warn(tr("Type the path of the device for %1, such as /dev/rfcomm0.").arg(port));
        return retry();
    }
    // A relative path is refused before the device is looked at.
    if (!path.startsWith(QLatin1Char('/'))) {
        CurrentPrompts().warn(
            tr("\"%1\" is not a device path: a device path starts with \"/\", such as /dev/rfcomm0.")
                .arg(path));
        return retry();
    }
    const PortDiagnosis diagnosis = DiagnoseDevice(path);
    // Ready is stored at once. Unassigned, Missing and NotSerial are refused with the diagnosis.
    // PermissionDenied, InUse and Failed are stored only if the user says Yes.
    switch (diagnosis.state) {
    case PortState::Ready: break;
    case PortState::Unassigned:
    case PortState::Missing:
    case PortState::NotSerial:
        CurrentPrompts().warn(tr("%1 was not assigned to %2.\n\n%3").arg(path, port, diagnosis.explanation));
        return retry();
    case PortState::PermissionDenied:
    case PortState::InUse:
    case PortState::Failed:
        if (CurrentPrompts().askYesNo(
                tr("%1\n\nAssign %2 to %3 all the same?").arg(diagnosis.explanation, path, port)) !=
            PromptAnswer::Yes)
            return retry();
        break;
    }
    // The trimmed text is stored as typed, not replaced by a stable name.
    AssignDevice(this->port(), path);
    accept();
}

void AssignDeviceDialog::useDefault()
{
    // The empty path stands for no assignment, so the port goes back to its default device.
    AssignDevice(port(), QString());
    accept();
}

}  // namespace larkspur
