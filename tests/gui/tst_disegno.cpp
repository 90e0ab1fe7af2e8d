// The drawing window, the printer settings and the print window, driven
// through the menus with real widgets offscreen; dialogs answer by script.

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

#include "files/predefiniti.h"
#include "gui/preferenze.h"
#include "gui/stampa.h"
#include "gui/stampante.h"
#include "programma.h"

using namespace tavo;
using prova::Programma;

namespace {

// Runs `f` on the print window once it shows, while the print runs.
void sullastampa(std::function<void(QDialog*)> f)
{
    QTimer::singleShot(0, [f] {
        auto* stamp = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(stamp);
        QCOMPARE(stamp->objectName(), QStringLiteral("stamp"));
        f(stamp);
    });
}

// Pages of a PDF file as Qt writes them.
int pagine(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray dati = f.readAll();
    if (!dati.startsWith("%PDF"))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(dati).count(pagina));
}

}  // namespace

class TestDisegno : public QObject {
    Q_OBJECT
    std::unique_ptr<Programma> p;
    QTemporaryDir cartella;

    FinestraDisegno* apri()
    {
        p->azione("azapridisegno")->trigger();
        return p->disegno();
    }
    QMdiSubWindow* cornice() const { return qobject_cast<QMdiSubWindow*>(p->disegno()->parentWidget()); }
    QStringList dimp() const
    {
        return {p->imp.testo({"dimp", 0}), p->imp.testo({"dimp", 1}), p->w<QLabel>("dimp", 2)->text()};
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { p = prova::primoavvio(); }
    void cleanup() { p.reset(); }

    // Opening the window offers drawing and takes back "open window
    // drawing"; closing it reverses both.
    void apertura()
    {
        QVERIFY(!p->disegno());
        FinestraDisegno* d = apri();
        QVERIFY(d && d->isVisible());
        QVERIFY(!p->azione("azapridisegno")->isEnabled());
        QVERIFY(p->azione("azbussola")->isEnabled());
        QCOMPARE(d->windowTitle(), QStringLiteral("DRAWING"));
        QVERIFY(d->findChild<Quadro*>(QStringLiteral("dis")));
        for (const char* n : {"aznuovo", "azapri", "azsalva", "azsalvanome", "azpredefinito", "azcaricaavvio",
                              "azstampante", "azabc", "azesci", "azstessa", "azbussola", "azstampabussola", "aztavo"})
            QVERIFY2(azionedi(d, QLatin1String(n)), n);
        // The names that code may write are those of the bars: a name left in
        // the list when its item goes would build and find nothing.
        const auto trova = [&](std::string_view n) {
            const QString nome = QString::fromLatin1(n.data(), qsizetype(n.size()));
            return azionedi(d, nome) || azionedi(p->bus(), nome);
        };
        for (std::string_view n : nomimenu::voci)
            QVERIFY2(trova(n), n.data());
        for (std::string_view n : nomimenu::separatori) {
            const QString nome = QString::fromLatin1(n.data(), qsizetype(n.size()));
            QAction* s = d->findChild<QAction*>(nome);
            QVERIFY2(s && s->isSeparator() && !trova(n), n.data());
        }
        QCOMPARE(p->azionedisegno("azstessa")->text(), QStringLiteral("&Assign same printing dimensions"));
        QVERIFY(p->azionedisegno("azstessa")->isCheckable());

        // Save follows the parameter window's.
        QVERIFY(!p->azionedisegno("azsalva")->isEnabled());
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        QVERIFY(p->azionedisegno("azsalva")->isEnabled());

        // Its menus and caption follow the language.
        p->utente.lingue << italiano;
        p->utente.risposte3 << Risposta::no;
        p->azionedisegno("azabc")->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("DISEGNO"));
        QCOMPARE(p->azionedisegno("azbussola")->text(), QStringLiteral("&Disegna bussola"));

        p->chiudidisegno();
        QVERIFY(!p->disegno());
        QVERIFY(p->azione("azapridisegno")->isEnabled());
        QVERIFY(!p->azione("azbussola")->isEnabled());
    }

    // Export from the drawing window: the chosen file in the type its name
    // says, the sheet of the printer, the sheet items kept in the user's
    // preferences and put on the page; a cancelled dialog writes nothing.
    void esporta()
    {
        FinestraDisegno* d = apri();
        p->azionedisegno("azbarrascala")->setChecked(true);
        QVERIFY(p->azionedisegno("azbarrascala")->isChecked());
        QVERIFY(!p->azionedisegno("azetichettechiare")->isChecked());
        QVERIFY(p->azionedisegno("azetichetteseparate")->isChecked());  // on until the user says otherwise
        (void)d;

        const QString svg = cartella.filePath(QStringLiteral("finestra.svg"));
        const QString dxf = cartella.filePath(QStringLiteral("finestra.dxf"));
        p->utente.file << svg << dxf << QString();
        for (int i = 0; i < 3; ++i)
            p->azionedisegno("azesporta")->trigger();
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray testo_ = f.readAll();
        QVERIFY(testo_.contains(">100 mm<"));
        // The printer's A4 sheet (its printable area in whole millimetres),
        // at true scale.
        const auto larghezza = QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\""))
                                   .match(QString::fromUtf8(testo_));
        QVERIFY(larghezza.hasMatch());
        QVERIFY2(qAbs(larghezza.captured(1).toDouble() - 209) < 0.5, qPrintable(larghezza.captured(1)));
        QFile g(dxf);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QVERIFY(g.readAll().contains("AcDbPolyline"));
        QCOMPARE(QDir(cartella.path()).entryList({QStringLiteral("finestra*")}).size(), 2);

        // The items outlive the window.
        p->chiudidisegno();
        apri();
        QVERIFY(p->azionedisegno("azbarrascala")->isChecked());
        p->azionedisegno("azbarrascala")->setChecked(false);
        p->azionedisegno("azetichetteseparate")->setChecked(false);
        p->chiudidisegno();
        apri();
        QVERIFY(!p->azionedisegno("azbarrascala")->isChecked());
        QVERIFY(!p->azionedisegno("azetichetteseparate")->isChecked());
        p->azionedisegno("azetichetteseparate")->setChecked(true);
    }

    // What an export from the window tells: a check that stops it speaks
    // once, in its own words; the export's own failures come under the
    // Export title, a file that cannot be written under Save.
    void esportamessaggi_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fermo");        // settings the check stops
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("inizio");    // the message begins so
        QTest::addColumn<Icona>("icona");
        QTest::newRow("check stop") << u"fermo.pdf"_qs << true << u"DATA CHECKING"_qs
                                    << u"The inner circle should be at least 10% less"_qs << Icona::esclamazione;
        QTest::newRow("unknown type") << u"quadro.jpg"_qs << false << u"Export"_qs << u"%1: unknown output type"_qs
                                      << Icona::stop;
        QTest::newRow("a folder") << u"cartella.svg"_qs << false << u"Save"_qs << u"%1\n"_qs << Icona::stop;
    }
    void esportamessaggi()
    {
        QFETCH(QString, file);
        QFETCH(bool, fermo);
        QFETCH(QString, titolo);
        QFETCH(QString, inizio);
        QFETCH(Icona, icona);
        apri();
        const QString percorso = cartella.filePath(file);
        if (file == u"cartella.svg"_qs)
            QVERIFY(QDir().mkpath(percorso));
        if (fermo)
            (void)p->imp.impostatesto("circint", u"86"_qs);
        p->utente.voci.clear();
        p->utente.file << percorso;
        p->azionedisegno("azesporta")->trigger();
        QStringList avvisi;
        for (const auto& v : p->utente.voci)
            if (v.tipo == InterlocutoreRegistrato::Voce::avviso)
                avvisi << v.titolo + u": "_qs + v.testo;
        QCOMPARE(avvisi.size(), 1);
        QVERIFY2(avvisi.front().startsWith(titolo + u": "_qs + inizio.arg(QDir::toNativeSeparators(percorso))),
                 qPrintable(avvisi.front()));
        const auto avviso = std::find_if(p->utente.voci.begin(), p->utente.voci.end(), [](const auto& v) {
            return v.tipo == InterlocutoreRegistrato::Voce::avviso;
        });
        QCOMPARE(avviso->icona, icona);
        QVERIFY(!QFileInfo(percorso).isFile());
    }

    // Free proportions follow the window both ways; the printable area's
    // The window opens as large as the area allows, its picture in the
    // proportions of the printable part of the sheet, inside the area; made
    // wider with the proportions kept, it grows no lower than the area.
    void aperturagrande()
    {
        FinestraDisegno* d = apri();
        QApplication::processEvents();
        const QRect area = cornice()->mdiArea()->viewport()->rect();
        QVERIFY2(area.contains(cornice()->geometry()), qPrintable(QStringLiteral("%1 %2").arg(cornice()->y()).arg(cornice()->height())));
        QVERIFY(cornice()->height() >= area.height() - 2);
        const QSize quadro = d->quadro()->size();
        const double rapporto = (p->imp.numero({"dimp", 0}) - 30) / (p->imp.numero({"dimp", 1}) - 30);
        QVERIFY2(std::abs(quadro.width() - quadro.height() * rapporto) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(quadro.width()).arg(quadro.height())));

        p->azionedisegno("azstessa")->trigger();
        cornice()->resize(cornice()->width() + 200, cornice()->height());
        QApplication::processEvents();
        QVERIFY2(cornice()->geometry().bottom() <= area.bottom(),
                 qPrintable(QStringLiteral("%1 below %2").arg(cornice()->geometry().bottom()).arg(area.bottom())));
        QVERIFY(std::abs(d->quadro()->width() - d->quadro()->height() * rapporto) <= 2);
    }

    // (15 mm margins on 210 x 297: 180 x 267) keep the picture at that
    // ratio and make the window taller as it gets wider.
    void proporzioni()
    {
        FinestraDisegno* d = apri();
        p->imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
        p->imp.impostatesto({"dimp", 1}, QStringLiteral("297"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p->imp.numero({"mar", i}), 15.0);
        Quadro* dis = d->quadro();

        cornice()->resize(300, 250);
        const QSize prima = dis->size();
        cornice()->resize(360, 320);
        QCOMPARE(dis->size(), prima + QSize(60, 70));

        p->azionedisegno("azstessa")->trigger();
        QVERIFY(p->azionedisegno("azstessa")->isChecked());
        QVERIFY(qAbs(dis->height() - dis->width() * 267.0 / 180) <= 1);
        const int alta = dis->height();
        cornice()->resize(cornice()->width() + 90, cornice()->height());
        QVERIFY(dis->height() >= alta + 90 * 267 / 180 - 1);
        QVERIFY(qAbs(dis->height() - dis->width() * 267.0 / 180) <= 1);
        QCOMPARE(dis->geometry().bottom(), d->height() - 1 - dis->x());  // the window fits the picture

        // No sheet known: free again.
        p->imp.impostatesto({"dimp", 0}, QString());
        cornice()->resize(cornice()->width(), 300);
        QCOMPARE(dis->size().height(), prima.height() + 70 - (320 - 300));

        // The check mark taken off: free.
        p->imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
        p->azionedisegno("azstessa")->trigger();
        cornice()->resize(360, 320);
        QCOMPARE(dis->size(), prima + QSize(60, 70));
    }

    // The caption after a drawing: the document's name, with the changed mark
    // while the settings are unsaved, never on a new document.
    void didascalia()
    {
        FinestraDisegno* d = apri();
        QAction* disegna = p->azionedisegno("azbussola");
        disegna->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("(new)"));
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        disegna->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("(new)"));

        const QString nrd = cartella.filePath(QStringLiteral("didascalia.nrd"));
        p->utente.file << nrd;
        p->azionedisegno("azsalva")->trigger();
        QCOMPARE(d->windowTitle(), QStringLiteral("(new)"));  // until the next drawing
        disegna->trigger();
        QCOMPARE(d->windowTitle(), nrd);
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("y"));
        disegna->trigger();
        QCOMPARE(d->windowTitle(), nrd + QStringLiteral(" (changed)"));
        p->azione("azsalva")->trigger();
        disegna->trigger();
        QCOMPARE(d->windowTitle(), nrd);
    }

    // A drawing fills the picture: white margins, the background inside. The
    // window stays responsive meanwhile, with drawing and printing off so
    // that no pass starts inside another.
    void disegno()
    {
        FinestraDisegno* d = apri();
        cornice()->resize(400, 500);
        p->imp.impostacolore("colsfondo", colori::giallo);
        bool sentito = false;
        QTimer::singleShot(0, [&] {
            sentito = true;
            QVERIFY(p->finestra.passataincorso());
            for (QAction* a : {p->azione("azbussola"), p->azione("azstampabussola"), p->azionedisegno("azbussola"),
                               p->azionedisegno("azstampabussola")})
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            const qsizetype dialoghi = p->utente.voci.size();
            p->azionedisegno("azstampabussola")->trigger();
            p->finestra.comandostampa();
            p->finestra.comandodisegno();
            QCOMPARE(p->utente.voci.size(), dialoghi);
        });
        p->azione("azbussola")->trigger();
        QVERIFY(sentito);
        QVERIFY(!p->finestra.passataincorso());
        for (QAction* a : {p->azione("azbussola"), p->azione("azstampabussola"), p->azionedisegno("azbussola"),
                           p->azionedisegno("azstampabussola")})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

        const QImage& img = d->quadro()->immagine();
        QCOMPARE(img.size(), d->quadro()->size() * d->quadro()->devicePixelRatioF());
        // Margins of 15 mm on a sheet 209 mm wide: about 7 per cent of the picture.
        QCOMPARE(img.pixel(2, 2), qRgb(255, 255, 255));
        const int margine = int(img.width() * 15.0 / 209);
        QCOMPARE(img.pixel(margine + 3, int(img.height() * 15.0 / 296) + 3), qRgb(255, 255, 0));
        QCOMPARE(img.pixel(img.width() - margine + 3, img.height() / 2), qRgb(255, 255, 255));
    }

    // Closing the drawing window while its dial is drawn stops the pass; the
    // commands come back as for a closed window.
    void chiusuradurante()
    {
        apri();
        bool chiusa = false;
        QTimer::singleShot(0, [&] {
            p->chiudidisegno();  // deleted at once, inside the pass
            chiusa = true;
        });
        p->azione("azbussola")->trigger();
        QVERIFY(chiusa);
        QVERIFY(!p->disegno());
        QVERIFY(!p->finestra.passataincorso());
        QVERIFY(p->azione("azapridisegno")->isEnabled());
        QVERIFY(!p->azione("azbussola")->isEnabled());
        QVERIFY(p->azione("azstampabussola")->isEnabled());
    }

    // A check that stops shows its tab and field in the parameter window;
    // nothing is drawn or printed, no file is asked for.
    void fermato_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("dalladisegno");
        QTest::newRow("draw, drawing window") << u"azbussola"_qs << true;
        QTest::newRow("draw, parameter window") << u"azbussola"_qs << false;
        QTest::newRow("print, drawing window") << u"azstampabussola"_qs << true;
        QTest::newRow("print, parameter window") << u"azstampabussola"_qs << false;
    }
    void fermato()
    {
        QFETCH(QString, comando);
        QFETCH(bool, dalladisegno);
        p->finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->finestra));
        FinestraDisegno* d = apri();
        p->imp.impostatesto({"latitudine", 0}, QStringLiteral("100"));
        p->bus()->schedario()->setCurrentIndex(4);
        const QString pdf = cartella.filePath(QStringLiteral("fermato.pdf"));
        p->utente.file << pdf;
        const int dialoghi = p->dialoghi();
        azionedi(dalladisegno ? static_cast<QWidget*>(d) : p->bus(), comando)->trigger();
        QCOMPARE(p->bus()->schedario()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), p->w("latitudine", 0));
        QCOMPARE(p->beep(), 1);
        QCOMPARE(p->dialoghi(), dialoghi);
        QVERIFY(d->quadro()->immagine().isNull());
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(d->windowTitle(), QStringLiteral("DRAWING"));
    }

    // The sheet fields show the printer's printable area: floor of pixels x
    // twips per pixel x 10 / 567, the orientation in words.
    void valoristampante_data()
    {
        QTest::addColumn<int>("carta");
        QTest::addColumn<bool>("orizzontale");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("margini");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QStringList>("attesi");
        // 4724 x 6783 pixels at 2.4 twips each.
        QTest::newRow("A4, 5 mm margins, 600 dpi")
            << int(QPageSize::A4) << false << 600 << 5.0 << inglese << QStringList{u"199"_qs, u"287"_qs, u"vertical"_qs};
        QTest::newRow("landscape") << int(QPageSize::A4) << true << 600 << 5.0 << inglese
                                   << QStringList{u"287"_qs, u"199"_qs, u"horizontal"_qs};
        // 2550 x 3300 pixels at 4.8 twips.
        QTest::newRow("Letter, 300 dpi") << int(QPageSize::Letter) << false << 300 << 0.0 << inglese
                                         << QStringList{u"215"_qs, u"279"_qs, u"vertical"_qs};
        // 5835 x 4090 pixels at 4 twips.
        QTest::newRow("A3 landscape, italiano") << int(QPageSize::A3) << true << 360 << 4.2 << italiano
                                                << QStringList{u"411"_qs, u"288"_qs, u"orizzontale"_qs};
    }
    void valoristampante()
    {
        QFETCH(int, carta);
        QFETCH(bool, orizzontale);
        QFETCH(int, dpi);
        QFETCH(double, margini);
        QFETCH(int, lingua);
        QFETCH(QStringList, attesi);
        if (lingua != inglese) {
            p->utente.lingue << lingua;
            p->azione("azabc")->trigger();
        }
        p->utente.stampanti << prova::sceltapdf(QPageSize::PageSizeId(carta),
                                                orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait, dpi,
                                                margini);
        p->azione("azstampante")->trigger();
        QCOMPARE(dimp(), attesi);
        QVERIFY(!p->disegno());  // changing the printer opens no window

        // Cancel changes nothing and shows the values again.
        p->imp.impostatesto({"dimp", 0}, QStringLiteral("1"));
        p->azione("azstampante")->trigger();
        QCOMPARE(dimp(), attesi);
        QCOMPARE(p->finestra.stampante().resolution(), dpi);
    }

    // With no printer installed the program prints to a PDF file on the
    // locale's paper, all of it printable: the sheet values always exist.
    void senzastampanti()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has printers installed: the program prints to its default one");
        const auto s = creastampante();
        QVERIFY(stampasufile(*s));
        const bool lettera = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        QCOMPARE(s->pageLayout().pageSize().id(), lettera ? QPageSize::Letter : QPageSize::A4);
        QCOMPARE(QSize(s->width(), s->height()), s->pageLayout().fullRectPixels(s->resolution()).size());
        Impostazioni imp;
        leggistampante(*s, imp);
        QCOMPARE(imp.testo({"dimp", 0}), lettera ? u"215"_qs : u"209"_qs);
    }

    // With "Assign same printing dimensions" the picture takes the new
    // printer's proportions as soon as it is chosen.
    void proporzionistampante()
    {
        FinestraDisegno* d = apri();
        p->azionedisegno("azstessa")->trigger();
        QVERIFY(d->quadro()->height() > d->quadro()->width());
        p->utente.stampanti << prova::sceltapdf(QPageSize::A4, QPageLayout::Landscape, 600, 5);
        p->azionedisegno("azstampante")->trigger();
        const double atteso = (199.0 - 30) / (287 - 30);
        QVERIFY(qAbs(d->quadro()->height() - d->quadro()->width() * atteso) <= 1);
    }

    // Printing with no print queue writes the PDF file chosen in the save
    // dialog: one page, with the stages and progress of the print window, in
    // order. The window's texts follow the language.
    void stampa()
    {
        p->utente.lingue << italiano;
        p->azione("azabc")->trigger();
        const QString pdf = cartella.filePath(QStringLiteral("bussola.pdf"));
        p->utente.file << pdf;
        QList<int> generale;
        QStringList passi, didascalie;
        sullastampa([&](QDialog* stamp) {
            didascalie << stamp->windowTitle();
            for (int i : {0, 4, 1, 2, 3})
                didascalie << stamp->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i))->text();
            didascalie << stamp->findChild<QPushButton*>(QStringLiteral("annulla"))->text();
            auto* barra = stamp->findChild<QProgressBar*>(QStringLiteral("progresso_0"));
            auto* passo = stamp->findChild<QProgressBar*>(QStringLiteral("progresso_1"));
            connect(barra, &QProgressBar::valueChanged, barra, [&generale](int v) { generale << v; });
            connect(passo, &QProgressBar::valueChanged, passo,
                    [&passi, passo](int v) { passi << QStringLiteral("%1/%2").arg(v).arg(passo->maximum()); });
        });
        p->azione("azstampabussola")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(didascalie, (QStringList{u"STAMPA"_qs, u"ingombro"_qs, u"goniometro"_qs, u"curve orarie"_qs,
                                          u"alba tramonto"_qs, u"curve diurne"_qs, u"Annulla"_qs}));
        QCOMPARE(generale, (QList<int>{20, 40, 60, 70, 80, 100}));
        // The step bar counts the hour lines, then the 13 steps of the date circles.
        const int linee = passi.value(0).section(u'/', 1).toInt();
        QVERIFY(linee > 1);
        QStringList attesi;
        for (int i = 1; i <= linee; ++i)
            attesi << QStringLiteral("%1/%2").arg(i).arg(linee);
        attesi << QStringLiteral("0/%1").arg(linee);
        for (int i = 1; i <= 13; ++i)
            attesi << QStringLiteral("%1/13").arg(i);
        attesi << QStringLiteral("0/13");
        QCOMPARE(passi, attesi);
        QCOMPARE(pagine(pdf), 1);
        QCOMPARE(p->utente.voci.last().titolo, QStringLiteral("STAMPA"));  // the save dialog's
        QVERIFY(p->utente.testi().isEmpty());
    }

    // Cancel, the close box and Esc close the window and stop the print at
    // its next check point: no page, no message. So does cancelling the save dialog, before any
    // print window.
    void annullamento_data()
    {
        QTest::addColumn<QString>("come");
        QTest::newRow("cancel") << u"cancel"_qs;
        QTest::newRow("close box") << u"close"_qs;
        QTest::newRow("Esc") << u"esc"_qs;
        QTest::newRow("no file") << u"nofile"_qs;
    }
    void annullamento()
    {
        QFETCH(QString, come);
        const QString pdf = cartella.filePath(QStringLiteral("annullata.pdf"));
        p->utente.file << (come == QLatin1String("nofile") ? QString() : pdf);
        bool mostrata = false;
        if (come != QLatin1String("nofile")) sullastampa([&](QDialog* stamp) {
            mostrata = true;
            prova::fermastampa(stamp, come);
        });
        p->azione("azstampabussola")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(mostrata, come != QLatin1String("nofile"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(p->utente.testi().isEmpty());
        QVERIFY(p->azione("azstampabussola")->isEnabled());
    }

    // A long print stops at the check point after the cancel: the bars move
    // while the page is composed (the window runs meanwhile), the window
    // goes at once on Cancel, Esc or the close box, nothing moves after, and
    // no file is written.
    void annullamentodurante_data()
    {
        prova::modidifermare();
    }
    void annullamentodurante()
    {
        QTemporaryDir qui;
        QFETCH(QString, come);
        prova::caricapesante(p->imp, p->utente);
        const QString pdf = qui.filePath(QStringLiteral("pesante.pdf"));
        p->utente.file << pdf;
        QList<int> passi;
        int generale = -1, alcancel = -1;
        bool annullata = false;
        sullastampa([&](QDialog* stamp) {
            auto* barra = stamp->findChild<QProgressBar*>(QStringLiteral("progresso_0"));
            auto* passo = stamp->findChild<QProgressBar*>(QStringLiteral("progresso_1"));
            connect(passo, &QProgressBar::valueChanged, stamp, [&, stamp, barra, passo](int v) {
                passi << v;
                // Half-way through the hour lines.
                if (alcancel >= 0 || v != passo->maximum() / 2)
                    return;
                QVERIFY(passo->maximum() > 100);
                alcancel = v;
                generale = barra->value();
                QVERIFY(stamp->isVisible());
                prova::fermastampa(stamp, come);
                annullata = qobject_cast<FinestraStampa*>(stamp)->annullato();
                QVERIFY(!stamp->isVisible());  // gone at once, not when the print has stopped
            });
        });
        p->azione("azstampabussola")->trigger();
        QVERIFY(alcancel > 0);
        QCOMPARE(generale, 40);
        QVERIFY(annullata);
        QCOMPARE(passi.last(), alcancel);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(QDir(qui.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // no temporary file either
        QVERIFY(p->utente.testi().isEmpty());
        QVERIFY(p->azione("azstampabussola")->isEnabled());
    }

    // A name that can never take the PDF is refused before the page is
    // composed, with the reason, and left as it was: a FIFO (which would
    // block a writer), a link to a device, a missing folder.
    void filenonscrivibile_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("motivo");
        QTest::newRow("FIFO") << u"fifo"_qs << testi::nonordinario;
        QTest::newRow("link to /dev/full") << u"full"_qs << testi::nonordinario;
        QTest::newRow("no such folder") << u"folder"_qs << testi::cartellamancante;
    }
    void filenonscrivibile()
    {
        QTemporaryDir qui;
        QFETCH(QString, tipo);
        QFETCH(int, motivo);
        QString nome;
        if (tipo == QLatin1String("fifo")) {
            nome = qui.filePath(QStringLiteral("canale.pdf"));
            QVERIFY(::mkfifo(QFile::encodeName(nome).constData(), 0600) == 0);
        } else if (tipo == QLatin1String("full")) {
            nome = qui.filePath(QStringLiteral("pieno.pdf"));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), nome));
        } else {
            nome = qui.filePath(QStringLiteral("nessuna/cartella.pdf"));
        }
        p->utente.file << nome;
        bool mostrata = false;
        QTimer::singleShot(0, [&] { mostrata = QApplication::activeModalWidget(); });
        p->azione("azstampabussola")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!mostrata);  // no print window: nothing was composed
        QCOMPARE(p->utente.testi(),
                 QStringList{u"The PDF file %1 was not written, any file of that name is left as it was: %2"_qs.arg(
                     nome, testo(motivo))});
        QCOMPARE(p->utente.voci.last().icona, Icona::stop);
        const QFileInfo dopo(nome);
        if (tipo == QLatin1String("fifo")) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(nome).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else if (tipo == QLatin1String("full")) {
            QCOMPARE(dopo.symLinkTarget(), QStringLiteral("/dev/full"));
        } else {
            QVERIFY(!dopo.exists());
        }
        QCOMPARE(QDir(qui.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
                 tipo == QLatin1String("folder") ? 0 : 1);
    }

    // A write that fails half-way (the file size limit, as on a full disk)
    // leaves the old file byte for byte and tells the system's reason.
    void scritturafallita()
    {
        QTemporaryDir qui;
        const QString pdf = qui.filePath(QStringLiteral("vecchio.pdf"));
        const QByteArray vecchio = "%PDF-1.4 the old dial\n";
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(vecchio), vecchio.size());
        }
        p->utente.file << pdf;
        rlimit prima{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &prima) == 0);
        rlimit basso = prima;
        basso.rlim_cur = 4096;  // the page is far larger
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        const bool limitato = setrlimit(RLIMIT_FSIZE, &basso) == 0;
        if (limitato)
            p->azione("azstampabussola")->trigger();
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);
        QVERIFY(limitato);

        QVERIFY(!QApplication::activeModalWidget());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vecchio);
        QCOMPARE(QDir(qui.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"vecchio.pdf"_qs});
        QCOMPARE(p->utente.testi(),
                 QStringList{u"The PDF file %1 was not written, any file of that name is left as it was: %2"_qs.arg(
                     pdf, QString::fromLocal8Bit(std::strerror(EFBIG)))});
        QCOMPARE(p->utente.voci.last().icona, Icona::stop);
    }
};

QTEST_MAIN(TestDisegno)
#include "tst_disegno.moc"
