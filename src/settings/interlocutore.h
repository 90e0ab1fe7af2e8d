#pragma once
// How checks and passes talk to the user. They never open a window
// themselves: the windows implement this with message boxes, tests and the
// command line with scripted answers.

#include <QFont>
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>

class QPrinter;

namespace tavo {

enum class Icona { esclamazione, stop, informazione, domanda };
enum class Risposta { si, no, annulla };

// What a file dialog shows: its title, one file type ("text (*.nrd)") and the
// suffix added to a name typed without one.
struct DialogoFile {
    QString titolo;
    QString filtro;
    QString suffisso;
};

class Interlocutore {
public:
    virtual ~Interlocutore() = default;
    virtual void beep() = 0;
    virtual void avvisa(const QString& titolo, const QString& testo, Icona icona) = 0;
    // A yes/no question; true for Yes.
    virtual bool chiedi(const QString& titolo, const QString& testo) = 0;
    // A Yes/No/Cancel question.
    virtual Risposta chiedisinoannulla(const QString& titolo, const QString& testo) = 0;
    // A file to open (an existing one) or to save as; empty when cancelled.
    virtual QString sceglifileapri(const DialogoFile& dialogo) = 0;
    virtual QString sceglifilesalva(const DialogoFile& dialogo) = 0;
    // A colour (24-bit RGB, red in the low byte) starting from `attuale`;
    // nothing when cancelled.
    virtual std::optional<int> sceglicolore(int attuale) = 0;
    // A font starting from `attuale`; nothing when cancelled.
    virtual std::optional<QFont> sceglicarattere(const QFont& attuale) = 0;
    // The language window: the chosen language number (1 Italian, 2 English,
    // 3 French), 0 when it was closed without a choice.
    virtual int sceglilingua() = 0;
    // The system printer dialog on `stampante` (printer, paper, orientation):
    // true when accepted, the choice then applied to `stampante`; false when
    // cancelled, `stampante` untouched.
    virtual bool sceglistampante(QPrinter& stampante) = 0;
};

// Scripted answers: records everything it is told and answers questions from
// a queue (No once the queue is empty, or `predefinita`). With an echo stream
// it also writes every message and question there (the command line).
// Dialogs answer from their own queues and are cancelled once a queue is
// empty.
class InterlocutoreRegistrato : public Interlocutore {
public:
    struct Voce {
        enum Tipo { beep, avviso, domanda, dialogo } tipo;
        QString titolo;
        QString testo;
        Icona icona = Icona::informazione;
        bool risposta = false;
    };

    explicit InterlocutoreRegistrato(QList<bool> risposte = {}, bool predefinita = false,
                                     QTextStream* eco = nullptr)
        : risposte(std::move(risposte)), predefinita_(predefinita), eco_(eco)
    {
    }

    void beep() override { voci.append({Voce::beep, {}, {}}); }
    void avvisa(const QString& titolo, const QString& testo, Icona icona) override
    {
        voci.append({Voce::avviso, titolo, testo, icona});
        if (eco_)
            *eco_ << titolo << ": " << testo << Qt::endl;
    }
    bool chiedi(const QString& titolo, const QString& testo) override
    {
        const bool r = risposte.isEmpty() ? predefinita_ : risposte.takeFirst();
        voci.append({Voce::domanda, titolo, testo, Icona::domanda, r});
        if (eco_)
            *eco_ << titolo << ": " << testo << ' ' << (r ? "yes" : "no") << Qt::endl;
        return r;
    }

    Risposta chiedisinoannulla(const QString& titolo, const QString& testo) override
    {
        const Risposta r = risposte3.isEmpty() ? (predefinita_ ? Risposta::si : Risposta::no)
                                               : risposte3.takeFirst();
        voci.append({Voce::domanda, titolo, testo, Icona::domanda, r == Risposta::si});
        if (eco_)
            *eco_ << titolo << ": " << testo << ' ' << (r == Risposta::si ? "yes" : "no") << Qt::endl;
        return r;
    }
    QString sceglifileapri(const DialogoFile& d) override { return dafila(file, d.titolo); }
    QString sceglifilesalva(const DialogoFile& d) override { return dafila(file, d.titolo); }
    std::optional<int> sceglicolore(int) override { return dafila(colori, QStringLiteral("colour")); }
    std::optional<QFont> sceglicarattere(const QFont&) override
    {
        return dafila(caratteri, QStringLiteral("font"));
    }
    int sceglilingua() override { return dafila(lingue, QStringLiteral("language")); }
    bool sceglistampante(QPrinter& stampante) override
    {
        const auto scelta = dafila(stampanti, QStringLiteral("printer"));
        return scelta && scelta(stampante);
    }

    // Texts of the messages and questions, in order (beeps and dialogs left out).
    QStringList testi() const
    {
        QStringList t;
        for (const auto& v : voci)
            if (v.tipo == Voce::avviso || v.tipo == Voce::domanda)
                t << v.testo;
        return t;
    }

    QList<Voce> voci;
    // Scripted answers of the Yes/No questions, of the Yes/No/Cancel ones
    // and of the dialogs.
    QList<bool> risposte;
    QList<Risposta> risposte3;
    QStringList file;  // an empty name is a cancel
    QList<std::optional<int>> colori;
    QList<std::optional<QFont>> caratteri;
    QList<int> lingue;  // 0 closes the language window without a choice
    // Printer dialogs: each choice sets the printer up and returns true, or
    // returns false (a cancel, which must leave the printer as it was).
    QList<std::function<bool(QPrinter&)>> stampanti;

private:
    template <typename L>
    typename L::value_type dafila(L& fila, const QString& titolo)
    {
        voci.append({Voce::dialogo, titolo, {}});
        return fila.isEmpty() ? typename L::value_type{} : fila.takeFirst();
    }

    bool predefinita_;
    QTextStream* eco_;
};

}  // namespace tavo
