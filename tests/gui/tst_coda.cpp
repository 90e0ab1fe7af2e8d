// Printing to a real print queue: a private CUPS scheduler of this test's
// own (its configuration, spool and logs in a temporary folder, reached
// through CUPS_SERVER) with a cups-pdf queue. The dial goes through the print
// command, the scheduler and cups-pdf, and the PDF that comes out is measured.
// Nothing of the machine's own printing set-up is read or changed.

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/stampa.h"
#include "gui/stampante.h"
#include "printing/carta.h"
#include "printing/stampabussola.h"
#include "programma.h"
#include "registratore.h"
#include "salto.h"
#include "settings/controlli.h"

using namespace tavo;
using prova::Programma;

namespace {

const QString coda = QStringLiteral("tavoprova");
const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");

QString programma(const QString& nome)
{
    return QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                 QStringLiteral("/sbin"), QStringLiteral("/bin")});
}

bool scrivi(const QString& percorso, const QString& testo)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(testo.toUtf8()) == testo.toUtf8().size();
}

// cups-pdf logs each queue's jobs in a file of its own, in a folder its
// package fixes; the test removes the one its queue started.
const QString registrocupspdf = QStringLiteral("/var/log/cups/cups-pdf-%1_log").arg(coda);

// cups-pdf writes into the job owner's ~/PDF, the home of the passwd entry.
QString cartellapdf() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/PDF"); }

QStringList filepdf()
{
    return QDir(cartellapdf()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

}  // namespace

class TestCoda : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;
    QProcess cupsd_;
    QString socket_;
    bool cartellapdfesisteva_ = true;
    bool registroesisteva_ = true;
    QStringList prima_;  // files in ~/PDF before this test

    // A command of the CUPS clients against the private scheduler.
    QString esegui(const QString& comando, const QStringList& argomenti, int* stato = nullptr)
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("CUPS_SERVER"), socket_);
        p.setProcessEnvironment(ambiente);
        p.start(programma(comando), argomenti);
        p.waitForFinished(60000);
        if (stato)
            *stato = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    }

    QString registro() const
    {
        QFile f(cartella_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000)) : QString();
    }

    // Jobs of the queue the scheduler has not finished.
    QStringList inattesa()
    {
        return esegui(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                 QStringLiteral("-o"), coda})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int lavori()
    {
        return int(esegui(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                     QStringLiteral("-o"), coda})
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       .size());
    }
    // Waits for the queue to empty; false after a minute.
    bool attendi()
    {
        QElapsedTimer t;
        t.start();
        while (!inattesa().isEmpty()) {
            if (t.elapsed() > 60000)
                return false;
            QTest::qWait(200);
        }
        return true;
    }
    QStringList nuovi() const
    {
        QStringList n;
        for (const QString& f : filepdf())
            if (!prima_.contains(f))
                n << f;
        return n;
    }
    void pulisci()
    {
        for (const QString& f : nuovi())
            QFile::remove(cartellapdf() + QLatin1Char('/') + f);
    }

    // The program printing to this test's queue.
    static void sceglicoda(Programma& p)
    {
        p.utente.stampanti << [](QPrinter& s) {
            s.setPrinterName(coda);
            return true;
        };
        p.azione("azstampante")->trigger();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (geteuid() != 0)
            TAVO_SALTA("the scheduler must start as root to run the cups-pdf backend, which only root may run");
        for (const char* p : {"cupsd", "lpadmin", "lpstat", "cancel", "cupsaccept", "cupsreject", "cupsenable",
                              "cupsdisable", "pdfinfo", "pdftoppm"})
            if (programma(QLatin1String(p)).isEmpty())
                TAVO_SALTA(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(p)));
        for (const QString& f : {backend, ppd})
            if (!QFile::exists(f))
                TAVO_SALTA(qPrintable(f + QStringLiteral(" is missing: install printer-driver-cups-pdf")));
        const group* lp = getgrnam("lp");
        QVERIFY2(lp, "no group lp for the scheduler's own processes");

        // The scheduler's processes run as lp: its folders are lp's to write.
        QVERIFY(cartella_.isValid());
        const QString d = cartella_.path();
        QVERIFY(::chmod(QFile::encodeName(d).constData(), 0755) == 0);
        for (const char* sotto : {"root", "cache", "state", "tmp", "spool", "log"}) {
            const QString s = cartella_.filePath(QLatin1String(sotto));
            QVERIFY(QDir().mkdir(s));
            QVERIFY(::chown(QFile::encodeName(s).constData(), 0, lp->gr_gid) == 0);
            QVERIFY(::chmod(QFile::encodeName(s).constData(), 0775) == 0);
        }
        socket_ = cartella_.filePath(QStringLiteral("cups.sock"));
        QVERIFY(scrivi(cartella_.filePath(QStringLiteral("cups-files.conf")),
                       QStringLiteral("User lp\nGroup lp\nSystemGroup root\n"
                                      "ServerRoot %1/root\nCacheDir %1/cache\nStateDir %1/state\n"
                                      "TempDir %1/tmp\nRequestRoot %1/spool\nPrintcap %1/printcap\n"
                                      "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                      "PageLog %1/log/page_log\n")
                           .arg(d)));
        QVERIFY(scrivi(cartella_.filePath(QStringLiteral("cupsd.conf")),
                       QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                      "DefaultAuthType None\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                      "</Policy>\n")
                           .arg(socket_)));

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(programma(QStringLiteral("cupsd")),
                     {QStringLiteral("-f"), QStringLiteral("-c"), cartella_.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("-s"), cartella_.filePath(QStringLiteral("cups-files.conf"))});
        QVERIFY2(cupsd_.waitForStarted(10000), qPrintable(cupsd_.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(socket_),
                                  qPrintable(QString::fromLocal8Bit(cupsd_.readAll()) + registro()), 20000);
        int stato = -1;
        const QString detto = esegui(QStringLiteral("lpadmin"), {QStringLiteral("-p"), coda, QStringLiteral("-E"),
                                                                 QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                                                 QStringLiteral("-P"), ppd},
                                     &stato);
        QVERIFY2(stato == 0, qPrintable(detto + registro()));

        // Before anything reaches the printing system of this process.
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(coda),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(u',')));

        cartellapdfesisteva_ = QDir(cartellapdf()).exists();
        registroesisteva_ = QFile::exists(registrocupspdf);
        prima_ = filepdf();
    }

    void init() { impostalingua(nessunalingua); }

    void cleanup()
    {
        // The queue as the next test expects it: taking jobs, running, empty.
        esegui(QStringLiteral("cancel"), {QStringLiteral("-a"), coda});
        esegui(QStringLiteral("cupsaccept"), {coda});
        esegui(QStringLiteral("cupsenable"), {coda});
        pulisci();
    }

    void cleanupTestCase()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000))
                cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
        if (!socket_.isEmpty()) {
            pulisci();
            if (!cartellapdfesisteva_)
                QDir().rmdir(cartellapdf());
            if (!registroesisteva_)
                QFile::remove(registrocupspdf);
        }
    }

    // The dial comes out on one page at true scale: the angle scale's circle
    // measured in the PDF is the layout's radius within 0.2 mm, its centre
    // where the layout put it on the sheet.
    void stampa()
    {
        Programma p;
        p.utente.stampanti << [](QPrinter& s) {
            s.setPrinterName(coda);
            s.setPageSize(QPageSize(QPageSize::A4));
            s.setPageOrientation(QPageLayout::Portrait);
            return true;
        };
        p.azione("azstampante")->trigger();
        QPrinter& stampante = p.finestra.stampante();
        QCOMPARE(stampante.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(stampante.printerName(), coda);

        // The layout the print pass makes on this printer's page.
        Risultato atteso;
        {
            const ValoriPagina v = leggistampante(stampante, p.imp);
            const auto controllo = controlladati(p.imp, p.utente, fogliopagina(v));
            QVERIFY(controllo.esito);
            Registratore r(stampante.width(), stampante.height(), stampante.resolution());
            QPainter pittore(&r);
            const auto pagina = stampabussola(pittore, p.imp, controllo.valore, paginacarta(v),
                                              std::chrono::year{2001} / 1 / 1, p.utente);
            QVERIFY(pagina.esito);
            atteso = pagina.valore;
        }
        const double mmpixel = 25.4 / stampante.resolution();
        const QRectF area = stampante.pageLayout().paintRect(QPageLayout::Millimeter);

        const int primadi = lavori();
        p.azione("azstampabussola")->trigger();
        QCOMPARE(lavori(), primadi + 1);
        // Told as printed only once the scheduler has completed the job.
        QVERIFY2(inattesa().isEmpty(), qPrintable(registro()));
        QVERIFY2(p.utente.testi().isEmpty(), qPrintable(p.utente.testi().join(u'\n')));
        const QStringList usciti = nuovi();
        QCOMPARE(usciti.size(), 1);
        const QString pdf = cartellapdf() + QLatin1Char('/') + usciti.front();

        QProcess info;
        info.start(programma(QStringLiteral("pdfinfo")), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString detto = QString::fromLocal8Bit(info.readAllStandardOutput());
        QVERIFY2(detto.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(detto));
        QVERIFY2(detto.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))),
                 qPrintable(detto));

        constexpr int dpi = 300;
        const QString png = cartella_.filePath(QStringLiteral("pagina"));
        QProcess raster;
        raster.start(programma(QStringLiteral("pdftoppm")),
                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                      pdf, png});
        QVERIFY(raster.waitForFinished(60000));
        QImage pagina(png + QStringLiteral(".png"));
        QVERIFY(!pagina.isNull());

        // The scale's circle is the outermost red drawing across the sheet: it
        // reaches the East and West points, the letters and ticks lie inside.
        int sinistra = pagina.width(), destra = -1;
        for (int y = 0; y < pagina.height(); ++y) {
            const QRgb* riga = reinterpret_cast<const QRgb*>(pagina.constScanLine(y));
            for (int x = 0; x < pagina.width(); ++x) {
                const QRgb c = riga[x];
                if (qRed(c) > 160 && qGreen(c) < 110 && qBlue(c) < 110) {
                    sinistra = std::min(sinistra, x);
                    destra = std::max(destra, x);
                }
            }
        }
        QVERIFY(destra > sinistra);
        const double mmraster = 25.4 / dpi;
        const double spessore = 2 * 25.4 / 72;  // the North line's "solid - 2 pt" draws the circle
        const double raggio = ((destra - sinistra + 1) * mmraster - spessore) / 2;
        const double centro = (sinistra + destra + 1) / 2.0 * mmraster;
        const double raggioatteso = atteso.raggio * mmpixel;
        const double centroatteso = area.left() + atteso.centro.x() * mmpixel;
        qInfo("radius %.3f mm (layout %.3f), centre %.3f mm from the left edge (layout %.3f)", raggio, raggioatteso,
              centro, centroatteso);
        QVERIFY(qAbs(raggio - raggioatteso) < 0.2);
        QVERIFY(qAbs(centro - centroatteso) < 0.2);
    }

    // Cancel before the first check point: no job reaches the queue, nothing
    // comes out.
    void annullata()
    {
        Programma p;
        p.utente.stampanti << [](QPrinter& s) {
            s.setPrinterName(coda);
            return true;
        };
        p.azione("azstampante")->trigger();
        const int primadi = lavori();
        QTimer::singleShot(0, [] {
            auto* stamp = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(stamp && stamp->objectName() == QLatin1String("stamp"));
            stamp->findChild<QPushButton*>(QStringLiteral("annulla"))->click();
        });
        p.azione("azstampabussola")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(attendi());
        QCOMPARE(lavori(), primadi);
        QVERIFY(nuovi().isEmpty());
    }

    // A queue that cannot print: the user is told, with the scheduler's words
    // and the reason the queue was given, and nothing comes out. A queue that
    // refuses jobs keeps none; a stopped one keeps the job, told as waiting
    // there by its number, not as printed.
    void indisposta_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("messaggio");  // a pattern; a capture, if any, is the job's number
        QTest::addColumn<Icona>("icona");
        QTest::addColumn<int>("lasciati");       // jobs left waiting in the queue
        QTest::newRow("refusing jobs")
            << u"cupsreject"_qs
            << u"^The print could not be sent to the queue tavoprova, nothing was printed: "
               u"Destination \"tavoprova\" is not accepting jobs; carta finita$"_qs
            << Icona::stop << 0;
        QTest::newRow("stopped")
            << u"cupsdisable"_qs
            << u"^The queue tavoprova is stopped: the dial waits in it as job (\\d+) and has not been printed; it "
               u"will print when the queue is started again\\. The queue says: carta finita(; .*)?$"_qs
            << Icona::esclamazione << 1;
    }
    void indisposta()
    {
        QFETCH(QString, comando);
        QFETCH(QString, messaggio);
        QFETCH(Icona, icona);
        QFETCH(int, lasciati);
        Programma p;
        sceglicoda(p);
        int stato = -1;
        const QString detto = esegui(comando, {QStringLiteral("-r"), QStringLiteral("carta finita"), coda}, &stato);
        QVERIFY2(stato == 0, qPrintable(detto));
        const int primadi = lavori();

        p.azione("azstampabussola")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(p.utente.testi().size(), 1);
        const auto detta = QRegularExpression(messaggio).match(p.utente.testi().front());
        QVERIFY2(detta.hasMatch(), qPrintable(p.utente.testi().front()));
        QCOMPARE(p.utente.voci.last().icona, icona);
        QCOMPARE(lavori(), primadi + lasciati);
        const QStringList rimasti = inattesa();
        QCOMPARE(rimasti.size(), lasciati);
        if (lasciati)
            QVERIFY2(rimasti.front().startsWith(coda + u'-' + detta.captured(1) + u' '), qPrintable(rimasti.front()));
        QVERIFY(nuovi().isEmpty());
    }

    // Cancel, Esc and the close box half-way through a long page: the window
    // goes at once, the print stops at its next check point, and no job
    // reaches the queue.
    void annullamentodurante_data()
    {
        prova::modidifermare();
    }
    void annullamentodurante()
    {
        QFETCH(QString, come);
        Programma p;
        sceglicoda(p);
        prova::caricapesante(p.imp, p.utente);
        const int primadi = lavori();
        int alcancel = -1, ultimo = -1;
        bool annullata = false, visibile = true;
        QTimer::singleShot(0, [&] {
            auto* stamp = qobject_cast<FinestraStampa*>(QApplication::activeModalWidget());
            QVERIFY(stamp);
            auto* passo = stamp->findChild<QProgressBar*>(QStringLiteral("progresso_1"));
            connect(passo, &QProgressBar::valueChanged, stamp, [&, stamp, passo](int v) {
                ultimo = v;
                if (alcancel >= 0 || v != passo->maximum() / 2)
                    return;
                alcancel = v;
                prova::fermastampa(stamp, come);
                annullata = stamp->annullato();
                visibile = stamp->isVisible();
            });
        });
        p.azione("azstampabussola")->trigger();
        QVERIFY(alcancel > 0);
        QVERIFY(annullata);
        QVERIFY(!visibile);
        QCOMPARE(ultimo, alcancel);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(lavori(), primadi);
        QVERIFY(nuovi().isEmpty());
        QVERIFY(p.utente.testi().isEmpty());
    }
};

QTEST_MAIN(TestCoda)
#include "tst_coda.moc"
