#include "gui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "resources/testi.h"

namespace tavo {

const Menu& menufile()
{
    static const Menu m{"azfile", 103, {
        {"aznuovo", 104, false, QKeySequence::New},
        {"azapri", 242, true, QKeySequence::Open},
        {"azsalva", 105, false, QKeySequence::Save},
        {"azsalvanome", 106, true, QKeySequence::SaveAs},
        {"az4", -1},
        {"azpredefinito", 107},
        {"azcaricaavvio", 108},
        {"az3", -1},
        {"azstampante", 109, true},
        {"az6", -1},
        {"azabc", 0},
        {"az1", -1},
        {"azesci", 110, false, QKeySequence::Quit},
    }};
    return m;
}

const Menu& menuinfo()
{
    static const Menu m{"azinfo", 120, {{"aztavo", 121, true}}};
    return m;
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
            if (v.testo < 0) {
                QAction* s = tendina->addSeparator();
                if (v.nome)
                    s->setObjectName(QLatin1String(v.nome));
                continue;
            }
            QAction* a = tendina->addAction(QStringLiteral("ABC..."));
            a->setObjectName(QLatin1String(v.nome));
            a->setCheckable(v.spunta);
            if (!v.tasto.isEmpty()) {
                a->setShortcut(v.tasto);
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                finestra->addAction(a);
            }
            if (v.testo)
                traduci([a, v] { a->setText(QLatin1Char('&') + testo(v.testo) + (v.puntini ? "..." : "")); });
        }
    }
    return barra;
}

QAction* azionedi(const QMenuBar* barra, const QString& nome)
{
    const auto azioni = barra->findChildren<QAction*>(nome);
    for (QAction* a : azioni)
        if (!a->menu() && !a->isSeparator())
            return a;
    return nullptr;
}

}  // namespace tavo
