/*
 * GUI tests that drive the program's main window and its parameter window the way a user would.
 * Before each test, `init` builds a fresh `Programma` through `prova::primoavvio`, and `cleanup`
 * destroys it afterwards. A test queues scripted answers in `p->utente` (`risposte`, `risposte3`,
 * `file`, `lingue`, `colori`, `caratteri`) before it triggers the action that uses them. It then
 * checks the widgets, the settings in `p->imp`, and the counters `p->domande()` and `p->beep()`.
 * Tests with a `_data` twin run once per data row. The helpers above the class choose combo rows
 * by keyboard, simulate a file-manager drop and sample image pixels.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QAbstractItemView>
#include <memory>

#include "files/documento.h"
#include "files/filedati.h"
#include "files/predefiniti.h"
#include "files/tabellazone.h"
#include "gui/campi.h"
#include "gui/dialoghi.h"
#include "gui/lingua.h"
#include "gui/parametri.h"
#include "gui/preferenze.h"
#include "gui/principale.h"
#include "programma.h"
#include "resources/testi.h"
#include "salto.h"
#include "settings/controlli.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

using namespace tavo;
using prova::Programma;

namespace {

// A user's choice of row `riga` with the keyboard.
void scegliriga(QComboBox* c, int riga)
{
    // Home first, so the count of Down presses starts from row 0 whatever row was current; the
    // closing QCOMPARE fails the test if a disabled combo or a short list stops the keys early,
    // but it returns only from this helper, so the caller goes on.
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < riga; ++i)
        QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(c->currentIndex(), riga);
}

// Drags `dati` onto the window and drops them there, as a file manager does,
// and lets a drop that was taken run; whether the window took them, on
// entering and on the drop alike.
bool lascia(QWidget& finestra, const QMimeData& dati)
{
    // Both events use the window's centre in its own coordinates, so the enter and the drop land
    // on the same point.
    const QPointF punto = finestra.rect().center();
    QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&finestra, &entra);
    QDropEvent lasciato(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    // When the enter was accepted the drop starts as refused, so it counts only if the window's
    // drop handler accepts it itself; the result needs both events accepted either way.
    lasciato.setAccepted(!entra.isAccepted());
    QApplication::sendEvent(&finestra, &lasciato);
    // Runs work that the drop queued rather than did at once, so the caller's checks of title and
    // fields see its effect.
    QApplication::processEvents();
    return entra.isAccepted() && lasciato.isAccepted();
}

// Samples the pixel at a fraction of the width and height, truncated toward zero; e.g. x 0.15 on a
// 45-pixel-wide image gives column 6 (6.75 truncated), y 0.5 on 30 rows gives row 15. Fractions
// must stay below 1 to stay inside the image.
QRgb colorein(const QImage& img, double x, double y)
{
    return img.pixel(int(x * img.width()), int(y * img.height()));
}

}  // namespace

// QTEST_MAIN runs each private slot as a test in declaration order; init and cleanup bracket every
// test function and every data row, so the program and its queued answers never carry over.
class TestFinestre : public QObject {
    Q_OBJECT
    std::unique_ptr<Programma> p;

private slots:
    // Qt's test mode points QStandardPaths at separate test locations, so anything the program
    // stores under the standard paths stays apart from the user's real files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test function, and each data row of it, starts from a newly started program.
    void init() { p = prova::primoavvio(); }
    // Destroying the program closes its windows and drops any answers a test queued but did not
    // use.
    void cleanup() { p.reset(); }

    // State right after the first start: the default document is untitled and unmodified, and the
    // default place and GMT list are in place.
    void avvio()
    {
        QCOMPARE(p->finestra.windowTitle(), QStringLiteral("TAVO.EXE 1.1"));
        QVERIFY(p->bus()->isVisible());
        QCOMPARE(p->bus()->windowTitle(), QStringLiteral("(new)"));
        // Nothing has been edited yet, so Save stays disabled and the settings are not marked
        // changed.
        QVERIFY(!p->azione("azsalva")->isEnabled());
        QVERIFY(!p->imp.modificato());
        QCOMPARE(p->w<QLineEdit>("luogo")->text(), QStringLiteral("Venezia - San Marco"));
        // The count and the texts of rows 29 and 36 pin both the length and the order of the GMT
        // list.
        QCOMPARE(p->w<QComboBox>("gmt")->count(), 39);
        QCOMPARE(p->w<QComboBox>("gmt")->itemText(29), QStringLiteral("-12.00"));
        QCOMPARE(p->w<QComboBox>("gmt")->itemText(36), QStringLiteral("-02.30"));
        // A4 with no margins at 1200 dpi: 9921 pixels are 209.97 mm.
        QCOMPARE(p->w<QLabel>("dimp", 0)->text(), QStringLiteral("209"));
        QCOMPARE(p->w<QLabel>("dimp", 2)->text(), QStringLiteral("vertical"));
        // The sheet fields say they show the printable area, not the paper.
        QVERIFY(p->bus()->findChild<QGroupBox*>(QStringLiteral("foglio"))->toolTip().contains("cannot reach"));
        // Drawing waits for the drawing window; printing does not.
        QVERIFY(!p->azione("azbussola")->isEnabled());
        // QVERIFY2 names the action, so a failure says which one is disabled.
        for (const char* n : {"azapridisegno", "azstampabussola", "azstampante"})
            QVERIFY2(p->azione(n)->isEnabled(), n);
    }

    // Qt's standard buttons and dialogs speak the chosen language, and follow
    // a switch.
    void testiqt_data()
    {
        // Languages travel as int so that the enum values can sit in a data column.
        QTest::addColumn<int>("lingua");
        QTest::addColumn<bool>("inglese");
        QTest::newRow("italiano") << int(italiano) << false;
        QTest::newRow("français") << int(francese) << false;
        QTest::newRow("english") << int(inglese) << true;
    }
    void testiqt()
    {
        QFETCH(int, lingua);
        QFETCH(bool, inglese);
        // Followed from another language, then switched.
        const int prima = inglese ? italiano : int(tavo::inglese);
        impostalingua(prima);
        // The call is expected to return true exactly when the starting language is not English.
        QCOMPARE(seguitraduzioniqt(), prima != tavo::inglese);
        impostalingua(lingua);
        // The box is built only to read the texts of its standard buttons; it is never shown.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        const QStringList testi = {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                                   box.button(QMessageBox::Cancel)->text()};
        QFileDialog dialogo;
        // Only the non-native Qt dialog has a QDialogButtonBox child to inspect; a native dialog
        // would leave `pulsanti` null.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        const auto* pulsanti = dialogo.findChild<QDialogButtonBox*>();
        QVERIFY(pulsanti);
        const QString apri = pulsanti->button(QDialogButtonBox::Open)->text();
        if (inglese) {
            QCOMPARE(testi, (QStringList{"&Yes", "&No", "Cancel"}));
            QCOMPARE(apri, QStringLiteral("&Open"));
        } else {
            // ("No" is the same word in Italian.)
            QVERIFY2(testi[0] != "&Yes" && testi[2] != "Cancel", qPrintable(testi.join(", ")));
            QVERIFY2(apri != QStringLiteral("&Open"), qPrintable(apri));
        }
    }

    // After a switch between any two languages every control of every tab
    // lies inside the parameter window, the window inside its frame and the
    // frame inside the area.
    void cornicelingua_data()
    {
        // Every ordered pair of the three languages except a language to itself, which makes six
        // rows.
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        for (int da : {italiano, inglese, francese})
            for (int a : {italiano, inglese, francese})
                if (da != a)
                    QTest::newRow(qPrintable(nomelingua(da) + QStringLiteral(" to ") + nomelingua(a))) << da << a;
    }
    void cornicelingua()
    {
        QFETCH(int, da);
        QFETCH(int, a);
        // The program built by init is dropped and the language cleared before a new one is
        // constructed directly, so the window is laid out with no language and then switched
        // twice.
        p.reset();
        impostalingua(nessunalingua);
        p = std::make_unique<Programma>();
        impostalingua(da);
        // Processing events after each switch lets relayout and resize events run before any
        // geometry is measured.
        QApplication::processEvents();
        impostalingua(a);
        QApplication::processEvents();
        FinestraParametri* bus = p->bus();
        // The parameter window must sit in an MDI subwindow; if it does not, qobject_cast yields
        // null and QVERIFY ends the test.
        auto* cornice = qobject_cast<QMdiSubWindow*>(bus->parentWidget());
        QVERIFY(cornice);
        QVERIFY2(cornice->contentsRect().contains(bus->geometry()),
                 qPrintable(QStringLiteral("window %1 wide in a frame of %2").arg(bus->width()).arg(cornice->width())));
        // The frame's geometry is in viewport coordinates, so it is compared against the
        // viewport's own rectangle.
        QVERIFY(cornice->mdiArea()->viewport()->rect().contains(cornice->geometry()));
        auto* schede = bus->findChild<QTabWidget*>(QStringLiteral("schedario"));
        // Each tab is made current in turn, because controls on a hidden tab report not visible
        // and the loop would skip them.
        for (int t = 0; t < schede->count(); ++t) {
            schede->setCurrentIndex(t);
            QApplication::processEvents();
            for (const auto& d : Impostazioni::campi()) {
                QWidget* w = bus->controllo(Impostazioni::id(d.nome, d.indice));
                if (!w || !w->isVisible()) continue;
                // mapTo gives the control's top-left corner in the window's coordinates; with its
                // size this forms the rectangle that must lie inside `bus->rect()`.
                const QRect r(w->mapTo(bus, QPoint(0, 0)), w->size());
                QVERIFY2(bus->rect().contains(r), qPrintable(w->objectName()));
            }
        }
    }

    // A message box without a title of its own bears the program's; the
    // printer dialog's accept button says OK, as it only chooses.
    void titoli()
    {
        // The language is set before any dialog is built, so the dialogs take their texts from it.
        impostalingua(italiano);
        InterlocutoreFinestre utente;
        QString titolo;
        // `avvisa` blocks in a modal loop, and the test relies on that. The zero-delay timer fires
        // once that loop runs, records the active modal widget's title and closes it; without the
        // timer the test would hang.
        QTimer::singleShot(0, [&titolo] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                titolo = w->windowTitle();
                w->close();
            }
        });
        // The empty title argument is what should make the box fall back to `titoloprogramma()`.
        utente.avvisa(QString(), QStringLiteral("x"), Icona::informazione);
        QCOMPARE(titolo, titoloprogramma());

        QPrinter stampante;
        QPrintDialog dialogo(&stampante);
        // The accept button's text is read only after `preparadialogostampante` has adjusted the
        // dialog.
        preparadialogostampante(dialogo);
        const auto* pulsanti = dialogo.findChild<QDialogButtonBox*>();
        QVERIFY(pulsanti && pulsanti->button(QDialogButtonBox::Ok));
        QCOMPARE(pulsanti->button(QDialogButtonBox::Ok)->text(), testo(235));
    }

    // Every field has its control, named after it; every menu item is there.
    void nomi()
    {
        for (const auto& d : Impostazioni::campi()) {
            // The object name is the field name, plus `_index` when the field is indexed; e.g.
            // field `mar` with index 0 gives `mar_0`, and a field with index -1 uses the bare
            // name.
            QString nome = QString::fromLatin1(d.nome.data(), qsizetype(d.nome.size()));
            if (d.indice >= 0)
                nome += QStringLiteral("_%1").arg(d.indice);
            QWidget* w = p->bus()->findChild<QWidget*>(nome);
            QVERIFY2(w, qPrintable(nome));
            // The lookup by object name and the lookup by id through `controllo` must return the
            // same widget.
            QCOMPARE(w, p->bus()->controllo(Impostazioni::id(d.nome, d.indice)));
        }
        for (const char* n : {"aznuovo", "azapri", "azsalva", "azsalvanome", "azpredefinito", "azcaricaavvio",
                              "azstampante", "azabc", "azesci", "aztabcoordinate", "aztabore", "aztabgiorni",
                              "aztabdimensioni", "aztablegenda", "azapridisegno", "azbussola",
                              "azstampabussola", "aztavo"})
            QVERIFY2(p->bus()->findChild<QAction*>(QLatin1String(n)), n);
        QVERIFY(p->bus()->findChild<QTabWidget*>(QStringLiteral("schedario")));
        QCOMPARE(p->azione("azapri")->text(), QStringLiteral("&Open..."));
        // Compared with the standard SaveAs sequence, so the expectation follows the platform's
        // own binding.
        QCOMPARE(p->azione("azsalvanome")->shortcut(), QKeySequence(QKeySequence::SaveAs));
        QCOMPARE(p->azione("aztablegenda")->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
    }

    // Typing into a digit field: a digit passes, anything else beeps.
    void filtrocifre_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("beep");
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << "67" << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << "6" << 1;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << "6" << 1;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << "6" << 1;
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << "6" << 1;
        // With the cursor after the single digit, Backspace empties the field and draws no beep.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << "" << 0;
    }
    void filtrocifre()
    {
        QFETCH(int, tasto);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QFETCH(int, beep);
        // The expected texts imply the field starts as "6"; with the cursor at 1 the key goes
        // after it, e.g. "7" gives "67".
        auto* orai = p->w<QLineEdit>("orai");
        orai->setCursorPosition(1);
        // A raw key event with explicit text lets the filter see exactly that character, including
        // "\b" for Backspace.
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
        QApplication::sendEvent(orai, &premuto);
        QCOMPARE(orai->text(), atteso);
        // The stored settings value must follow the widget after every key, refused keys included.
        QCOMPARE(p->imp.testo("orai"), atteso);
        QCOMPARE(p->beep(), beep);
    }

    // A double quote typed into the place field enters as an apostrophe, both in the widget and in
    // the settings, and draws no beep.
    void apostrofo()
    {
        auto* luogo = p->w<QLineEdit>("luogo");
        luogo->clear();
        QTest::keyClicks(luogo, QStringLiteral("Ca\" d\"Oro"));
        QCOMPARE(luogo->text(), QStringLiteral("Ca' d'Oro"));
        QCOMPARE(p->imp.testo("luogo"), QStringLiteral("Ca' d'Oro"));
        QCOMPARE(p->beep(), 0);
    }

    // Maximum lengths bind typing; a longer value from a file shows whole
    // and can be shortened.
    void lunghezza()
    {
        auto* mar = p->w<QLineEdit>("mar", 0);
        // The expectations imply `mar_0` holds "15" at its maximum length; a 7 typed at the end is
        // refused, while a 7 over a full selection replaces the text and gives "7".
        mar->setCursorPosition(2);
        QTest::keyClick(mar, Qt::Key_7);
        QCOMPARE(mar->text(), QStringLiteral("15"));
        mar->selectAll();
        QTest::keyClick(mar, Qt::Key_7);
        QCOMPARE(p->imp.testo({"mar", 0}), QStringLiteral("7"));

        // A value set through the settings, longer than typing allows, shows whole in the widget.
        p->imp.impostatesto({"latitudine", 0}, QStringLiteral("100"));
        auto* lat = p->w<QLineEdit>("latitudine", 0);
        QCOMPARE(lat->text(), QStringLiteral("100"));
        lat->setCursorPosition(3);
        // At the end of "100" a further digit is refused; Backspace still shortens it, to "10",
        // and the settings follow.
        QTest::keyClick(lat, Qt::Key_5);
        QCOMPARE(lat->text(), QStringLiteral("100"));
        QTest::keyClick(lat, Qt::Key_Backspace);
        QCOMPARE(lat->text(), QStringLiteral("10"));
        QCOMPARE(p->imp.testo({"latitudine", 0}), QStringLiteral("10"));

        // Pasting is held to the same rules as typing.
        for (const auto& [incollato, atteso] : {std::pair{"4x", "10"}, {"123", "10"}, {"44", "44"}}) {
            lat->selectAll();
            QApplication::clipboard()->setText(QLatin1String(incollato));
            lat->paste();
            QCOMPARE(lat->text(), QLatin1String(atteso));
            QCOMPARE(p->imp.testo({"latitudine", 0}), QLatin1String(atteso));
        }
    }

    // Focus selects the whole text, so typing replaces it.
    void selezione()
    {
        // The window is activated and waited for, because focus and the selection that comes with
        // it are checked only on an active window.
        p->finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->finestra));
        // Tab 3 is made current so that `circint` and `circest` are visible and can take focus.
        p->bus()->schedario()->setCurrentIndex(3);
        auto* circint = p->w<QLineEdit>("circint");
        circint->setFocus(Qt::TabFocusReason);
        QCOMPARE(circint->selectedText(), QStringLiteral("40"));
        QTest::keyClick(circint, Qt::Key_3);
        QCOMPARE(p->imp.testo("circint"), QStringLiteral("3"));

        auto* circest = p->w<QLineEdit>("circest");
        // The click falls 4 pixels from the left edge, half way down; QTRY_COMPARE polls, as the
        // selection after a mouse click may come from a later event.
        QTest::mouseClick(circest, Qt::LeftButton, {}, QPoint(4, circest->height() / 2));
        QTRY_COMPARE(circest->selectedText(), QStringLiteral("95"));
    }

    void abilitazione()
    {
        // Choosing row 2 in `cuof_0` disables `cuof_1` and puts it back on row 0; choosing row 1
        // enables it again and leaves it on row 0.
        auto *cuof0 = p->w<QComboBox>("cuof", 0), *cuof1 = p->w<QComboBox>("cuof", 1);
        // `cuof_1` is first moved to row 3, so the reset to 0 can be seen.
        scegliriga(cuof1, 3);
        scegliriga(cuof0, 2);
        QVERIFY(!cuof1->isEnabled());
        QCOMPARE(cuof1->currentIndex(), 0);
        scegliriga(cuof0, 1);
        QVERIFY(cuof1->isEnabled());
        QCOMPARE(cuof1->currentIndex(), 0);

        auto *giornif0 = p->w<QComboBox>("giornif", 0), *giornif1 = p->w<QComboBox>("giornif", 1);
        scegliriga(giornif1, 2);
        scegliriga(giornif0, 2);
        QVERIFY(!giornif1->isEnabled());
        QCOMPARE(giornif1->currentIndex(), 0);
        // A language switch refills the lists and changes no enabled state.
        p->utente.lingue << italiano;
        p->azione("azabc")->trigger();
        QVERIFY(!giornif1->isEnabled());
        QCOMPARE(giornif0->currentText(), QStringLiteral("ogni tre mesi"));
    }

    // The zone field offers the database's names as the user types, in any
    // case and anywhere in the name. A known zone puts GMT on its standard
    // offset and greys it out; once the choice is final its reference city
    // is offered, once, and never for a zone that came from a file.
    void zona()
    {
        // The test is skipped through TAVO_SALTA when the zone table file is absent.
        if (!QFile::exists(percorsotabellazone()))
            TAVO_SALTA("no zone1970.tab on this system");
        auto* e = p->w<QLineEdit>("zona");
        auto* gmt = p->w<QComboBox>("gmt");
        QVERIFY(e);
        QCOMPARE(e->objectName(), QStringLiteral("zona"));
        QVERIFY(e->toolTip().contains(QStringLiteral("summer time")));
        QCompleter* c = e->completer();
        QVERIFY(c);
        // GMT starts on row 0, so the later move to +01.00 can only come from the zone.
        scegliriga(gmt, 0);  // +00.00
        // Joins the three latitude and three longitude fields, then N or S from `emis_0` and E or
        // W from `emis_2`; e.g. "41 54 0 12 29 0 N E".
        const auto coordinate = [this] {
            QStringList t;
            for (const char* n : {"latitudine", "longitudine"})
                for (int i = 0; i < 3; ++i)
                    t << p->w<QLineEdit>(n, i)->text();
            return t.join(' ') + (p->w<QRadioButton>("emis", 0)->isChecked() ? " N " : " S ")
                   + (p->w<QRadioButton>("emis", 2)->isChecked() ? "E" : "W");
        };

        // Part of the name in lower case, then picked from the list: Yes.
        p->utente.risposte << true;
        QTest::keyClicks(e, QStringLiteral("rome"));
        QVERIFY(c->popup()->isVisible());
        // "rome" matches exactly one name, lower case and partway through it, and no question is
        // asked while typing.
        QCOMPARE(c->completionCount(), 1);
        QCOMPARE(p->domande(), 0);
        // Down highlights the only completion and Return picks it; that final choice asks the one
        // question and fills the coordinates.
        QTest::keyClick(c->popup(), Qt::Key_Down);
        QTest::keyClick(c->popup(), Qt::Key_Return);
        QCOMPARE(e->text(), QStringLiteral("Europe/Rome"));
        QCOMPARE(p->imp.testo("zona"), QStringLiteral("Europe/Rome"));
        QCOMPARE(p->domande(), 1);
        QVERIFY2(p->utente.testi().constLast().contains(
                     QStringLiteral("Rome, at 41°\u00A054′\u00A0N, 12°\u00A029′\u00A0E")),
                 qPrintable(p->utente.testi().constLast()));
        QCOMPARE(coordinate(), QStringLiteral("41 54 0 12 29 0 N E"));
        // The zone's standard offset replaces the chosen row, and GMT is greyed out.
        QCOMPARE(gmt->currentText(), QStringLiteral("+01.00"));
        QVERIFY(!gmt->isEnabled());
        // The same zone confirmed again asks nothing.
        QTest::keyClick(e, Qt::Key_Return);
        // Return on the unchanged zone leaves the question count at 1.
        QCOMPARE(p->domande(), 1);

        // A whole name typed, the list dismissed, Enter: No keeps the place.
        p->utente.risposte << false;
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("Europe/Paris"));
        // Escape closes the completion popup, so the next Return reaches the line edit itself.
        QTest::keyClick(c->popup(), Qt::Key_Escape);
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(p->domande(), 2);
        // After No the coordinates are still Rome's, while a second question has been asked.
        QCOMPARE(coordinate(), QStringLiteral("41 54 0 12 29 0 N E"));

        // Cleared: GMT can be chosen again, and nothing is asked.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Return);
        // An empty zone enables GMT again but keeps its current row, +01.00.
        QVERIFY(gmt->isEnabled());
        QCOMPARE(gmt->currentText(), QStringLiteral("+01.00"));
        QCOMPARE(p->domande(), 2);

        // Opened from a file: GMT greyed out, its row as the file has it,
        // and confirming the zone as it stands asks nothing.
        QTemporaryDir cartella;
        const QString nrd = cartella.filePath(QStringLiteral("roma.nrd"));
        // The file starts from the startup settings, gets a zone and GMT row 8, and is written
        // through `scrivifile`, whose result reports success.
        Impostazioni file;
        caricaavvio(file);
        QVERIFY(file.impostatesto("zona", QStringLiteral("Europe/Rome")));
        QVERIFY(file.impostariga("gmt", 8));  // +05.30, as another program might leave it
        QVERIFY(scrivifile(file, nrd).riuscito());
        // The Open action asks first about the unsaved edits above; this No answers that question.
        p->utente.risposte3 << Risposta::no;  // the edits above are not saved
        p->utente.file << nrd;
        p->azione("azapri")->trigger();
        QCOMPARE(p->bus()->windowTitle(), nrd);
        QCOMPARE(e->text(), QStringLiteral("Europe/Rome"));
        QCOMPARE(gmt->currentText(), QStringLiteral("+05.30"));
        QVERIFY(!gmt->isEnabled());
        // The coordinates come from the file's startup values, not from Rome, since no city was
        // offered.
        QCOMPARE(coordinate(), QStringLiteral("45 26 15 12 20 7 N E"));
        QCOMPARE(p->domande(), 3);  // whether to save the edits above, and no other
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(p->domande(), 3);
    }

    // Which user edits mark the settings changed and enable Save.
    void modifiche_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("segna");
        QTest::newRow("luogo") << "luogo" << -1 << true;
        QTest::newRow("longitudine(2)") << "longitudine" << 2 << true;
        QTest::newRow("posmesi(1)") << "posmesi" << 1 << true;
        QTest::newRow("gmt") << "gmt" << -1 << true;
        QTest::newRow("tipogon") << "tipogon" << -1 << true;
        QTest::newRow("cuof(0)") << "cuof" << 0 << true;
        QTest::newRow("partenza") << "partenza" << -1 << true;
        QTest::newRow("emis(1)") << "emis" << 1 << true;
        QTest::newRow("emis(3)") << "emis" << 3 << true;
        QTest::newRow("mesesu(1)") << "mesesu" << 1 << true;
        QTest::newRow("soloindici") << "soloindici" << -1 << true;
        QTest::newRow("stampa(0)") << "stampa" << 0 << true;
        QTest::newRow("leg(4)") << "leg" << 4 << true;
        // These four rows are edits that change neither the modified mark nor Save.
        QTest::newRow("estensione(2)") << "estensione" << 2 << false;
        QTest::newRow("posiz(1)") << "posiz" << 1 << false;
        QTest::newRow("posizleg(2)") << "posizleg" << 2 << false;
        QTest::newRow("autocar") << "autocar" << -1 << false;
    }
    void modifiche()
    {
        QFETCH(QString, nome);
        QFETCH(int, indice);
        QFETCH(bool, segna);
        const QByteArray n = nome.toLatin1();
        const int id = Impostazioni::id(n.constData(), indice);
        QWidget* w = p->bus()->controllo(id);
        // Each kind of control gets its own edit: a line edit is retyped as "1", a combo moves to
        // row 2, and anything else is clicked as a button.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_1);
            QCOMPARE(p->imp.testo(id), QStringLiteral("1"));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            scegliriga(c, 2);
            QCOMPARE(p->imp.riga(id), 2);
        } else {
            auto* b = qobject_cast<QAbstractButton*>(w);
            const bool prima = b->isChecked();
            b->click();
            // A click always leaves a radio button checked, while a check box flips.
            QCOMPARE(b->isChecked(), qobject_cast<QRadioButton*>(w) ? true : !prima);
        }
        // The modified mark and the enabled state of Save must both equal the row's expectation.
        QCOMPARE(p->imp.modificato(), segna);
        QCOMPARE(p->azione("azsalva")->isEnabled(), segna);
    }

    // Colour cancel changes nothing; font cancel keeps the string but marks.
    void coloriecaratteri()
    {
        // A queued nullopt stands for a cancelled colour dialog, so the colour stays
        // `colori::rosso` and nothing is marked; the following queued colour is taken and marks
        // the settings.
        auto* colnord = p->w<Campione>("colnord");
        p->utente.colori << std::nullopt;
        colnord->click();
        QCOMPARE(p->imp.colore("colnord"), colori::rosso);
        QVERIFY(!p->imp.modificato());
        p->utente.colori << 0x123456;
        colnord->click();
        QCOMPARE(p->imp.colore("colnord"), 0x123456);
        QVERIFY(p->imp.modificato());

        // The mark is cleared, so the font checks start from unmodified.
        p->imp.impostamodificato(false);
        auto* cuocar = p->w<CampoCarattere>("cuocar");
        p->utente.caratteri << std::nullopt;
        cuocar->click();
        QCOMPARE(cuocar->text(), QStringLiteral("Arial, 10"));
        QVERIFY(p->imp.modificato());

        // A bold Arial at 10 points reads "Arial, 10, B" both in the settings and in the control's
        // caption.
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(10);
        arial.setBold(true);
        p->utente.caratteri << arial;
        cuocar->click();
        QCOMPARE(p->imp.carattere("cuocar"), QStringLiteral("Arial, 10, B"));
        QCOMPARE(cuocar->text(), QStringLiteral("Arial, 10, B"));
    }

    // The Calculations menu's tick follows its own items only.
    void spuntaschede()
    {
        // The action selects tab 4; moving the tab by hand to 0 afterwards leaves the tick on the
        // legend item and none on the others.
        p->azione("aztablegenda")->trigger();
        QCOMPARE(p->bus()->schedario()->currentIndex(), 4);
        p->bus()->schedario()->setCurrentIndex(0);
        for (const char* n : {"aztabcoordinate", "aztabore", "aztabgiorni", "aztabdimensioni"})
            QVERIFY2(!p->azione(n)->isChecked(), n);
        QVERIFY(p->azione("aztablegenda")->isChecked());
    }

    // Captions and list rows flip with the language and back; selections
    // and a path caption stay.
    void cambiolingua()
    {
        // Row 2 is chosen, then the mark cleared, so the first switch starts from unmodified
        // settings; `lingue` then holds Italian and English, one for each trigger of the language
        // action.
        scegliriga(p->w<QComboBox>("cuof", 0), 2);
        p->imp.impostamodificato(false);
        p->utente.lingue << italiano << inglese;
        p->azione("azabc")->trigger();
        QCOMPARE(p->bus()->windowTitle(), QStringLiteral("(nuovo)"));
        QCOMPARE(p->bus()->schedario()->tabText(0), QStringLiteral("coordinate"));
        QCOMPARE(p->azione("aznuovo")->text(), QStringLiteral("&Nuovo"));
        QCOMPARE(p->w<QComboBox>("cuof", 0)->currentText(), QStringLiteral("ogni due ore"));
        QCOMPARE(p->w<QLabel>("dimp", 2)->text(), QStringLiteral("verticale"));
        QCOMPARE(p->w<QRadioButton>("estensione", 1)->text(),
                 QStringLiteral("necessario e sufficiente (min. 90° E e 90° W)"));
        QCOMPARE(p->finestra.windowTitle(), QStringLiteral("TAVO.EXE 1.1"));

        p->utente.risposte3 << Risposta::no;  // the switch counted the settings changed
        // The second trigger uses the English answer; row 2, the GMT row and the captions come
        // back in English.
        p->azione("azabc")->trigger();
        QCOMPARE(p->bus()->windowTitle(), QStringLiteral("(new)"));
        QCOMPARE(p->bus()->schedario()->tabText(4), QStringLiteral("notes"));
        QCOMPARE(p->w<QComboBox>("cuof", 0)->currentText(), QStringLiteral("every 2 hours"));
        QCOMPARE(p->w<QComboBox>("gmt")->currentText(), QStringLiteral("+01.00"));
        QCOMPARE(p->w<QCheckBox>("leg", 4)->text(), QStringLiteral("GMT"));
    }

    // The File menu reaches the document: Save of a new document asks a
    // name, Open shows a file's values as they stand, a file that is not
    // ours changes nothing.
    void comandifile()
    {
        // Typing one character marks the settings; Save of the untitled document takes its name
        // from the `file` queue, titles the window with the path and disables Save again.
        QTemporaryDir cartella;
        const QString nrd = cartella.filePath(QStringLiteral("venezia.nrd"));
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        QVERIFY(p->azione("azsalva")->isEnabled());
        p->utente.file << nrd;
        p->azione("azsalva")->trigger();
        QCOMPARE(p->bus()->windowTitle(), nrd);
        QVERIFY(!p->azione("azsalva")->isEnabled());

        // `lontano.nrd` is written with latitude 100; loading the startup settings shows 45 and
        // "(new)" again, and Open then shows the file's 100 and its path.
        p->imp.impostatesto({"latitudine", 0}, QStringLiteral("100"));
        const QString lontano = cartella.filePath(QStringLiteral("lontano.nrd"));
        QVERIFY(scrivifile(p->imp, lontano).riuscito());
        p->azione("azcaricaavvio")->trigger();
        QCOMPARE(p->w<QLineEdit>("latitudine", 0)->text(), QStringLiteral("45"));
        QCOMPARE(p->bus()->windowTitle(), QStringLiteral("(new)"));
        p->utente.file << lontano;
        p->azione("azapri")->trigger();
        QCOMPARE(p->w<QLineEdit>("latitudine", 0)->text(), QStringLiteral("100"));
        QCOMPARE(p->bus()->windowTitle(), lontano);

        const QString estraneo = cartella.filePath(QStringLiteral("estraneo.nrd"));
        QFile f(estraneo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a parameter file\r\n");
        f.close();
        // The foreign file adds exactly one message and leaves the title and the fields as they
        // were.
        const qsizetype messaggi = p->utente.testi().size();
        p->utente.file << estraneo;
        p->azione("azapri")->trigger();
        QCOMPARE(p->utente.testi().size(), messaggi + 1);
        QCOMPARE(p->bus()->windowTitle(), lontano);
        QCOMPARE(p->w<QLineEdit>("latitudine", 0)->text(), QStringLiteral("100"));
    }

    // A file dropped on the main window opens as Open would; anything but
    // one local file is refused; a file that is not ours gets the reader's
    // message and changes nothing.
    void trascina_data()
    {
        QTest::addColumn<QString>("cosa");
        QTest::addColumn<bool>("preso");
        QTest::addColumn<bool>("aperto");
        QTest::newRow("settings file") << "nrd" << true << true;
        QTest::newRow("two files") << "due" << false << false;
        QTest::newRow("a web address") << "remoto" << false << false;
        QTest::newRow("a folder") << "cartella" << false << false;
        QTest::newRow("plain text") << "testo" << false << false;
        QTest::newRow("not ours") << "estraneo" << true << false;
    }
    void trascina()
    {
        QFETCH(QString, cosa);
        QFETCH(bool, preso);
        QFETCH(bool, aperto);
        // Each row writes a valid file with latitude 100 and a foreign file, then reloads the
        // startup settings, so an untaken drop leaves latitude 45 and "(new)".
        QTemporaryDir cartella;
        p->imp.impostatesto({"latitudine", 0}, QStringLiteral("100"));
        const QString nrd = cartella.filePath(QStringLiteral("lontano.nrd"));
        QVERIFY(scrivifile(p->imp, nrd).riuscito());
        const QString estraneo = cartella.filePath(QStringLiteral("estraneo.nrd"));
        QFile f(estraneo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a parameter file\r\n");
        f.close();
        p->azione("azcaricaavvio")->trigger();

        QMimeData dati;
        // Each tag builds different drop data: one local file, two files, a remote URL, the folder
        // itself, plain text holding the path, or the foreign file.
        if (cosa == u"nrd"_qs)
            dati.setUrls({QUrl::fromLocalFile(nrd)});
        else if (cosa == u"due"_qs)
            dati.setUrls({QUrl::fromLocalFile(nrd), QUrl::fromLocalFile(estraneo)});
        else if (cosa == u"remoto"_qs)
            dati.setUrls({QUrl(QStringLiteral("https://example.org/lontano.nrd"))});
        else if (cosa == u"cartella"_qs)
            dati.setUrls({QUrl::fromLocalFile(cartella.path())});
        else if (cosa == u"testo"_qs)
            dati.setText(nrd);
        else
            dati.setUrls({QUrl::fromLocalFile(estraneo)});
        // Earlier messages are cleared, so `testi()` holds only what the drop produced.
        p->utente.voci.clear();
        QCOMPARE(lascia(p->finestra, dati), preso);
        QCOMPARE(p->bus()->windowTitle(), aperto ? nrd : QStringLiteral("(new)"));
        QCOMPARE(p->w<QLineEdit>("latitudine", 0)->text(), aperto ? QStringLiteral("100") : QStringLiteral("45"));
        const QStringList detti = p->utente.testi();
        if (cosa == u"estraneo"_qs) {
            QCOMPARE(detti.size(), 1);
            // The reader's message names the dropped file with the platform's native separators.
            QVERIFY2(detti.front().contains(QDir::toNativeSeparators(estraneo)), qPrintable(detti.front()));
        } else {
            QCOMPARE(detti, QStringList());
        }
    }

    // A drop with changes unsaved asks first; Cancel leaves things as they were.
    void trascinaannullato()
    {
        // The dropped file is valid, but unsaved typing comes first; the queued Cancel answers the
        // one question, and although the window takes the drop, title, fields and mark stay as
        // they were.
        QTemporaryDir cartella;
        const QString nrd = cartella.filePath(QStringLiteral("lontano.nrd"));
        p->imp.impostatesto({"latitudine", 0}, QStringLiteral("100"));
        QVERIFY(scrivifile(p->imp, nrd).riuscito());
        p->azione("azcaricaavvio")->trigger();
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        const QString scritto = p->w<QLineEdit>("luogo")->text();

        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(nrd)});
        p->utente.risposte3 << Risposta::annulla;
        QVERIFY(lascia(p->finestra, dati));
        QCOMPARE(p->domande(), 1);
        QCOMPARE(p->bus()->windowTitle(), QStringLiteral("(new)"));
        QCOMPARE(p->w<QLineEdit>("luogo")->text(), scritto);
        QCOMPARE(p->w<QLineEdit>("latitudine", 0)->text(), QStringLiteral("45"));
        QVERIFY(p->imp.modificato());
    }

    // A stopped check puts the window on the culprit's tab and field.
    void esito()
    {
        // The window is activated so the focus widget can be checked, and it starts on tab 4 so
        // that the move to tab 3 can be seen.
        p->finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->finestra));
        p->bus()->schedario()->setCurrentIndex(4);
        const int mar = Impostazioni::id("mar", 2);
        // The result names its tab and, by id, the field `mar_2` to focus.
        p->bus()->mostraesito({.stato = Esito::fermato, .tab = 3, .fuoco = mar});
        QCOMPARE(p->bus()->schedario()->currentIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), p->bus()->controllo(mar));
    }

    // Closing the frame directly asks once; Cancel keeps the program running.
    void chiusura()
    {
        // The three routes to closing each ask once, so the question count grows 1, 2, 3.
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        p->utente.risposte3 << Risposta::annulla;
        // A refused close returns false and leaves the main window shown.
        QVERIFY(!p->finestra.close());
        QVERIFY(p->finestra.isVisible());
        QCOMPARE(p->domande(), 1);
        QVERIFY(p->imp.modificato());

        // Closing the parameter window is Exit: the program asks, and goes
        // on with its window after Cancel.
        p->utente.risposte3 << Risposta::annulla;
        QVERIFY(!p->bus()->close());
        QVERIFY(p->bus()->isVisible());
        QCOMPARE(p->domande(), 2);

        // Exit leads to the same close request, with one prompt.
        p->utente.risposte3 << Risposta::no;
        // No discards the edits, and Exit hides the main window.
        p->azione("azesci")->trigger();
        QVERIFY(!p->finestra.isVisible());
        QCOMPARE(p->domande(), 3);
    }

    // The language window: a click on flag k chooses language k + 1; closing
    // it chooses nothing.
    void finestralingua_data()
    {
        // A flag of -1 means the window is closed without a click.
        QTest::addColumn<int>("bandiera");
        QTest::addColumn<int>("lingua");
        QTest::newRow("Italian") << 0 << italiano;
        QTest::newRow("British") << 1 << inglese;
        QTest::newRow("French") << 2 << francese;
        QTest::newRow("closed") << -1 << nessunalingua;
    }
    void finestralingua()
    {
        QFETCH(int, bandiera);
        QFETCH(int, lingua);
        FinestraLingua abc;
        QCOMPARE(abc.windowTitle(), QStringLiteral("ABC - TAVO.EXE 1.1"));
        abc.show();
        if (bandiera < 0) {
            abc.close();
        } else {
            // Flag buttons are found by the object name `bandiera_N`.
            auto* b = abc.findChild<Bandiera*>(QStringLiteral("bandiera_%1").arg(bandiera));
            QVERIFY(b->isEnabled());
            b->click();
        }
        // `scelta` gives the clicked language, or `nessunalingua` after a plain close; the window
        // is hidden in both cases.
        QCOMPARE(abc.scelta(), lingua);
        QVERIFY(!abc.isVisible());
    }

    // The flags' colours stand where they belong at any scale.
    void bandiere_data()
    {
        // `lato` is the image height; the width comes from each flag's proportion.
        QTest::addColumn<int>("lato");
        QTest::newRow("small") << 30;
        QTest::newRow("large") << 600;
    }
    void bandiere()
    {
        QFETCH(int, lato);
        // Fills the image black before drawing, so any area the flag leaves unpainted reads as
        // black and fails the comparisons; e.g. the small UK flag is 60 by 30.
        const auto disegna = [lato](int indice, double proporzione) {
            QImage img(int(lato * proporzione), lato, QImage::Format_RGB32);
            img.fill(Qt::black);
            QPainter p(&img);
            disegnabandiera(p, indice, img.rect());
            return img;
        };
        // Italy and France are drawn at 3:2, the UK at 2:1.
        const QImage italia = disegna(0, 1.5), regno = disegna(1, 2.0), francia = disegna(2, 1.5);
        // The three tricolour samples sit at 15%, 50% and 85% of the width on the middle row.
        QCOMPARE(colorein(italia, 0.15, 0.5), qRgb(0x00, 0x92, 0x46));
        QCOMPARE(colorein(italia, 0.5, 0.5), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(colorein(italia, 0.85, 0.5), qRgb(0xCE, 0x2B, 0x37));
        QCOMPARE(colorein(francia, 0.15, 0.5), qRgb(0x00, 0x55, 0xA4));
        QCOMPARE(colorein(regno, 0.5, 0.5), qRgb(0xC8, 0x10, 0x2E));  // the cross
        QCOMPARE(colorein(regno, 0.3, 0.1), qRgb(0x01, 0x21, 0x69));   // blue field
        // On the small UK image this samples column 12 and row 10 (10.8 truncated).
        QCOMPARE(colorein(regno, 0.2, 0.36), qRgb(0xFF, 0xFF, 0xFF));  // the cross's border
    }

    // Without a display the windows cannot open: one message, status 1.
    void senzadisplay_data()
    {
        QTest::addColumn<QByteArray>("piattaforma");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("manca");
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("X") << QByteArray() << QByteArray(":0") << QByteArray() << false;
        QTest::newRow("wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << false;
        QTest::newRow("xcb without X") << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << true;
        QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray() << QByteArray() << false;
    }
    void senzadisplay()
    {
        QFETCH(QByteArray, piattaforma);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, manca);
        // The platform variable is saved so it can be put back after `mancadisplay` has been
        // asked.
        const QByteArray vecchia = qgetenv("QT_QPA_PLATFORM");
        const auto imposta = [](const char* nome, const QByteArray& valore) {
            // An empty value removes the variable rather than setting it to an empty string.
            valore.isEmpty() ? qunsetenv(nome) : qputenv(nome, valore);
        };
        imposta("QT_QPA_PLATFORM", piattaforma);
        imposta("DISPLAY", display);
        imposta("WAYLAND_DISPLAY", wayland);
        // `mancadisplay` returns a message, and a non-empty one means no display is found.
        const bool risultato = !mancadisplay().isEmpty();
        qputenv("QT_QPA_PLATFORM", vecchia);
        QCOMPARE(risultato, manca);

        // Only the "nothing" row starts the real executable, whose path comes from the
        // TAVO_ESEGUIBILE macro.
        if (QTest::currentDataTag() == QLatin1String("nothing")) {
            QProcess tavo;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            // All three variables are removed from the child's environment, so it finds no
            // display.
            for (const char* n : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                ambiente.remove(QLatin1String(n));
            tavo.setProcessEnvironment(ambiente);
            // Alone or with a file to open: both need the windows.
            for (const QStringList& argomenti : {QStringList(), QStringList{"dial.nrd"}}) {
                tavo.start(QStringLiteral(TAVO_ESEGUIBILE), argomenti);
                // Each run, without arguments or with one file name, must end normally within 20
                // seconds, with status 1 and "no display" on standard error.
                QVERIFY(tavo.waitForFinished(20000));
                QCOMPARE(tavo.exitStatus(), QProcess::NormalExit);
                QCOMPARE(tavo.exitCode(), 1);
                QVERIFY(tavo.readAllStandardError().contains("no display"));
            }
        }
    }
};

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
