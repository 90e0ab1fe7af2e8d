#pragma once
// How checks and passes talk to the user. They never open a window
// themselves: the windows implement this with message boxes, tests and the
// command line with scripted answers.

#include <QList>
#include <QString>
#include <QTextStream>

namespace tavo {

enum class Icona { esclamazione, stop, informazione, domanda };

class Interlocutore {
public:
    virtual ~Interlocutore() = default;
    virtual void beep() = 0;
    virtual void avvisa(const QString& titolo, const QString& testo, Icona icona) = 0;
    // A yes/no question; true for Yes.
    virtual bool chiedi(const QString& titolo, const QString& testo) = 0;
};

// Scripted answers: records everything it is told and answers questions from
// a queue (No once the queue is empty, or `predefinita`). With an echo stream
// it also writes every message and question there (the command line).
class InterlocutoreRegistrato : public Interlocutore {
public:
    struct Voce {
        enum Tipo { beep, avviso, domanda } tipo;
        QString titolo;
        QString testo;
        Icona icona = Icona::informazione;
        bool risposta = false;
    };

    explicit InterlocutoreRegistrato(QList<bool> risposte = {}, bool predefinita = false,
                                     QTextStream* eco = nullptr)
        : risposte_(std::move(risposte)), predefinita_(predefinita), eco_(eco)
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
        const bool r = risposte_.isEmpty() ? predefinita_ : risposte_.takeFirst();
        voci.append({Voce::domanda, titolo, testo, Icona::domanda, r});
        if (eco_)
            *eco_ << titolo << ": " << testo << ' ' << (r ? "yes" : "no") << Qt::endl;
        return r;
    }

    // Texts of the messages and questions, in order (beeps left out).
    QStringList testi() const
    {
        QStringList t;
        for (const auto& v : voci)
            if (v.tipo != Voce::beep)
                t << v.testo;
        return t;
    }

    QList<Voce> voci;

private:
    QList<bool> risposte_;
    bool predefinita_;
    QTextStream* eco_;
};

}  // namespace tavo
