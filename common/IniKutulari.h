#pragma once
// Typed texts on their way to an INI file: each is checked as it will be
// stored (see ini::IniDegeriHatasi). The first box whose text the file
// cannot hold as typed gets the message, naming it by its caption, and the
// focus; the caller then writes nothing.

#include <QList>
#include <QString>

class QWidget;

namespace common {

struct IniKutusu {
    QWidget* kutu = nullptr;
    QString metin;     // as it will be written
    QString ad;        // the box's caption
    int enFazla = 254; // less when the writer puts a mark before the text
};

// True when every text can be stored as it stands.
bool IniyeYazilabilir(const QList<IniKutusu>& kutular, QWidget* ekran);

}  // namespace common
