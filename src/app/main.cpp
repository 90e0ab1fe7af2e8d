#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <unistd.h>

#include "app/rigacomando.h"
#include "files/documento.h"
#include "resources/testi.h"
#include "gui/dialoghi.h"
#include "gui/lingua.h"
#include "gui/principale.h"
#include "printing/avanzamento.h"
#include "settings/impostazioni.h"

int main(int argc, char** argv)
{
    // Names the configuration folder that holds the defaults file.
    QCoreApplication::setApplicationName(QStringLiteral("tavo"));

    // Every argument is checked here, before any application object exists:
    // the toolkit sees none of them (it would take "-platform" and the like
    // wherever they stand, and abort on a display it cannot reach).
    const tavo::Argomenti argomenti = tavo::leggiargomenti(argc, argv);
    if (argomenti.illeggibile >= 0) {
        std::fprintf(stderr, "tavo: %s\n",
                     qPrintable(tavo::testo(tavo::testi::argomentononcodificato, tavo::offsetdi(tavo::inglese))
                                    .arg(argomenti.lista.value(argomenti.illeggibile))));
        return 2;
    }
    int soloprogramma = 1;

    // Without windows, standard error carries the program's own messages
    // only: the toolkit's notices (such as the runtime folder's) are dropped.
    const auto zitto = [](QtMsgType, const QMessageLogContext&, const QString&) {};
    switch (tavo::modoavvio(argomenti.lista)) {
    case tavo::Avvio::file: {
        qInstallMessageHandler(zitto);
        QCoreApplication app(soloprogramma, argv);
        QTextStream uscita(stdout), errori(stderr);
        return tavo::eseguirigacomando(argomenti.lista, uscita, errori);
    }
    case tavo::Avvio::disegno: {
        // Export draws offscreen, so it runs without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(zitto);
        QGuiApplication app(soloprogramma, argv);
        QTextStream uscita(stdout), errori(stderr);
        // Progress only for a person watching: a pipe or a log stays clean.
        tavo::AvanzamentoTesto avanzamento(errori);
        return tavo::eseguirigacomando(argomenti.lista, uscita, errori,
                                       isatty(STDERR_FILENO) ? &avanzamento : nullptr);
    }
    case tavo::Avvio::finestre:
        break;
    }

    // "tavo FILE.nrd" starts with that file open, as Open would.
    const QStringList file = argomenti.lista.mid(1);
    if (file.size() > 1) {
        std::fprintf(stderr, "tavo: %s\n",
                     qPrintable(tavo::testo(tavo::testi::argomentoinatteso, tavo::offsetdi(tavo::inglese))
                                    .arg(file.at(1))));
        return 2;
    }
    // Qt aborts when it cannot reach a display: say so plainly instead.
    if (const QString manca = tavo::mancadisplay(); !manca.isEmpty()) {
        std::fprintf(stderr, "tavo: %s\n", qPrintable(manca));
        return 1;
    }
    QApplication app(soloprogramma, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavo.svg")));
    tavo::seguitraduzioniqt();
    tavo::Impostazioni impostazioni;
    tavo::InterlocutoreFinestre utente;
    tavo::Documento documento(impostazioni, utente);
    tavo::FinestraPrincipale finestra(documento, utente);
    utente.impostagenitore(&finestra);
    finestra.show();
    finestra.avvia();
    if (!file.isEmpty())
        documento.aprifile(file.first());
    return app.exec();
}
