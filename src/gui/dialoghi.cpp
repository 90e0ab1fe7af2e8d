/*
 * Maps each request of the Interlocutore interface onto a modal Qt dialog. While a dialog runs, a
 * Freccia object holds the arrow as the override cursor, and its destructor restores the previous
 * one when the function returns, by any path. Every dialog's parent is chosen at call time by
 * genitore(): the widget given at construction or by impostagenitore, or the active window once
 * that widget is gone or was never set. A cancelled file, colour or font choice comes back as an
 * empty string or nothing, a cancelled printer choice as false.
 */
#include "gui/dialoghi.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>

#include "drawing/primitive.h"
#include "gui/lingua.h"
#include "resources/testi.h"

namespace tavo {
namespace {

// Icona::informazione, and any value outside the enum, falls to the Information icon.
QMessageBox::Icon iconadi(Icona icona)
{
    switch (icona) {
    case Icona::esclamazione: return QMessageBox::Warning;
    case Icona::stop: return QMessageBox::Critical;
    case Icona::domanda: return QMessageBox::Question;
    case Icona::informazione: break;
    }
    return QMessageBox::Information;
}

// The normal pointer while a dialog is up; the one before comes back after.
struct Freccia {
    Freccia() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~Freccia() { QApplication::restoreOverrideCursor(); }
    Freccia(const Freccia&) = delete;
    Freccia& operator=(const Freccia&) = delete;
};

// A message box's title: its own, else the program's.
QString titolodi(const QString& titolo) { return titolo.isEmpty() ? titoloprogramma() : titolo; }

// Shared by chiedi and chiedisinoannulla: the button pressed is read back from exec's result.
QMessageBox::StandardButton domanda(QWidget* genitore, const QString& titolo, const QString& testo,
                                    QMessageBox::StandardButtons pulsanti)
{
    const Freccia freccia;
    QMessageBox box(QMessageBox::Question, titolodi(titolo), testo, pulsanti, genitore);
    return QMessageBox::StandardButton(box.exec());
}

// Open mode accepts only an existing file; save mode takes any name and adds d.suffisso to a name
// without a suffix. An empty string means the dialog was cancelled or nothing was selected.
QString file(QWidget* genitore, const DialogoFile& d, QFileDialog::AcceptMode modo)
{
    const Freccia freccia;
    QFileDialog dialogo(genitore, d.titolo, QString(), d.filtro);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(d.suffisso);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

QString titoloprogramma() { return QStringLiteral("TAVO.EXE 1.1"); }

void preparadialogostampante(QDialog& dialogo)
{
    // Every button box found among the dialog's children gets its OK relabelled with text 235; a
    // dialog without such a button is left as it is.
    for (auto* pulsanti : dialogo.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = pulsanti->button(QDialogButtonBox::Ok))
            ok->setText(testo(235));
}

QWidget* InterlocutoreFinestre::genitore() const
{
    // QPointer turns null when its widget is deleted, so a destroyed main window falls back to the
    // active window, which may itself be null and leave the dialog without a parent.
    return genitore_ ? genitore_.data() : QApplication::activeWindow();
}

void InterlocutoreFinestre::beep() { QApplication::beep(); }

void InterlocutoreFinestre::avvisa(const QString& titolo, const QString& testo, Icona icona)
{
    const Freccia freccia;
    QMessageBox box(iconadi(icona), titolodi(titolo), testo, QMessageBox::Ok, genitore());
    box.exec();
}

bool InterlocutoreFinestre::chiedi(const QString& titolo, const QString& testo)
{
    // Any answer other than Yes counts as No.
    return domanda(genitore(), titolo, testo, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Risposta InterlocutoreFinestre::chiedisinoannulla(const QString& titolo, const QString& testo)
{
    switch (domanda(genitore(), titolo, testo, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Risposta::si;
    case QMessageBox::No: return Risposta::no;
    // Cancel, and any other button the box may return, becomes annulla.
    default: return Risposta::annulla;
    }
}

QString InterlocutoreFinestre::sceglifileapri(const DialogoFile& dialogo)
{
    return file(genitore(), dialogo, QFileDialog::AcceptOpen);
}

QString InterlocutoreFinestre::sceglifilesalva(const DialogoFile& dialogo)
{
    return file(genitore(), dialogo, QFileDialog::AcceptSave);
}

std::optional<int> InterlocutoreFinestre::sceglicolore(int attuale)
{
    const Freccia freccia;
    // An invalid colour is what the dialog returns when cancelled; a valid one is turned back into
    // the record's integer by valorecolore.
    const QColor c = QColorDialog::getColor(qcolore(attuale), genitore());
    if (!c.isValid())
        return std::nullopt;
    return valorecolore(c);
}

std::optional<QFont> InterlocutoreFinestre::sceglicarattere(const QFont& attuale)
{
    const Freccia freccia;
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, attuale, genitore());
    // When the dialog is cancelled, the font it returned is dropped.
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

int InterlocutoreFinestre::sceglilingua()
{
    // The window is built before the override cursor is set; the arrow covers only exec. Its
    // choice is returned whatever exec returned.
    FinestraLingua finestra(genitore());
    const Freccia freccia;
    finestra.exec();
    return finestra.scelta();
}

bool InterlocutoreFinestre::sceglistampante(QPrinter& stampante)
{
    const Freccia freccia;
    // The dialog applies the choice to the printer only when accepted.
    QPrintDialog dialogo(&stampante, genitore());
    preparadialogostampante(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace tavo
