#pragma once
// Menu bars made from tables: each window lists its menus item by item, each
// item with the command it runs; the captions come from the text table and
// follow the language.

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace tavo {

namespace nomimenu {
// Every item of every menu bar, and the separators that bear a name. A name
// written in code is checked against these while compiling.
inline constexpr std::string_view voci[] = {
    "aznuovo", "azapri", "azsalva", "azsalvanome", "azpredefinito", "azcaricaavvio", "azstampante", "azabc",
    "azesci", "aztavo", "aztabcoordinate", "aztabore", "aztabgiorni", "aztabdimensioni", "aztablegenda",
    "azapridisegno", "azbussola", "azstampabussola", "azstessa", "azesporta", "azbarrascala",
    "azetichettechiare", "azetichetteseparate",
    "azrecente_0", "azrecente_1", "azrecente_2", "azrecente_3", "azrecente_4", "azrecente_5",
};
inline constexpr std::string_view separatori[] = {"az1", "az3", "az4", "az5", "az6", "az7", "az8"};

constexpr bool elenca(std::span<const std::string_view> elenco, std::string_view nome)
{
    for (std::string_view n : elenco)
        if (n == nome)
            return true;
    return false;
}
}  // namespace nomimenu

// The name of a menu item as written in code, checked while compiling: a
// misspelt name, or a separator's, does not build.
struct NomeAzione {
    std::string_view nome;
    consteval NomeAzione(const char* n) : nome(n)
    {
        if (!nomimenu::elenca(nomimenu::voci, nome))
            throw "no menu item of this name";  // stops the compilation
    }
    QLatin1String oggetto() const { return QLatin1String(nome.data(), qsizetype(nome.size())); }
};

// The name in a menu table: an item's, a separator's, or none (an unnamed
// separator); checked while compiling like NomeAzione.
struct NomeVoce {
    std::string_view nome;
    consteval NomeVoce(const char* n) : nome(n)
    {
        if (!nomimenu::elenca(nomimenu::voci, nome) && !nomimenu::elenca(nomimenu::separatori, nome))
            throw "no menu item or separator of this name";  // stops the compilation
    }
    consteval NomeVoce(std::nullptr_t) {}
};

// What a menu table gives in place of a text number.
inline constexpr int separatore = -1;
// A caption that the window sets while running (a recent file's path); the
// item stays hidden until it has one.
inline constexpr int didascaliaviva = -2;

struct VoceMenu {
    NomeVoce nome;           // the item's objectName (a separator may have one)
    int testo;               // text number; 0: the fixed caption "ABC..."; or one of the two above
    bool puntini = false;    // "..." after the caption: the item opens a window
    QKeySequence tasto = {};
    bool spunta = false;     // an item with a check mark
    // What the item does when chosen. Only an item with a check mark may
    // have none: its window follows the mark instead.
    std::function<void()> comando = {};
};
struct Menu {
    const char* nome;
    int testo;
    std::vector<VoceMenu> voci;
};

// The commands of the document and of the program that the windows' menus
// carry, given to each window by the frame that holds it.
struct Comandi {
    std::function<void()> nuovo, apri, salva, salvaconnome, salvapredefinito, caricaavvio, stampante,
        cambialingua, esci, informazioni;
    std::function<void()> apridisegno, disegna, stampa, esporta;
    // Opens the i-th file of the recent files' list (0 the most recent).
    std::function<void(int)> recente;
};

// The File and Info menus, the same in every window that has them.
Menu menufile(const Comandi& comandi);
Menu menuinfo(const Comandi& comandi);

// How many recent files the File menu lists.
inline constexpr int massimorecenti = 6;

// The File menu's recent files: one item for each path of `elenco` (most
// recent first, at most `massimorecenti`), the others hidden, and the
// separator below them only while there is one.
void mostrarecenti(const QWidget* finestra, const QStringList& elenco);

// Builds the menu bar of `finestra` from `menu`, each item running its
// command. Each caption setter goes to `traduci`, for the window to run now
// and at every language switch. Shortcuts act while the focus is inside
// `finestra`, so that twin items of two windows in one frame do not clash.
// An item without a check mark and without a command stops the program:
// it would be a dead item.
QMenuBar* creabarramenu(QWidget* finestra, const std::vector<Menu>& menu,
                        const std::function<void(std::function<void()>)>& traduci);

// The menu item named `nome` inside `finestra` (a menu's title is not an
// item), or null. For names known only while running, such as tests'.
QAction* azionedi(const QWidget* finestra, const QString& nome);

}  // namespace tavo
