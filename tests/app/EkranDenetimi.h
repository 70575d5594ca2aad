#pragma once
// Looks at an open window the way a user does: is every caption whole in its
// own font, does any control lie over a sibling, do two controls share an
// access key, has every grid column that shows a header a caption, does the
// window fit the screen's available area and can every control be reached. Each finding is one line naming the
// screen, the control and its text.

#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace ekrandenetimi {

struct Secenekler {
    // The screen's available area (the task bar taken off); empty: not checked.
    QRect kullanilabilir;
    // Grid columns without a caption of their own ("<grid object name>:<column>").
    QSet<QString> basliksizSutunlar;
    // Also the data cells of grids (first rows): is what they hold whole?
    bool hucreler = true;
    // Also: no two controls shown in the window share an access key.
    bool erisimTuslari = true;
};

// Every finding for the window as it is shown now (tabs as they stand).
QStringList Denetle(QWidget* pencere, const QString& ekran, const Secenekler& s);

// Each page of each tab control of the window in turn: the findings of all
// pages, each once. The tab controls are left on their first page.
QStringList TumSayfalariDenetle(QWidget* pencere, const QString& ekran, const Secenekler& s);

// Presses the window's list commands, each once, in their order in the
// window: the buttons and boxes that load its lists ("…Göster", "…Listele",
// "Tüm … İşaretli"), not those that print ("Liste Al") or open the student
// picker ("(F10)"). A window a command opens is left to whoever watches.
void ListeKomutlariniBas(QWidget* pencere);

// The name a finding uses for a control: its object name, else its class
// and its parent's name.
QString KontrolAdi(const QWidget* w);

// A finding without its measures and its page: "<screen>: <control> \"<text>\""
// (or "<screen>: the window"), to name a known one.
QString Anahtar(const QString& bulgu);

// Room the window manager takes around a window: the caption and the borders.
inline constexpr int kBaslikCubugu = 30;
inline constexpr int kKenar = 4;

}  // namespace ekrandenetimi
