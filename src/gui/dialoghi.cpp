#include "gui/dialoghi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "gui/lingua.h"

namespace tavo {
namespace {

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

QMessageBox::StandardButton domanda(QWidget* genitore, const QString& titolo, const QString& testo,
                                    QMessageBox::StandardButtons pulsanti)
{
    QMessageBox box(QMessageBox::Question, titolo, testo, pulsanti, genitore);
    return QMessageBox::StandardButton(box.exec());
}

QString file(QWidget* genitore, const DialogoFile& d, QFileDialog::AcceptMode modo)
{
    QFileDialog dialogo(genitore, d.titolo, QString(), d.filtro);
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(d.suffisso);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

QWidget* InterlocutoreFinestre::genitore() const
{
    return genitore_ ? genitore_.data() : QApplication::activeWindow();
}

void InterlocutoreFinestre::beep() { QApplication::beep(); }

void InterlocutoreFinestre::avvisa(const QString& titolo, const QString& testo, Icona icona)
{
    QMessageBox box(iconadi(icona), titolo, testo, QMessageBox::Ok, genitore());
    box.exec();
}

bool InterlocutoreFinestre::chiedi(const QString& titolo, const QString& testo)
{
    return domanda(genitore(), titolo, testo, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Risposta InterlocutoreFinestre::chiedisinoannulla(const QString& titolo, const QString& testo)
{
    switch (domanda(genitore(), titolo, testo, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Risposta::si;
    case QMessageBox::No: return Risposta::no;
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
    const QColor iniziale(attuale & 0xFF, (attuale >> 8) & 0xFF, (attuale >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(iniziale, genitore());
    if (!c.isValid())
        return std::nullopt;
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::optional<QFont> InterlocutoreFinestre::sceglicarattere(const QFont& attuale)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, attuale, genitore());
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

int InterlocutoreFinestre::sceglilingua()
{
    FinestraLingua finestra(genitore());
    // The window asks with the normal pointer, even during a busy start-up.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    finestra.exec();
    QApplication::restoreOverrideCursor();
    return finestra.scelta();
}

}  // namespace tavo
