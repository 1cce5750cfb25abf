#pragma once
// One table of a window's commands. Each command is declared once: the name of its menu item in the
// window layout (its objectName), its caption, shortcuts, what it runs and when it is offered, and,
// where it has them, its pop-up item and its tool button with glyph, tip and description. One QAction
// serves the menu item, the pop-up item and the tool button, and one call sets every enabled state.
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace larkspur {

// When a command is offered.
enum class Availability {
    Always,
    MemoryPage,  // the channel commands, on the page with the grid
    Paste,       // on the Memory page, when the clipboard holds a channel the current one may take
    Undo,        // when there is a step to take back
    Redo,        // when there is a step to repeat
};

// What the enabled states are computed from.
struct CommandState {
    bool memoryPage = true;
    bool pasteAvailable = false;
    bool canUndo = false;
    bool canRedo = false;
};

// A tool button of the window's button row.
struct ToolButtonPlace {
    const char* name;     // "SpeedButton4"
    int x;                // its left edge in the row
    QString tip;          // the tooltip, and the name a screen reader announces
    QString description;  // what the button does, for a screen reader
    QIcon icon;
};

struct Command {
    const char* name;     // the menu item's layout name: "Cut1"
    QString caption;      // "Cu&t"
    QList<QKeySequence> shortcuts;
    std::function<void()> run;
    Availability availability = Availability::Always;
    // The same command on a pop-up menu, by its layout name ("Cut2"); the pop-up shows no shortcut.
    const char* popupName = nullptr;
    std::optional<ToolButtonPlace> button = std::nullopt;
    // A check item: `run` is called after the check mark moved.
    bool checkable = false;
};

class CommandTable : public QObject {
    Q_OBJECT
public:
    // `beforeEach` runs before every command, from whichever control it came.
    CommandTable(QWidget& owner, std::function<void()> beforeEach);

    QAction* add(const Command& command);
    // The command by its menu item's name; nullptr for an unknown name.
    QAction* action(const std::string& name) const;
    // Puts the commands on `menu` in order; "-" is a separator.
    void fill(QMenu& menu, std::initializer_list<const char*> names) const;
    // The pop-up menu of the commands that have a pop-up item, in their order in the table.
    void fillPopup(QMenu& popup) const;
    // The tool buttons of the commands that have one, made on `parent` at their places in the row.
    std::vector<QToolButton*> makeToolButtons(QWidget& parent, int y, int size) const;

    // Every enabled state from one state of the window and the document.
    void updateEnabled(const CommandState& state) const;

private:
    QWidget& owner_;
    std::function<void()> beforeEach_;
    std::vector<Command> commands_;
    std::map<std::string, QAction*> actions_;
};

}  // namespace larkspur
