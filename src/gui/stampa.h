#pragma once
// The print window `stamp`: modal, it exists only while the dial is printed.
// Once shown it runs the print on a thread of its own, with the window as the
// progress (the overall bar under the five stage names, the step bar), and
// closes when the print ends. The window stays live meanwhile: it paints the
// bars as they move. Cancel, Esc and the close box close it at once and stop
// the print at its next check point, before anything is sent or written.

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "drawing/passata.h"
#include "settings/interlocutore.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace tavo {

class FinestraStampa : public QDialog {
    Q_OBJECT
public:
    // `lavoro` is the print, run once on a thread of its own with the given
    // progress; it must not touch a widget (InterlocutoreInoltrato carries its
    // questions to the window's thread).
    explicit FinestraStampa(std::function<void(Avanzamento&)> lavoro, QWidget* parent = nullptr);
    ~FinestraStampa() override;

    // The captions in the current language.
    void impostastampa();
    // The user cancelled the print.
    bool annullato() const { return annullato_; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    class Inoltro;

    void esegui();
    void concludi();
    void annulla();

    std::function<void(Avanzamento&)> lavoro_;
    std::unique_ptr<Inoltro> inoltro_;
    std::unique_ptr<QThread> filo_;
    QLabel* fasi_[5] = {};
    QProgressBar* progresso_[2] = {};
    QPushButton* annulla_ = nullptr;
    std::atomic<bool> annullato_{false};
    bool avviato_ = false;
    bool finito_ = false;   // ended, or cancelled: the window has gone
    bool cursore_ = false;  // the busy pointer is on
};

// An Interlocutore for a pass on another thread: every message, question and
// dialog is put to `destinatario` on the thread of `contesto`, the pass
// waiting for the answer. Called on that thread itself, it asks directly.
class InterlocutoreInoltrato : public Interlocutore {
public:
    InterlocutoreInoltrato(Interlocutore& destinatario, QObject& contesto)
        : destinatario_(destinatario), contesto_(contesto)
    {
    }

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
    template <typename F>
    auto inoltra(F f) -> decltype(f());

    Interlocutore& destinatario_;
    QObject& contesto_;
};

}  // namespace tavo
