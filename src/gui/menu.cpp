#include "gui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "resources/testi.h"

namespace tavo {

Menu menufile(const Comandi& c)
{
    return {"azfile", 103, {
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
        {"azesci", 110, false, QKeySequence::Quit, false, c.esci},
    }};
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
        QMenu* tendina = barra->addMenu(QString());
        tendina->setObjectName(QLatin1String(m.nome));
        tendina->menuAction()->setObjectName(QLatin1String(m.nome));
        traduci([tendina, n = m.testo] { tendina->setTitle(QLatin1Char('&') + testo(n)); });
        for (const VoceMenu& v : m.voci) {
            const QString nome = QLatin1String(v.nome.nome.data(), qsizetype(v.nome.nome.size()));
            if (v.testo < 0) {
                QAction* s = tendina->addSeparator();
                s->setObjectName(nome);
                continue;
            }
            QAction* a = tendina->addAction(QStringLiteral("ABC..."));
            a->setObjectName(nome);
            a->setCheckable(v.spunta);
            if (v.comando)
                QObject::connect(a, &QAction::triggered, finestra, [comando = v.comando] { comando(); });
            else if (!v.spunta)
                qFatal("menu item %s has no command", qPrintable(nome));
            if (!v.tasto.isEmpty()) {
                a->setShortcut(v.tasto);
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                finestra->addAction(a);
            }
            if (v.testo)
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
