#include "gui/principale.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "files/documento.h"
#include "gui/informazioni.h"
#include "gui/parametri.h"

namespace tavo {

QString mancadisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return {};
#else
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    bool manca = false;
    if (piattaforma.isEmpty())
        manca = !x && !wayland;
    else if (piattaforma.startsWith("xcb"))
        manca = !x;
    else if (piattaforma.startsWith("wayland"))
        manca = !wayland;
    if (!manca)
        return {};
    return QStringLiteral("no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set). "
                          "Without a display, use --export or --save (see --help).");
#endif
}

FinestraPrincipale::FinestraPrincipale(Documento& documento, Interlocutore& utente, QWidget* parent)
    : QMainWindow(parent), documento_(documento), utente_(utente), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("tavo"));
    setWindowTitle(QStringLiteral("TAVO.EXE 1.1"));
    area_->setObjectName(QStringLiteral("area"));
    setCentralWidget(area_);
    resize(1000, 720);
}

void FinestraPrincipale::avvia()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    documento_.avvia();

    // Created once a language is known, so that it opens in that language.
    bus_ = new FinestraParametri(documento_.impostazioni(), utente_);
    bus_->setWindowTitle(documento_.nome());
    connect(&documento_, &Documento::nomecambiato, bus_, &QWidget::setWindowTitle);
    collegamenu(bus_);
    QMdiSubWindow* sotto = area_->addSubWindow(
        bus_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    sotto->move(10, 10);
    // The sheet values follow the paper each time the window comes forward.
    connect(area_, &QMdiArea::subWindowActivated, bus_, [this, sotto](QMdiSubWindow* attiva) {
        if (attiva == sotto)
            bus_->aggiornadimp();
    });
    bus_->show();
    QApplication::restoreOverrideCursor();
}

void FinestraPrincipale::collegamenu(QWidget* finestra)
{
    const auto comando = [finestra](const char* nome, auto&& azione) {
        if (auto* a = finestra->findChild<QAction*>(QLatin1String(nome)))
            connect(a, &QAction::triggered, finestra, azione);
    };
    Documento& d = documento_;
    comando("aznuovo", [&d] { d.nuovodocumento(); });
    comando("azapri", [&d] { d.apridocumento(); });
    comando("azsalva", [&d] { d.salvadocumento(); });
    comando("azsalvanome", [&d] { d.salvaconnome(); });
    comando("azpredefinito", [&d] { d.salvapredefinito(); });
    comando("azcaricaavvio", [&d] { d.caricavaloriavvio(); });
    comando("azabc", [&d] { d.cambialingua(); });
    // Exit is the frame's close request, which holds the prompt.
    comando("azesci", [this] { close(); });
    comando("aztavo", [this] {
        FinestraInformazioni informazioni(this);
        informazioni.exec();
    });
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento)
{
    if (documento_.chiudi())
        evento->accept();
    else
        evento->ignore();
}

}  // namespace tavo
