/*
 * Turns menu tables into Qt menu bars and keeps the File menu's recent-file items up to date.
 * menufile and menuinfo build the tables that every window shares. creabarramenu makes one QAction
 * per item, with its object name, command and shortcut, and hands each caption setter to the
 * window. mostrarecenti and azionedi later find those actions again by their object names.
 */
#include "gui/menu.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <iterator>

#include "resources/testi.h"

namespace tavo {

namespace {

// The recent files' items, as many as the list holds at most.
constexpr NomeVoce vocirecenti[] = {"azrecente_0", "azrecente_1", "azrecente_2",
                                    "azrecente_3", "azrecente_4", "azrecente_5"};
// Ties the count of recent items to massimorecenti, so changing one without the other fails the
// build.
static_assert(std::size(vocirecenti) == massimorecenti);

// Characters of a recent file's path in its item, about.
constexpr int larghezzarecente = 70;

QString nomevoce(NomeVoce nome) { return QLatin1String(nome.nome.data(), qsizetype(nome.nome.size())); }

}  // namespace

Menu menufile(const Comandi& c)
{
    Menu file{"azfile", 103, {
        {"aznuovo", 104, false, QKeySequence::New, false, c.nuovo},
        {"azapri", 242, true, QKeySequence::Open, false, c.apri},
        {"azsalva", 105, false, QKeySequence::Save, false, c.salva},
        {"azsalvanome", 106, true, QKeySequence::SaveAs, false, c.salvaconnome},
        {"az4", -1},
        {"azpredefinito", 107, false, {}, false, c.salvapredefinito},
        {"azcaricaavvio", 108, false, {}, false, c.caricaavvio},
        {"az3", -1},
        {"azstampante", 109, true, {}, false, c.stampante},
        {"az6", -1},
        {"azabc", 0, false, {}, false, c.cambialingua},
        {"az1", -1},
    }};
    // Without the command the items are dead, and stop the program like any other.
    for (int i = 0; i < massimorecenti; ++i)
        file.voci.push_back({vocirecenti[i], didascaliaviva, false, {}, false,
                             c.recente ? std::function<void()>([recente = c.recente, i] { recente(i); })
                                       : std::function<void()>()});
    // The separator below the recent items is named az8 so that mostrarecenti can show or hide it.
    file.voci.push_back({"az8", separatore});
    file.voci.push_back({"azesci", 110, false, QKeySequence::Quit, false, c.esci});
    return file;
}

void mostrarecenti(const QWidget* finestra, const QStringList& elenco)
{
    for (int i = 0; i < massimorecenti; ++i) {
        QAction* a = azionedi(finestra, nomevoce(vocirecenti[i]));
        if (!a)
            continue;
        // Items past the end of the list are hidden but keep their old text, which is overwritten
        // when they are shown again.
        a->setVisible(i < elenco.size());
        if (i >= elenco.size())
            continue;
        // The number is the item's key; an "&" of the path is shown as it is.
        // A long path gives up its middle, which tells least.
        const QFontMetrics misure(a->font());
        // The limit is in pixels, 70 average character widths of the item's font, so where the
        // path is cut depends on the font and not on a count of characters.
        QString percorso = misure.elidedText(elenco.at(i), Qt::ElideMiddle, misure.averageCharWidth() * larghezzarecente);
        // For the second file, a path C:/a&b becomes "&2 C:/a&&b": "&2" makes 2 the key, and the
        // doubled ampersand shows as a single one.
        a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(percorso.replace(QLatin1Char('&'), QLatin1String("&&"))));
        a->setStatusTip(elenco.at(i));
    }
    // azionedi never returns a separator, so all children named az8 are looked up here directly.
    for (QAction* s : finestra->findChildren<QAction*>(QStringLiteral("az8")))
        s->setVisible(!elenco.isEmpty());
}

Menu menuinfo(const Comandi& c)
{
    return {"azinfo", 120, {{"aztavo", 121, true, {}, false, c.informazioni}}};
}

QMenuBar* creabarramenu(QWidget* finestra, const std::vector<Menu>& menu,
                        const std::function<void(std::function<void()>)>& traduci)
{
    auto* barra = new QMenuBar(finestra);
    for (const Menu& m : menu) {
        // The title starts empty; the setter handed to traduci fills it in.
        QMenu* tendina = barra->addMenu(QString());
        tendina->setObjectName(QLatin1String(m.nome));
        // The menu's own action gets the same name, and azionedi skips actions that carry a menu,
        // so a title is never taken for an item.
        tendina->menuAction()->setObjectName(QLatin1String(m.nome));
        traduci([tendina, n = m.testo] { tendina->setTitle(QLatin1Char('&') + testo(n)); });
        for (const VoceMenu& v : m.voci) {
            const QString nome = nomevoce(v.nome);
            if (v.testo == separatore) {
                QAction* s = tendina->addSeparator();
                s->setObjectName(nome);
                continue;
            }
            // "ABC..." stays as the caption only for items with text number 0, which get no setter
            // below.
            QAction* a = tendina->addAction(QStringLiteral("ABC..."));
            a->setObjectName(nome);
            a->setCheckable(v.spunta);
            if (v.testo == didascaliaviva) {
                a->setText(QString());
                a->setVisible(false);
            }
            if (v.comando)
                QObject::connect(a, &QAction::triggered, finestra, [comando = v.comando] { comando(); });
            else if (!v.spunta)
                qFatal("menu item %s has no command", qPrintable(nome));
            if (!v.tasto.isEmpty()) {
                a->setShortcut(v.tasto);
                // Adding the action to the window as well makes the shortcut work while the menu
                // is closed, within the focus limit set above.
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                finestra->addAction(a);
            }
            if (v.testo > 0)
                traduci([a, n = v.testo, puntini = v.puntini] {
                    a->setText(QLatin1Char('&') + testo(n) + (puntini ? "..." : ""));
                });
        }
    }
    return barra;
}

QAction* azionedi(const QWidget* finestra, const QString& nome)
{
    const auto azioni = finestra->findChildren<QAction*>(nome);
    for (QAction* a : azioni)
        if (!a->menu() && !a->isSeparator())
            return a;
    return nullptr;
}

}  // namespace tavo
