/*
 * Shows modal dialogs through one stored runner that tests may replace; without a runner, each
 * dialog runs exec.
 */
#include "ui/common/ModalRunner.h"

#include <QDialog>

namespace larkspur {
namespace {
ModalRunner& Installed()
{
    static ModalRunner runner;
    return runner;
}
}  // namespace

int RunModal(QDialog& dialog)
{
    if (Installed())
        return Installed()(dialog);
    return dialog.exec();
}

void InstallModalRunner(ModalRunner runner) { Installed() = std::move(runner); }

}  // namespace larkspur
