#pragma once
// Year folders of the institution, special folders and this computer's name.
// (File tests, folder creation, copying and path parts: platform/sys/FileOps.h.)

#include <QString>
#include <QStringList>

namespace core {

// A year folder name: 9 characters whose first four read as a year >= 1990.
bool YilKlasorAdimi(const QString& ad);

// The school years for which the current institution has a year folder,
// oldest first by code order. Element 0 is "" (not a year), the years follow
// from 1; returns their number. With none, the list is left as it was.
int YilKlasorleriListele(QStringList& yillar);

// Special folders by their shell number: 5 the user's documents folder,
// 0 the desktop; "" for a number we do not know.
QString OzelKlasor(int klasorNo);

// This computer's name, "????" when it cannot be read.
QString BilgisayarAdi();

}  // namespace core
