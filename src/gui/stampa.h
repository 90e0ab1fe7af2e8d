#pragma once
// The print window `stamp`: modal, it exists only while the dial is printed.
// Once shown it runs the print with itself as the progress (the overall bar
// under the five stage names, the step bar) and closes when the print ends.
// Cancel, Esc and the close box all ask the print to stop at its next check
// point.

#include <QDialog>
#include <functional>

#include "drawing/passo.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavo {

class FinestraStampa : public QDialog, public Avanzamento {
    Q_OBJECT
public:
    // `lavoro` is the print, run once with this window as its progress.
    explicit FinestraStampa(std::function<void(Avanzamento&)> lavoro, QWidget* parent = nullptr);

    // The captions in the current language.
    void impostastampa();
    bool annullato() const { return annullato_; }

    void generale(int valore) override;
    void intervallopassi(int minimo, int massimo) override;
    void passo(int valore) override;
    void nascondipassi() override;
    bool punto() override;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void esegui();

    std::function<void(Avanzamento&)> lavoro_;
    QLabel* fasi_[5] = {};
    QProgressBar* progresso_[2] = {};
    QPushButton* annulla_ = nullptr;
    bool annullato_ = false;
    bool avviato_ = false;
    bool finito_ = false;
};

}  // namespace tavo
