#pragma once
// The drawing window `disegno`: the picture `dis` in which the screen pass
// draws the dial, under the File, Calculations and Info menus. The picture's
// proportions are free (it fills the window) or, with "Assign same printing
// dimensions" (`azstessa`) checked, those of the sheet's printable area
// inside the margins. Its menus run the commands that the main window gives it.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "gui/menu.h"

class QAction;
class QMenuBar;

class QMdiSubWindow;

namespace tavo {

class Impostazioni;

// The picture `dis`: it shows the image of the last pass and repaints from it
// without drawing the dial again.
class Quadro : public QWidget {
public:
    explicit Quadro(QWidget* parent = nullptr);
    void impostaimmagine(const QImage& immagine);
    const QImage& immagine() const { return immagine_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage immagine_;
};

class FinestraDisegno : public QWidget {
    Q_OBJECT
public:
    FinestraDisegno(Impostazioni& imp, const Comandi& comandi, QWidget* parent = nullptr);

    // The menu captions in the current language.
    void impostadisegno();
    // Sizes the picture to the window: free, or with the printable area's
    // proportions (the window's height follows the width).
    void controllaproporzioni();

    // The caption: a text of the table (228 before any drawing, 122 for a new
    // document), which follows the language, or a fixed text.
    void impostadidascalia(int numero);
    void impostadidascalia(const QString& didascalia);

    // Set while closed during a pass: the pass stops at its next check point.
    bool chiusa() const { return chiusa_; }

    QAction* azione(NomeAzione nome) const;
    Quadro* quadro() const { return dis_; }
    QSize sizeHint() const override;
    // The window's size for a picture of `quadro` pixels.
    QSize perquadro(QSize quadro) const;
    // Opens as large as `area` allows (its frame's size given by `cornice`,
    // the room the frame adds), the picture in the proportions of the sheet,
    // at the area's right side so that the parameter window stays in view
    // where there is room for both.
    void adattaarea(QMdiSubWindow& cornice, const QRect& area);

signals:
    void chiusura();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    Impostazioni& imp_;
    QMenuBar* menu_ = nullptr;
    Quadro* dis_ = nullptr;
    std::vector<std::function<void()>> didascalie_;
    int didascalia_ = 228;  // text number of the caption, 0 for a fixed one
    bool chiusa_ = false;
    bool proporziona_ = false;
};

}  // namespace tavo
