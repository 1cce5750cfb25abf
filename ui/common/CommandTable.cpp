/*
 * Turns each declared command into one QAction owned by the owner widget, and keeps the commands
 * in their order beside a map from menu-item name to action. The menu, the pop-up and the tool
 * buttons only look actions up by name, so every add must come before fill, fillPopup or
 * makeToolButtons. Whichever control triggers an action, beforeEach runs first and then the
 * command's own run. updateEnabled later sets every action's enabled state from one CommandState.
 */
#include "ui/common/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace larkspur {

CommandTable::CommandTable(QWidget& owner, std::function<void()> beforeEach)
    : QObject(&owner), owner_(owner), beforeEach_(std::move(beforeEach))
{}

QAction* CommandTable::add(const Command& command)
{
    // Parented to the owner, the action lives as long as the window and not as long as the table.
    auto* action = new QAction(command.caption, &owner_);
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcuts(command.shortcuts);
    // A pop-up item shows no shortcut, as the grid's pop-up menu is drawn.
    action->setShortcutVisibleInContextMenu(false);
    if (command.popupName)
        action->setProperty("popupName", QString::fromLatin1(command.popupName));
    if (command.button) {
        action->setToolTip(command.button->tip);
        action->setIcon(command.button->icon);
        action->setIconVisibleInMenu(false);
    }
    action->setCheckable(command.checkable);
    // Shortcuts work wherever the window has the focus, as the menu's keys do.
    action->setShortcutContext(Qt::WindowShortcut);
    owner_.addAction(action);
    // `run` is copied into the lambda, so the action keeps its function even once the Command
    // passed in is gone.
    connect(action, &QAction::triggered, this, [this, run = command.run] {
        if (beforeEach_)
            beforeEach_();
        if (run)
            run();
    });
    commands_.push_back(command);
    // A repeated name replaces the earlier entry here, while commands_ keeps both.
    actions_[command.name] = action;
    return action;
}

QAction* CommandTable::action(const std::string& name) const
{
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void CommandTable::fill(QMenu& menu, std::initializer_list<const char*> names) const
{
    for (const char* name : names) {
        if (std::string(name) == "-")
            menu.addSeparator();
        else if (QAction* item = action(name))
            menu.addAction(item);
    }
}

void CommandTable::fillPopup(QMenu& popup) const
{
    for (const Command& command : commands_) {
        if (command.popupName)
            popup.addAction(action(command.name));
    }
}

std::vector<QToolButton*> CommandTable::makeToolButtons(QWidget& parent, int y, int size) const
{
    std::vector<QToolButton*> buttons;
    for (const Command& command : commands_) {
        if (!command.button)
            continue;
        const ToolButtonPlace& place = *command.button;
        auto* button = new QToolButton(&parent);
        // Through the default action the button shows that action's icon and tip and follows its
        // enabled state.
        button->setDefaultAction(action(command.name));
        button->setObjectName(QString::fromLatin1(place.name));
        // Every button is a square of `size` in the shared row at `y`; only x comes from the
        // command.
        button->setGeometry(place.x, y, size, size);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAccessibleName(place.tip);
        button->setAccessibleDescription(place.description);
        buttons.push_back(button);
    }
    return buttons;
}

void CommandTable::updateEnabled(const CommandState& state) const
{
    for (const Command& command : commands_) {
        bool enabled = true;
        switch (command.availability) {
        case Availability::Always: break;
        case Availability::MemoryPage: enabled = state.memoryPage; break;
        // Paste needs both: on another page it stays off even when the clipboard holds a channel.
        case Availability::Paste: enabled = state.memoryPage && state.pasteAvailable; break;
        case Availability::Undo: enabled = state.canUndo; break;
        case Availability::Redo: enabled = state.canRedo; break;
        }
        // Never null: every command in commands_ got its action in add.
        QAction* item = action(command.name);
        if (item->isEnabled() != enabled)
            item->setEnabled(enabled);
    }
}

}  // namespace larkspur
