#pragma once
// The real dialogs behind the interface for talking to the user: Qt's message
// boxes, file, colour, font and print dialogs, the language window and the
// beep. Every one of them shows the normal pointer, even over a busy pass.

#include <QPointer>
#include <QWidget>

#include "settings/interlocutore.h"

namespace tavo {

// The program's title: the main window's, and a message box's that has
// none of its own.
QString titoloprogramma();

// The printer dialog for choosing the printer and its paper: its accept
// button says what it does (the text table's OK), since nothing is printed
// when it closes.
void preparadialogostampante(QDialog& dialogo);

class InterlocutoreFinestre : public Interlocutore {
public:
    // Dialogs open over `genitore` (the main window), or over the active
    // window when there is none.
    explicit InterlocutoreFinestre(QWidget* genitore = nullptr) : genitore_(genitore) {}
    void impostagenitore(QWidget* genitore) { genitore_ = genitore; }

    void beep() override;
    void avvisa(const QString& titolo, const QString& testo, Icona icona) override;
    bool chiedi(const QString& titolo, const QString& testo) override;
    Risposta chiedisinoannulla(const QString& titolo, const QString& testo) override;
    QString sceglifileapri(const DialogoFile& dialogo) override;
    QString sceglifilesalva(const DialogoFile& dialogo) override;
    std::optional<int> sceglicolore(int attuale) override;
    std::optional<QFont> sceglicarattere(const QFont& attuale) override;
    int sceglilingua() override;
    bool sceglistampante(QPrinter& stampante) override;

private:
    QWidget* genitore() const;
    QPointer<QWidget> genitore_;
};

}  // namespace tavo
