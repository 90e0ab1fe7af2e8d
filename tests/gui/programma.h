#pragma once
// The program as a user meets it after a first start in English, printing to
// a PDF file on A4 at 1200 dpi (whatever printers this machine has), with
// the helpers the window tests share.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "files/documento.h"
#include "files/filedati.h"
#include "files/predefiniti.h"
#include "gui/disegno.h"
#include "gui/menu.h"
#include "gui/parametri.h"
#include "gui/preferenze.h"
#include "gui/principale.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace prova {

// Sets `s` up as PDF output on a paper with even margins.
inline void impostapdf(QPrinter& s, QPageSize::PageSizeId carta, QPageLayout::Orientation verso, int dpi,
                       double marginimm)
{
    s.setOutputFormat(QPrinter::PdfFormat);
    s.setResolution(dpi);
    s.setPageLayout(QPageLayout(QPageSize(carta), verso,
                                QMarginsF(marginimm, marginimm, marginimm, marginimm), QPageLayout::Millimeter));
}

// A printer dialog answered with that choice.
inline std::function<bool(QPrinter&)> sceltapdf(QPageSize::PageSizeId carta, QPageLayout::Orientation verso,
                                                int dpi, double marginimm)
{
    return [=](QPrinter& s) {
        impostapdf(s, carta, verso, dpi, marginimm);
        return true;
    };
}

// Stops the print window as the user does: "cancel" its Cancel button,
// "esc" the Esc key, "close" its close box.
// The three ways, as the rows of a data-driven test's column "come".
inline void modidifermare()
{
    QTest::addColumn<QString>("come");
    QTest::newRow("cancel") << QStringLiteral("cancel");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Esc") << QStringLiteral("esc");
}

inline void fermastampa(QDialog* stamp, const QString& come)
{
    if (come == QLatin1String("cancel"))
        stamp->findChild<QPushButton*>(QStringLiteral("annulla"))->click();
    else if (come == QLatin1String("close"))
        QVERIFY(stamp->close());
    else
        QTest::keyClick(stamp, Qt::Key_Escape);
}

#ifdef TAVO_SORGENTI
// The heaviest dial (every minute of the day, every day of the year), from the
// copy the benchmarks use; read in memory, the file is left as it is.
inline void caricapesante(tavo::Impostazioni& imp, tavo::Interlocutore& utente)
{
    QVERIFY(tavo::leggifile(imp, QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd"), utente,
                            tavo::Conversione::inmemoria)
                .esito.riuscito());
}
#endif

struct Programma {
    tavo::Impostazioni imp;
    tavo::InterlocutoreRegistrato utente;
    tavo::Documento documento{imp, utente};
    tavo::FinestraPrincipale finestra{documento, utente};

    Programma()
    {
        utente.lingue << tavo::inglese;
        finestra.show();
        finestra.avvia();
        auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impostapdf(*stampante, QPageSize::A4, QPageLayout::Portrait, 1200, 0);
        finestra.impostastampante(std::move(stampante));
    }
    tavo::FinestraParametri* bus() const { return finestra.parametri(); }
    tavo::FinestraDisegno* disegno() const { return finestra.disegno(); }
    template <typename T = QWidget>
    T* w(const char* nome, int indice = -1) const
    {
        return qobject_cast<T*>(bus()->controllo(tavo::Impostazioni::id(nome, indice)));
    }
    QAction* azione(const char* nome) const { return tavo::azionedi(bus(), QLatin1String(nome)); }
    QAction* azionedisegno(const char* nome) const { return tavo::azionedi(disegno(), QLatin1String(nome)); }
    int conta(tavo::InterlocutoreRegistrato::Voce::Tipo tipo) const
    {
        return int(std::count_if(utente.voci.begin(), utente.voci.end(), [tipo](const auto& v) { return v.tipo == tipo; }));
    }
    int beep() const { return conta(tavo::InterlocutoreRegistrato::Voce::beep); }
    int domande() const { return conta(tavo::InterlocutoreRegistrato::Voce::domanda); }
    int dialoghi() const { return conta(tavo::InterlocutoreRegistrato::Voce::dialogo); }
    // Closes the drawing window as its frame's close box does.
    void chiudidisegno() const
    {
        if (auto* cornice = qobject_cast<QMdiSubWindow*>(disegno()->parentWidget()))
            cornice->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The program as at its first start on this machine: no language chosen yet,
// no defaults file, no preferences.
inline std::unique_ptr<Programma> primoavvio()
{
    tavo::impostalingua(tavo::nessunalingua);
    QFile::remove(tavo::percorsopredefiniti());
    QFile::remove(tavo::filepreferenze());
    return std::make_unique<Programma>();
}

}  // namespace prova
