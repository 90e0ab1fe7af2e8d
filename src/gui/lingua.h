#pragma once
// The language window `abc`: three flags, drawn by the program as vector
// pictures so that they stay sharp at any size and pixel ratio.

#include <QAbstractButton>
#include <QDialog>

namespace tavo {

// A clickable flag: 0 Italian, 1 British, 2 French.
class Bandiera : public QAbstractButton {
    Q_OBJECT
public:
    explicit Bandiera(int indice, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int indice_;
};

// Draws flag `indice` into `area`, keeping its proportions.
void disegnabandiera(class QPainter& p, int indice, const QRectF& area);

// Qt's own texts (the standard buttons, the file, colour, font and printer
// dialogs) in the program's language: Qt's translation for the language is
// installed now and again at every switch, from Qt's translations folder.
// English, or a language Qt has no translation for, leaves Qt's own English.
// Returns whether a translation is installed for the current language.
bool seguitraduzioniqt();

class FinestraLingua : public QDialog {
    Q_OBJECT
public:
    explicit FinestraLingua(QWidget* parent = nullptr);
    // The language number of the clicked flag; 0 while none was clicked.
    int scelta() const { return scelta_; }

private:
    int scelta_ = 0;
};

}  // namespace tavo
