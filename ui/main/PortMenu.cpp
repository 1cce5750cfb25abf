/*
 * Builds the checkable items of the Port Select and Port Speed submenus, keeps the chosen port and
 * speed names, and writes each accepted choice to the settings at once. The constructor fills
 * `ports_` and `speeds_` by number, and `load` then checks the items that match the stored names.
 * A port is taken only when the port check says it can be opened, while a speed is always taken.
 * The device paths beside the port items are looked up again each time Port Select is about to
 * open.
 */
#include "ui/main/PortMenu.h"

#include "ui/common/Prompts.h"
#include "link/settings/PortResolution.h"
#include "link/settings/Settings.h"
#include "link/transfer/TransferTexts.h"
#include "ui/common/ModalRunner.h"
#include "ui/radio/AssignDeviceDialog.h"

#include <QAction>
#include <QMenu>

namespace larkspur {
namespace {

// "Com&1" ... "Com&9", "Com1&0", "Com11" ... "Com20".
QString PortCaption(int port)
{
    // Ports 1 to 9 get their digit as the access key ("Com&3"), port 10 gets its last digit
    // ("Com1&0"), and 11 and above get no key ("Com12").
    if (port < 10)
        return QStringLiteral("Com&%1").arg(port);
    if (port == 10)
        return QStringLiteral("Com1&0");
    return QStringLiteral("Com%1").arg(port);
}

}  // namespace

PortMenu::PortMenu(QMenu& portSelect, QMenu& portSpeed, PortCheck check, DeviceDescription describe,
                   QObject* parent)
    : QObject(parent), check_(std::move(check)),
      describe_(std::move(describe))
{
    // The arrays hold 20 items and are indexed by number minus one, so `kComPortCount` and
    // `kSpeedCount` must not exceed 20.
    for (int port = 1; port <= kComPortCount; ++port) {
        QAction* item = portSelect.addAction(PortCaption(port));
        // Port 12 gets the object name "Com121".
        item->setObjectName(QStringLiteral("Com") + QString::number(port) + QLatin1Char('1'));
        item->setCheckable(true);
        // The check mark follows the port check, not the click.
        connect(item, &QAction::triggered, this, [this, port] { choosePort(port); });
        ports_[static_cast<std::size_t>(port - 1)] = item;
    }
    portSelect.addSeparator();
    assignItem_ = portSelect.addAction(tr("&Assign Device\u2026"));
    assignItem_->setObjectName(QStringLiteral("AssignDevice1"));
    assignItem_->setStatusTip(tr("Choose the serial device a COM port stands for"));
    connect(assignItem_, &QAction::triggered, this, &PortMenu::assignDevice);
    for (int speed = 1; speed <= kSpeedCount; ++speed) {
        QAction* item = portSpeed.addAction(QLatin1Char('&') + larkspur::SpeedName(speed));
        item->setObjectName(QLatin1Char('N') + larkspur::SpeedName(speed) + QLatin1Char('1'));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, speed] { chooseSpeed(speed); });
        speeds_[static_cast<std::size_t>(speed - 1)] = item;
    }
    // The device map can change between runs and by the environment: look it up when shown.
    connect(&portSelect, &QMenu::aboutToShow, this, &PortMenu::showDevicePaths);
    // Run once here as well, so the items carry their device paths before the menu is first
    // opened.
    showDevicePaths();
}

void PortMenu::checkOnly(const std::array<QAction*, 20>& items, int count, int chosen)
{
    // A chosen number outside 1..count unchecks every item.
    for (int i = 1; i <= count; ++i)
        items[static_cast<std::size_t>(i - 1)]->setChecked(i == chosen);
}

void PortMenu::load(const UserSettings& settings)
{
    portName_ = settings.portName;
    speedName_ = settings.speedName;
    checkOnly(ports_, kComPortCount, CommPortNumber(portName_));
    checkOnly(speeds_, kSpeedCount, CommSpeedNumber(speedName_));
}

void PortMenu::showDevicePaths()
{
    // Each port shows the device it stands for beside its name ("Com1    /dev/ttyUSB0").
    for (int port = 1; port <= kComPortCount; ++port)
        portItem(port)->setText(PortCaption(port) + QLatin1Char('\t') + ResolvePort(ComDeviceName(port)).devicePath);
    // Without a describe function the status tips are left as they are.
    if (!describe_)
        return;
    for (int port = 1; port <= kComPortCount; ++port)
        portItem(port)->setStatusTip(describe_(ComDeviceName(port)));
}

void PortMenu::choosePort(int port)
{
    const QString device = ComDeviceName(port);
    // An empty check function counts as a failed check, so the port is refused and the warning is
    // shown.
    if (check_ && check_(device)) {
        checkOnly(ports_, kComPortCount, port);
        portName_ = device;
        SavePortSetting(portName_);
        return;
    }
    CurrentPrompts().warn(WithDiagnosis(PortStatusMessage(ComShownName(port)), device));
    // The stored port stays; after a failed choice of the checked port no item is checked.
    portItem(port)->setChecked(false);
}

void PortMenu::assignDevice()
{
    // The dialog opens on the stored port's number, and its parent is null when this object's
    // parent is not a widget.
    AssignDeviceDialog dialog(CommPortNumber(portName_), {}, qobject_cast<QWidget*>(parent()));
    if (RunModal(dialog) == QDialog::Accepted)
        showDevicePaths();
}

void PortMenu::chooseSpeed(int speed)
{
    // Speeds need no check: the item, the stored name and the setting change together.
    checkOnly(speeds_, kSpeedCount, speed);
    speedName_ = larkspur::SpeedName(speed);
    SaveSpeedSetting(speedName_);
}

}  // namespace larkspur
