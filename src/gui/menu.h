#pragma once
// Menu bars made from tables: each window lists its menus item by item; the
// captions come from the text table and follow the language.

#include <QKeySequence>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QString;
class QWidget;

namespace tavo {

struct VoceMenu {
    const char* nome;        // the item's objectName (a separator may have one)
    int testo;               // text number; 0: the fixed caption "ABC..."; -1: a separator
    bool puntini = false;    // "..." after the caption: the item opens a window
    QKeySequence tasto = {};
    bool spunta = false;     // an item with a check mark
};
struct Menu {
    const char* nome;
    int testo;
    std::vector<VoceMenu> voci;
};

// The File and Info menus, the same in every window that has them.
const Menu& menufile();
const Menu& menuinfo();

// Builds the menu bar of `finestra` from `menu`. Each caption setter goes to
// `traduci`, for the window to run now and at every language switch. Shortcuts
// act while the focus is inside `finestra`, so that twin items of two
// windows in one frame do not clash.
QMenuBar* creabarramenu(QWidget* finestra, const std::vector<Menu>& menu,
                        const std::function<void(std::function<void()>)>& traduci);

// The item named `nome` of a bar (a menu's title is not an item).
QAction* azionedi(const QMenuBar* barra, const QString& nome);

}  // namespace tavo
